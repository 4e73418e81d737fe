#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/LinStateEvents.h"

namespace {

using KReason = KLinSleepModeEvent::KReason;

struct KExplanation {
    bool mWasAwake;
    KReason mReason;
    std::string_view mText;
};

constexpr std::array kExplanations{
    KExplanation{true, KReason::kStartState, "starting up in sleep mode"},
    KExplanation{true, KReason::kSleepFrame, "entering sleep mode due to sleep mode frame"},
    KExplanation{true, KReason::kBusIdleTimeout, "entering sleep mode due to bus idle timeout"},
    KExplanation{true, KReason::kSilentSleepCommand, "entering sleep mode due to silent sleep mode command"},
    KExplanation{false, KReason::kStartState, "starting up in wake mode"},
    KExplanation{false, KReason::kExternalWakeup, "waking up due to external wakeup frame"},
    KExplanation{false, KReason::kInternalWakeup, "waking up due to internal wakeup frame"},
    KExplanation{false, KReason::kBusTraffic, "waking up due to bus traffic"},
    KExplanation{false, KReason::kSilentWakeupCommand, "waking up due to silent wakeup command"},
    KExplanation{false, KReason::kEndOfDominantSignal, "waking up due to end of dominant signal"},
};

}  // namespace

std::string_view KLinSleepModeEvent::GetExplanationString() const {
    if (WasAwake() && IsAwake()) {
        return "ignoring silent sleep mode command due to bus traffic";
    }
    // From LIN 2.0 on a wake-up is a mere pulse, which can't be told from the start of a frame.
    if (!WasAwake() && GetReason() == KReason::kExternalWakeup &&
        KLinProtocolVersionManager::GetInstance().GetProtocolVersion(GetChannel()) >=
            TarnLib::LINBaseProtocolVersion::k2_0) {
        return "waking up due to external wakeup frame or bus traffic";
    }
    const auto found = std::ranges::find_if(kExplanations, [this](const KExplanation& row) {
        return row.mWasAwake == WasAwake() && row.mReason == GetReason();
    });
    return found != kExplanations.end() ? found->mText : "no explanation";
}
