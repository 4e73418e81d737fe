/*
 * Calculates LIN checksums and settles which model, classic or enhanced, applies to a frame. A
 * model stated by the caller comes first, then the one learnt for the channel and identifier, then
 * the channel's protocol. SetOfflineModeCSM feeds the learnt models from recorded frames, so the
 * order in which frames pass through it matters.
 */
#include <numeric>

#include "lin/base/Initialization.h"
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/LinMessage.h"

namespace {

using enum KLinChecksumModel;

bool UsesEnhancedModel(KChannel channel, std::uint8_t id, KLinChecksumModel model) {
    if (model == kClassic || model == kEnhanced) {
        return model == kEnhanced;
    }
    // Identifiers above the signal frames use the classic sum whatever has been learnt, unless the
    // caller states a model.
    if (id > kLinMaxSignalFrameId) {
        return false;
    }
    const KLinChecksumModel learnt = KLinChecksumModelManager::GetInstance().GetChecksumModel(channel, id);
    return learnt != kUnknown ? learnt == kEnhanced
                              : KLinProtocolVersionManager::GetInstance().HasEnhancedChecksum(channel);
}

}  // namespace

int KILinMessage::CalcChecksum(KChannel channel, std::uint8_t id, std::span<const std::uint8_t> data,
                               KLinChecksumModel model) {
    TQAssertInitializedLinDll();
    std::uint32_t sum = std::accumulate(data.begin(), data.end(), std::uint32_t{0});
    if (UsesEnhancedModel(channel, id, model)) {
        sum += AddIdParity(id);
    }
    // Adding the carries back can carry once more.
    sum = (sum & 0xFF) + (sum >> 8 & 0xFF);
    // Data FF FF 01 sums to 1FF; the first fold gives FF + 1 = 100, the second 101, whose low byte
    // 01 is inverted to FE.
    sum += sum >> 8;
    return static_cast<int>(~sum & 0xFF);
}

void KILinMessage::SetOfflineModeCSM() {
    TQAssertInitializedLinDll();
    KLinChecksumModelManager& models = KLinChecksumModelManager::GetInstance();
    if (mChecksumModel != kUnknown) {
        // A value that is no model would spread to every later frame that has none.
        if (mChecksumModel == kClassic || mChecksumModel == kEnhanced) {
            models.SetChecksumModel(mChannel, mId, mChecksumModel);
        }
        return;
    }
    if (models.GetChecksumModel(mChannel, mId) == kUnknown) {
        // The model is passed explicitly, so the calculation doesn't consult the manager, which
        // knows none yet. A sum that doesn't match counts as enhanced, and the result holds for
        // later frames of this identifier too.
        const bool isClassic = mChecksum == CalcChecksum(mChannel, mId, GetValidBytes(), kClassic);
        models.SetChecksumModel(mChannel, mId, isClassic ? kClassic : kEnhanced);
    }
    mChecksumModel = models.GetChecksumModel(mChannel, mId);
}

int KLinMessage::GetChecksum() const {
    const std::uint16_t stored = GetRecord().mChecksum;
    if ((stored & KRecord::kManualChecksum) != 0) {
        // The flag shares the field with the checksum, so only the low byte is handed out.
        return stored & 0xFF;
    }
    return KRecord::CalcChecksum(GetChannel(), GetId(), GetValidBytes(), GetChecksumModel());
}
