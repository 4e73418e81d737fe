/*
 * Fills in missing checksum models while a log is replayed. Each record is changed in place before
 * its event is forwarded, so the nodes further down the chain see the completed model.
 */
#include "lin/log/replay/LINOfflineDispatchNode.h"

#include "lin/channel/LinChecksumModelManager.h"
#include "lin/record/FrameRecords.h"

bool KLINOfflineDispatchNode::MainDispatcher(KGeneralEvent& event) {
    constexpr auto kDescriptorTypes = GetAllLinMessageDescriptorTypes();
    const KEventType type = event.GetType();
    if (type == KEventType::kLinMessage || type == KEventType::kLinSecondaryMessage) {
        static_cast<KILinMessage&>(event.GetRecord()).SetOfflineModeCSM();
    } else if (std::ranges::find(kDescriptorTypes, type) != kDescriptorTypes.end()) {
        auto& error = static_cast<KILinMessageDescriptor&>(event.GetRecord());
        // A model that the log did record is kept; the manager is asked by channel and identifier
        // just for an open one.
        if (error.mChecksumModel == KLinChecksumModel::kUnknown) {
            error.mChecksumModel = KLinChecksumModelManager::GetInstance().GetChecksumModel(error.mChannel, error.mId);
        }
    }
    return Forward(event);
}

void KLINOfflineDispatchNode::RegisterInBypassMatrix() {
    for (const KEventType type : GetAllLinMessageDescriptorTypes()) {
        KRuntimeNode::RegisterInBypassMatrix(type);
    }
}
