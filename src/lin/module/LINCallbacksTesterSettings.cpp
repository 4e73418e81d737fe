#include <boost/make_shared.hpp>

#include "lin/module/LINCallbacks.h"
#include "lin/tester/settings/LinConfTesterManager.h"
#include "lin/tester/settings/TestSpecification.h"

using namespace SlaveConformanceTester;

ILinConfTesterManager& KLINCallbacks::GetConfTesterManager() {
    return KLinConfTesterManager::Instance();
}

bool KLINCallbacks::CanIUTSettingsBeCreatedForSlaveNode(const TarnLib::ILINSlaveNode* pNode, const ISSBus* pBus) {
    return IIUTSettings::CanIUTSettingsBeCreatedForSlaveNode(pNode, pBus);
}

boost::shared_ptr<IIUTSettings> KLINCallbacks::CreateDefaultIUTSettings(const ISSBus* pBus) {
    return IIUTSettings::CreateDefaultIUTSettings(pBus);
}

boost::shared_ptr<IIUTSettings> KLINCallbacks::CreateIUTSettings(const TarnLib::ILINSlaveNode* pNode,
                                                                 const ISSBus* pBus) {
    return IIUTSettings::CreateIUTSettings(pNode, pBus);
}

boost::shared_ptr<ITestSpecification> KLINCallbacks::CreateTestSpecification() {
    return boost::make_shared<KTestSpecification>();
}

boost::shared_ptr<ITestSpecification> KLINCallbacks::ReadAndCreateFromPersistentData(int version) {
    return ITestSpecification::ReadAndCreateFromPersistentData(version);
}

boost::shared_ptr<IIUTInitializationSettings> KLINCallbacks::CreateIUTInitializationSettings(int resetType) {
    return IIUTInitializationSettings::Create(static_cast<KIUTResetType>(resetType));
}

boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> KLINCallbacks::CreateNodeCapabilityFileDatabaseAccessor(
    const KBasedFileName& fileName) {
    return SlaveConformanceTester::CreateNodeCapabilityFileDatabaseAccessor(fileName);
}
