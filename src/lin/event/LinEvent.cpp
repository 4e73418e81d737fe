/*
 * Answers the host's general questions about a LIN event from one constant table instead of an
 * override in each class. An event's type selects a row; its traits decide on configuration,
 * filtering, window display and channel matching, and its optional code decides whether the
 * statistic counts it. A new kind of event therefore needs a row here, or it gets the negative
 * default for all of them.
 */
#include "lin/event/LinEvent.h"

#include <algorithm>
#include <optional>

#include "host/measurement/EventConsumers.h"
#include "lin/base/Channel.h"
#include "lin/base/Initialization.h"

namespace {

using enum KEventType;
using KCode = IStatisticConsumer::KEventCode;

// One bit for each trait, so that a row can combine them with | and HasTrait can test one with &.
// For example, kConfigurable | kFilterable is 3, and 3 & kShownInWindows is 0.
enum KTrait : unsigned {
    kConfigurable = 1U << 0,
    kFilterable = 1U << 1,
    kShownInWindows = 1U << 2,
    kNoChannelWildcard = 1U << 3,
};

/// The answers to the host that depend on nothing but the kind of event.
struct KFixedAnswers {
    // The defaults form the answer for a type without a row: no traits and nothing to count.
    KEventType mType = kNone;
    unsigned mTraits = 0;
    std::optional<KCode> mStatisticCode = std::nullopt;
};

// The search takes the first row with a matching type, so a second row for the same type would
// have no effect. A wake-up, for instance, can be configured and filtered and is counted as
// kWakeup, but DataWinAction doesn't pass it on.
constexpr std::array kFixedAnswers{
    KFixedAnswers{kLinMessage, kConfigurable | kFilterable | kShownInWindows},
    KFixedAnswers{kLinSecondaryMessage, kConfigurable | kFilterable | kShownInWindows},
    KFixedAnswers{kLinSendError, kConfigurable | kFilterable, KCode::kSendError},
    KFixedAnswers{kLinCRCError, kConfigurable | kFilterable, KCode::kChecksumError},
    KFixedAnswers{kLinReceiveError, kConfigurable | kFilterable},
    KFixedAnswers{kLinShortOrSlowResponse, kConfigurable | kFilterable},
    KFixedAnswers{kLinSyncError, kConfigurable | kFilterable},
    KFixedAnswers{kLinWakeup, kConfigurable | kFilterable, KCode::kWakeup},
    KFixedAnswers{kLinSpike, kConfigurable | kFilterable},
    KFixedAnswers{kLinLongDominantSignal, kConfigurable | kFilterable},
    KFixedAnswers{kLinUnexpectedWakeup, kConfigurable | kFilterable},
    KFixedAnswers{kLinSchedulerModeChange, kConfigurable | kFilterable, KCode::kSchedulerModeChange},
    KFixedAnswers{kLinBaudrate, kConfigurable | kFilterable, KCode::kBaudrate},
    KFixedAnswers{kLinSleepMode, kConfigurable | kFilterable, KCode::kSleepMode},
    KFixedAnswers{kLinSlaveTimeout, kConfigurable},
    KFixedAnswers{kLinBitDisturbance, kFilterable},
    KFixedAnswers{kLinDLCInfo},
    KFixedAnswers{kLinChecksumInfo},
    KFixedAnswers{kLinStatistic, kNoChannelWildcard | kShownInWindows},
    KFixedAnswers{kLinCyclicStatusReport, kNoChannelWildcard | kShownInWindows},
    KFixedAnswers{kLinOsciTrigger, kNoChannelWildcard},
    KFixedAnswers{kLinCSModelUpdate, kNoChannelWildcard},
    KFixedAnswers{kLinHardwareInfo, kNoChannelWildcard},
};

// Returns a copy, which lets the fallback be a temporary.
KFixedAnswers AnswersOf(const KLinEvent& event) {
    const auto found = std::ranges::find(kFixedAnswers, event.GetType(), &KFixedAnswers::mType);
    return found != kFixedAnswers.end() ? *found : KFixedAnswers{};
}

bool HasTrait(const KLinEvent& event, KTrait trait) {
    return (AnswersOf(event).mTraits & trait) != 0;
}

}  // namespace

KLinEvent::KLinEvent(KIGeneralEvent* pRecord, KAnlyzEventData* pAnlyzData)
    : KGeneralMessageEventExt(pRecord, pAnlyzData) {
    // The constructor for an event without a record delegates to this one, so the check covers
    // both ways of construction.
    TQAssertInitializedLinDll();
}

bool KLinEvent::IsConfigEvent() const {
    return HasTrait(*this, kConfigurable);
}

bool KLinEvent::IsNMFilterable() const {
    return HasTrait(*this, kFilterable);
}

KAppChannel KLinEvent::GetAppChannel() const {
    return LinAppChannel(GetChannel());
}

void KLinEvent::DataWinAction(IWindowBox* pBox) const {
    // GraphWinAction ends up here as well, so the null check and the trait hold for both kinds of
    // window.
    if (pBox != nullptr && HasTrait(*this, kShownInWindows)) {
        pBox->ProcessEvent(*this);
    }
}

void KLinEvent::StatisticAction(IStatisticConsumer& consumer) const {
    // Kinds without a code, such as a receive error, leave the consumer untouched.
    if (const auto code = AnswersOf(*this).mStatisticCode) {
        consumer.CountEvent(GetAppChannel(), *code, GetMsgTime());
    }
}

bool KLinEvent::NETControlAction(IRuntimeEventHook& hook) {
    return hook.ProcessEvent(*this);
}

bool KLinEvent::IsOnSameChannel(const KLinEvent& other) const {
    if (GetChannel() == other.GetChannel()) {
        return true;
    }
    // With kAnyChannel on one side, two wake-ups match whatever the other channel is, but two
    // statistic events don't. Only this event's trait is looked up, which suffices because UniqEq
    // compares events of one class.
    return (GetChannel() == kAnyChannel || other.GetChannel() == kAnyChannel) && !HasTrait(*this, kNoChannelWildcard);
}
