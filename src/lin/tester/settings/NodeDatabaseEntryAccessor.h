#pragma once

#include <string_view>

#include "host/base/BasedFileName.h"
#include "host/base/Types.h"
#include "lin/tester/settings/INodeCapabilityFileDatabaseAccessor.h"

namespace TarnLib {
class ILINSlaveNode;
}

namespace SlaveConformanceTester {

/// A slave as the database has it right now.
class KNodeDatabaseEntryAccessor {
public:
    /// Looks in the node capability file if one is given, and else in the channel's LIN description.
    KNodeDatabaseEntryAccessor(std::string_view nodeName, KChannel channel, const KBasedFileName* pNodeCapabilityFile);

    /// Null if it is not there. Valid while the accessor lives, which keeps the file open.
    const TarnLib::ILINSlaveNode* GetNode() const { return mpNode; }

private:
    boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> mpFile;
    const TarnLib::ILINSlaveNode* mpNode = nullptr;
};

}  // namespace SlaveConformanceTester
