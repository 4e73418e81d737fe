#include "lin/tester/settings/NodeDatabaseEntryAccessor.h"

#include "host/database/Bus.h"
#include "lin/channel/DatabaseLookup.h"

namespace SlaveConformanceTester {

KNodeDatabaseEntryAccessor::KNodeDatabaseEntryAccessor(std::string_view nodeName, KChannel channel,
                                                       const KBasedFileName* pNodeCapabilityFile) {
    if (pNodeCapabilityFile != nullptr) {
        mpFile = CreateNodeCapabilityFileDatabaseAccessor(*pNodeCapabilityFile);
    }
    if (const TarnLib::ILINBus* pBus = mpFile ? mpFile->GetLINBus() : GetLinBusForChannel(channel)) {
        mpNode = pBus->GetSlaveNodes().Find(nodeName);
    }
}

}  // namespace SlaveConformanceTester
