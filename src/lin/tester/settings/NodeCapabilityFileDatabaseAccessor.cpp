#include <utility>

#include <boost/make_shared.hpp>
#include <boost/noncopyable.hpp>

#include "host/base/BasedFileName.h"
#include "host/database/DBLibManager.h"
#include "lin/tester/settings/INodeCapabilityFileDatabaseAccessor.h"

namespace SlaveConformanceTester {
namespace {

/// Opens a database on first use and closes it again, unless the host has taken it away meanwhile.
class KDatabaseAccessor : TarnLib::IDatabaseEvents, boost::noncopyable {
public:
    explicit KDatabaseAccessor(KBasedFileName fileName) : mFileName(std::move(fileName)) {
        mManager.RegisterEvents(*this);
    }

    virtual ~KDatabaseAccessor() {
        mManager.UnregisterEvents(*this);
        if (mpDatabase != nullptr) {
            mManager.Close(*mpDatabase);
        }
    }

    /// The file is tried once only.
    const TarnLib::IDBNetwork* GetDatabase() {
        if (!std::exchange(mWasTried, true)) {
            mpDatabase = mManager.Open(mFileName.GetAbsoluteFileName());
        }
        return mpDatabase;
    }

private:
    void OnDatabaseClosing(const TarnLib::IDBNetwork& database) override {
        if (&database == mpDatabase) {
            mpDatabase = nullptr;
        }
    }

    TarnLib::IDBManager& mManager = *gDBLibManager->GetDBManagerPtr();
    const TarnLib::IDBNetwork* mpDatabase = nullptr;
    KBasedFileName mFileName;
    bool mWasTried = false;
};

class KNodeCapabilityFileDatabaseAccessor final : public INodeCapabilityFileDatabaseAccessor, KDatabaseAccessor {
public:
    using KDatabaseAccessor::KDatabaseAccessor;

    const TarnLib::ILINBus* GetLINBus() override {
        const TarnLib::IDBNetwork* pDatabase = GetDatabase();
        const TarnLib::ILINBus* pBus = pDatabase != nullptr ? pDatabase->AsLINBus() : nullptr;
        // Only an LDF has a master. It counts its speed in other units, so it must not pass for a capability file.
        return pBus != nullptr && pBus->GetMasterNode() == nullptr ? pBus : nullptr;
    }
};

}  // namespace

boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> CreateNodeCapabilityFileDatabaseAccessor(
    const KBasedFileName& fileName) {
    return boost::make_shared<KNodeCapabilityFileDatabaseAccessor>(fileName);
}

}  // namespace SlaveConformanceTester
