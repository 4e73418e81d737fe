/*
 * Derives from a frame's description the bytes it starts with and the checksum it is sent with.
 */
#include "host/database/Frame.h"

#include "host/database/Node.h"

TarnLib::KFrameData TarnLib::ILINFrame::GetInitialData() const {
    KFrameData data;
    data.fill(0xFF);
    for (const IMappedSignal* pSignal : mMappedSignals) {
        pSignal->WriteInitialValue(data);
    }
    return data;
}

KLinChecksumModel LinChecksumModel(const TarnLib::ILINFrame& frame) {
    const auto isLin1 = [](const TarnLib::ILINNode* pNode) {
        return pNode->GetBaseProtocolVersion() < TarnLib::LINBaseProtocolVersion::k2_0;
    };
    // The upper bound keeps kNoFrameId, 0xFF, from counting as diagnostic.
    const bool isDiagnostic = frame.GetId() > kLinMaxSignalFrameId && frame.GetId() <= kLinMaxFrameId;
    // One LIN 1.x node on either side is enough, since such nodes know the classic checksum only.
    const bool isClassic = isDiagnostic || std::ranges::any_of(frame.GetPublishers(), isLin1) ||
                           std::ranges::any_of(frame.GetSubscribers(), isLin1);
    return isClassic ? KLinChecksumModel::kClassic : KLinChecksumModel::kEnhanced;
}
