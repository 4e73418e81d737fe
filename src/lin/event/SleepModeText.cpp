/*
 * Turns the state flags and the reason of a sleep mode event into a text and reads such a text
 * back. Both ways use one table, so a changed wording changes what is written and what is
 * recognised. Two texts stand outside the table: the ignored command, and the wake-up text used
 * from LIN 2.0 on.
 */
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/LinStateEvents.h"

namespace {

using KReason = KLinSleepModeEvent::KReason;

struct KExplanation {
    bool mWasAwake;
    KReason mReason;
    std::string_view mText;
    std::optional<bool> mIsExternal = std::nullopt;  ///< What the text implies, if anything.
};

constexpr std::array kExplanations{
    KExplanation{true, KReason::kStartState, "starting up in sleep mode", false},
    KExplanation{true, KReason::kSleepFrame, "entering sleep mode due to sleep mode frame"},
    KExplanation{true, KReason::kBusIdleTimeout, "entering sleep mode due to bus idle timeout"},
    KExplanation{true, KReason::kSilentSleepCommand, "entering sleep mode due to silent sleep mode command"},
    KExplanation{false, KReason::kStartState, "starting up in wake mode", false},
    KExplanation{false, KReason::kExternalWakeup, "waking up due to external wakeup frame", true},
    KExplanation{false, KReason::kInternalWakeup, "waking up due to internal wakeup frame", false},
    KExplanation{false, KReason::kBusTraffic, "waking up due to bus traffic", true},
    KExplanation{false, KReason::kSilentWakeupCommand, "waking up due to silent wakeup command", false},
    KExplanation{false, KReason::kEndOfDominantSignal, "waking up due to end of dominant signal", true},
};

// Has no row in the table, because there each row stands for a change and this command changes
// nothing.
constexpr std::string_view kIgnoredCommand = "ignoring silent sleep mode command due to bus traffic";

}  // namespace

std::string_view KLinSleepModeEvent::GetExplanationString() const {
    // Must come before the search, which doesn't look at IsAwake() and would take the event for a
    // change to sleep mode.
    if (WasAwake() && IsAwake()) {
        return kIgnoredCommand;
    }
    // From LIN 2.0 on a wake-up is a mere pulse, which can't be told from the start of a frame.
    if (!WasAwake() && GetReason() == KReason::kExternalWakeup &&
        KLinProtocolVersionManager::GetInstance().GetProtocolVersion(GetChannel()) >=
            TarnLib::LINBaseProtocolVersion::k2_0) {
        // Begins with the text of the kExternalWakeup row, so ParseExplanationString() finds that
        // row by its prefix. Rewording one without the other would break this.
        return "waking up due to external wakeup frame or bus traffic";
    }
    const auto found = std::ranges::find_if(kExplanations, [this](const KExplanation& row) {
        return row.mWasAwake == WasAwake() && row.mReason == GetReason();
    });
    return found != kExplanations.end() ? found->mText : kNoExplanation;
}

bool KLinSleepModeEvent::ParseExplanationString(std::string_view text, bool& wasAwake, bool& isAwake, bool& external,
                                                KReason& reason) {
    if (text.starts_with(kIgnoredCommand)) {
        // The text names no reason, so kStartState is set. GetExplanationString() ignores the
        // reason when both flags are set.
        wasAwake = isAwake = external = true;
        reason = KReason::kStartState;
        return true;
    }
    // No text in the table is the beginning of another, so the order of the rows doesn't matter. A
    // new text has to keep to that.
    const auto found =
        std::ranges::find_if(kExplanations, [text](const KExplanation& row) { return text.starts_with(row.mText); });
    // The outputs are still untouched here. kNoExplanation ends up here too, as it has no row.
    if (found == kExplanations.end()) {
        return false;
    }
    wasAwake = found->mWasAwake;
    isAwake = !found->mWasAwake;
    // The three rows about entering sleep mode by frame, timeout or command imply no side, so the
    // caller's value stays.
    external = found->mIsExternal.value_or(external);
    reason = found->mReason;
    return true;
}
