// The trace columns of the events that tell of the bus's state: spikes, dominant signals, disturbances, wake-ups,
// sleep and schedule changes, slave timeouts.

#include <array>

#include <fmt/format.h>

#include "host/base/texts/TraceTexts.h"
#include "host/database/DBLibManager.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/DatabaseLinMessageId.h"
#include "lin/event/LinBusEvents.h"
#include "lin/event/LinStateEvents.h"
#include "lin/trace/CellWriter.h"
#include "lin/trace/TraceTexts.h"

using NLinCell::KColumnRow;
using enum KTraceControlColumn;

namespace {

constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;

/// Before LIN 2.0 a wake-up is a byte, from then on a pulse of some width.
bool IsWakeupAPulse(KChannel channel) {
    return KLinProtocolVersionManager::GetInstance().GetProtocolVersion(channel) >=
           TarnLib::LINBaseProtocolVersion::k2_0;
}

int FillResourceText(KTraceCell& cell, KTextId id) {
    return NLinCell::Text(cell, KResStr(id));
}

/// The network of the channel's database, or a blank without one.
int FillNetworkOrBlank(KChannel channel, KTraceCell& cell) {
    const auto* pBus = GetLinBusForChannel(channel);
    return NLinCell::Text(cell, pBus != nullptr ? KDBLibManagerBase::GetDBNetworkName(pBus) : std::string(" "));
}

constexpr std::array kSpikeColumns{
    KColumnRow<KLinSpikeEvent>{kDirection,
                               [](const KLinSpikeEvent& spike, KTraceControlLineItem& item) {
                                   return NLinCell::Text(item.mCell, spike.IsInternal() ? "Tx" : "Rx");
                               }},
    KColumnRow<KLinSpikeEvent>{kData,
                               [](const KLinSpikeEvent& spike, KTraceControlLineItem& item) {
                                   return NLinCell::Shown(item.mCell, spike.GetWidth(),
                                                          fmt::format("{} us", spike.GetWidth()));
                               }},
    KColumnRow<KLinSpikeEvent>{kEventType,
                               [](const KLinSpikeEvent& /*spike*/, KTraceControlLineItem& item) {
                                   return FillResourceText(item.mCell, NTraceText::kSpike);
                               }},
};

/// Each as wide as the longest, so that the durations line up.
constexpr std::array<std::string_view, 3> kDominantSignalPhases{
    "Detection of dominant signal, duration:   ",
    "Dominant signal continuing, duration:     ",
    "Dominant signal finished, total duration: ",
};

constexpr std::array kLongDominantSignalColumns{
    KColumnRow<KLinLongDominantSignal>{
        kData,
        [](const KLinLongDominantSignal& signal, KTraceControlLineItem& item) {
            const auto phase = static_cast<std::size_t>(signal.GetDomSigType());
            // A phase of a later kind of hardware has no words here, but its length is still worth showing.
            const std::string_view prefix = phase < kDominantSignalPhases.size() ? kDominantSignalPhases[phase] : "";
            return NLinCell::Shown(item.mCell, signal.GetLength(),
                                   fmt::format("{}{:9} us", prefix, signal.GetLength() / kNanosecondsPerMicrosecond));
        }},
    KColumnRow<KLinLongDominantSignal>{kEventType,
                                       [](const KLinLongDominantSignal& /*signal*/, KTraceControlLineItem& item) {
                                           return FillResourceText(item.mCell, NTraceText::kLongDominantSignal);
                                       }},
};

std::string NameOfDisturbedFrame(const KLinBitDisturbanceEvent& event) {
    const KDatabaseLinMessageId messageId(event.GetId(), event.GetChannel(), {}, false);
    return messageId.HasName() ? messageId.GetMessageName()
                               : std::string(NLinTrace::NameWithoutDatabase(event.GetChannel(), event.GetId()));
}

constexpr std::array kBitDisturbanceColumns{
    KColumnRow<KLinBitDisturbanceEvent>{kIdentifier,
                                        [](const KLinBitDisturbanceEvent& event, KTraceControlLineItem& item) {
                                            return event.GetId() <= kLinMaxFrameId
                                                       ? NLinCell::Unsigned(item.mCell, event.GetId())
                                                       : 0;
                                        }},
    KColumnRow<KLinBitDisturbanceEvent>{kName,
                                        [](const KLinBitDisturbanceEvent& event, KTraceControlLineItem& item) {
                                            const std::string name =
                                                event.GetId() <= kLinMaxFrameId ? NameOfDisturbedFrame(event) : "";
                                            return !name.empty() ? NLinCell::Text(item.mCell, name) : 0;
                                        }},
    KColumnRow<KLinBitDisturbanceEvent>{kIdentifierShowingName,
                                        [](const KLinBitDisturbanceEvent& event, KTraceControlLineItem& item) {
                                            if (event.GetId() > kLinMaxFrameId) {
                                                return 0;
                                            }
                                            item.mCell.SetUInt32(event.GetId());
                                            if (const std::string name = NameOfDisturbedFrame(event); !name.empty()) {
                                                item.mCell.SetDisplayText(name);
                                            }
                                            return 1;
                                        }},
    KColumnRow<KLinBitDisturbanceEvent>{kData,
                                        [](const KLinBitDisturbanceEvent& event, KTraceControlLineItem& item) {
                                            return NLinCell::Text(item.mCell, event.GetDescription());
                                        }},
    KColumnRow<KLinBitDisturbanceEvent>{kEventType,
                                        [](const KLinBitDisturbanceEvent& /*event*/, KTraceControlLineItem& item) {
                                            return NLinCell::Text(item.mCell, "Disturbance event");
                                        }},
    KColumnRow<KLinBitDisturbanceEvent>{kDatabaseNetwork,
                                        [](const KLinBitDisturbanceEvent& event, KTraceControlLineItem& item) {
                                            return FillNetworkOrBlank(event.GetChannel(), item.mCell);
                                        }},
};

constexpr std::array kUnexpectedWakeupColumns{
    KColumnRow<KLinUnexpectedWakeupEvent>{
        kData,
        [](const KLinUnexpectedWakeupEvent& wakeup, KTraceControlLineItem& item) {
            if (!IsWakeupAPulse(wakeup.GetChannel())) {
                return NLinCell::Unsigned(item.mCell, wakeup.GetSignal());
            }
            return NLinCell::Text(item.mCell, fmt::format("approx. {} us", wakeup.GetWidthInMicroseconds()));
        }},
    KColumnRow<KLinUnexpectedWakeupEvent>{kEventType,
                                          [](const KLinUnexpectedWakeupEvent& /*wakeup*/, KTraceControlLineItem& item) {
                                              return NLinCell::Text(item.mCell,
                                                                    "LIN Error Interpretation (unexpected wakeup)");
                                          }},
    KColumnRow<KLinUnexpectedWakeupEvent>{kDatabaseNetwork,
                                          [](const KLinUnexpectedWakeupEvent& wakeup, KTraceControlLineItem& item) {
                                              return FillNetworkOrBlank(wakeup.GetChannel(), item.mCell);
                                          }},
};

constexpr std::array kWakeupColumns{
    KColumnRow<KLinWakeupEvent>{kDirection,
                                [](const KLinWakeupEvent& wakeup, KTraceControlLineItem& item) {
                                    return NLinCell::Text(item.mCell, wakeup.GetDirString());
                                }},
    KColumnRow<KLinWakeupEvent>{kData,
                                [](const KLinWakeupEvent& wakeup, KTraceControlLineItem& item) {
                                    if (wakeup.IsPlaceholder()) {
                                        return 0;
                                    }
                                    if (!IsWakeupAPulse(wakeup.GetChannel())) {
                                        return NLinCell::Byte(item.mCell, wakeup.GetSignal());
                                    }
                                    return NLinCell::Text(item.mCell, fmt::format("{} us{}", wakeup.GetWidth(),
                                                                                  wakeup.GetLengthSuffix()));
                                }},
    KColumnRow<KLinWakeupEvent>{kFrameDuration,
                                [](const KLinWakeupEvent& wakeup, KTraceControlLineItem& item) {
                                    return wakeup.IsPlaceholder()
                                               ? 0
                                               : NLinCell::Shown(item.mCell, wakeup.GetWidth(),
                                                                 fmt::format("{} us", wakeup.GetWidth()));
                                }},
    KColumnRow<KLinWakeupEvent>{kEventType,
                                [](const KLinWakeupEvent& /*wakeup*/, KTraceControlLineItem& item) {
                                    return FillResourceText(item.mCell, NTraceText::kWakeup);
                                }},
    KColumnRow<KLinWakeupEvent>{kBaudrate,
                                [](const KLinWakeupEvent& wakeup, KTraceControlLineItem& item) {
                                    if (wakeup.IsPlaceholder() || IsWakeupAPulse(wakeup.GetChannel())) {
                                        return 0;
                                    }
                                    return NLinCell::Shown(item.mCell, wakeup.GetChannelBaudrate(),
                                                           fmt::format("{:5} bits/s", wakeup.GetChannelBaudrate()));
                                }},
};

std::string_view AwakeOrSleeping(bool isAwake) {
    return isAwake ? "awake" : "sleeping";
}

constexpr std::array kSleepModeColumns{
    KColumnRow<KLinSleepModeEvent>{kData,
                                   [](const KLinSleepModeEvent& event, KTraceControlLineItem& item) {
                                       return NLinCell::Text(item.mCell, event.GetExplanationString());
                                   }},
    KColumnRow<KLinSleepModeEvent>{kEventType,
                                   [](const KLinSleepModeEvent& event, KTraceControlLineItem& item) {
                                       return NLinCell::Text(item.mCell, event.GetEventTypeAsString());
                                   }},
    KColumnRow<KLinSleepModeEvent>{kStateMachineState,
                                   [](const KLinSleepModeEvent& event, KTraceControlLineItem& item) {
                                       return NLinCell::Text(item.mCell, AwakeOrSleeping(event.WasAwake()));
                                   }},
    KColumnRow<KLinSleepModeEvent>{kEventByte1,
                                   [](const KLinSleepModeEvent& event, KTraceControlLineItem& item) {
                                       return NLinCell::Text(item.mCell, AwakeOrSleeping(event.IsAwake()));
                                   }},
};

template <std::uint8_t (KLinSchedulerModeChange::*Get)() const>
int FillSchedulerValue(const KLinSchedulerModeChange& change, KTraceControlLineItem& item) {
    return change.IsPlaceholder() ? 0 : NLinCell::Plain(item.mCell, (change.*Get)());
}

constexpr std::array kSchedulerColumns{
    KColumnRow<KLinSchedulerModeChange>{kData,
                                        [](const KLinSchedulerModeChange& change, KTraceControlLineItem& item) {
                                            return NLinCell::Text(item.mCell, change.GetTableDescription());
                                        }},
    KColumnRow<KLinSchedulerModeChange>{kEventType,
                                        [](const KLinSchedulerModeChange& /*change*/, KTraceControlLineItem& item) {
                                            return FillResourceText(item.mCell, NTraceText::kScheduleChange);
                                        }},
    KColumnRow<KLinSchedulerModeChange>{kStateMachineState, FillSchedulerValue<&KLinSchedulerModeChange::GetOldMode>},
    KColumnRow<KLinSchedulerModeChange>{kEventByte1, FillSchedulerValue<&KLinSchedulerModeChange::GetNewMode>},
    KColumnRow<KLinSchedulerModeChange>{kEventByte2, FillSchedulerValue<&KLinSchedulerModeChange::GetOldSlot>},
    KColumnRow<KLinSchedulerModeChange>{kHeaderDuration, FillSchedulerValue<&KLinSchedulerModeChange::GetNewSlot>},
};

constexpr std::array kSlaveTimeoutColumns{
    KColumnRow<KLinSlaveTimeout>{kEventType,
                                 [](const KLinSlaveTimeout& /*timeout*/, KTraceControlLineItem& item) {
                                     return NLinCell::Text(item.mCell, "SlaveTimeoutEvent");
                                 }},
    KColumnRow<KLinSlaveTimeout>{kStateMachineId,
                                 [](const KLinSlaveTimeout& timeout, KTraceControlLineItem& item) {
                                     return NLinCell::Plain(item.mCell, timeout.GetSlaveId());
                                 }},
    KColumnRow<KLinSlaveTimeout>{kStateMachineState,
                                 [](const KLinSlaveTimeout& timeout, KTraceControlLineItem& item) {
                                     return NLinCell::Plain(item.mCell, timeout.GetState());
                                 }},
    KColumnRow<KLinSlaveTimeout>{kEventByte1,
                                 [](const KLinSlaveTimeout& timeout, KTraceControlLineItem& item) {
                                     return NLinCell::Plain(item.mCell, timeout.GetFollowState());
                                 }},
};

struct KSleepSuffix {
    bool mWasAwake;
    KLinSleepModeEvent::KReason mReason;
    std::string_view mText;
};

constexpr std::array kSleepSuffixes{
    KSleepSuffix{false, KLinSleepModeEvent::KReason::kStartState, " (internal wakeup)"},
    KSleepSuffix{false, KLinSleepModeEvent::KReason::kBusTraffic, " (internal wakeup)"},
    KSleepSuffix{false, KLinSleepModeEvent::KReason::kSilentWakeupCommand, " (internal wakeup)"},
    KSleepSuffix{false, KLinSleepModeEvent::KReason::kExternalWakeup, " (wake-up request)"},
    KSleepSuffix{false, KLinSleepModeEvent::KReason::kInternalWakeup, " (wake-up request)"},
    KSleepSuffix{false, KLinSleepModeEvent::KReason::kEndOfDominantSignal, " (wake-up request)"},
    KSleepSuffix{true, KLinSleepModeEvent::KReason::kSleepFrame, " (go-to-sleep frame)"},
    KSleepSuffix{true, KLinSleepModeEvent::KReason::kStartState, " (silent go-to-sleep)"},
    KSleepSuffix{true, KLinSleepModeEvent::KReason::kBusIdleTimeout, " (silent go-to-sleep)"},
    KSleepSuffix{true, KLinSleepModeEvent::KReason::kSilentSleepCommand, " (silent go-to-sleep)"},
};

}  // namespace

int KLinSpikeEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kSpikeColumns>(*this, column, item,
                                                  [&] { return KLinBusEvent::GetItem(column, item); });
}

int KLinLongDominantSignal::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kLongDominantSignalColumns>(*this, column, item,
                                                               [&] { return KLinBusEvent::GetItem(column, item); });
}

int KLinBitDisturbanceEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kBitDisturbanceColumns>(*this, column, item,
                                                           [&] { return KLinEvent::GetItem(column, item); });
}

std::string KLinBitDisturbanceEvent::GetDescription() const {
    using enum KDisturbanceType;
    constexpr std::uint32_t kStopBit = 9;
    constexpr std::uint32_t kSixteenths = 16;
    std::string text;
    const auto out = std::back_inserter(text);
    switch (GetDisturbanceType()) {
        case kDominant:
            text = "Dom. dist.";
            break;
        case kRecessive:
            text = "Rec. dist.";
            break;
        case kHeader:
            fmt::format_to(
                out,
                fmt::runtime(gIsHex() ? "Interrupting header with PID {:02X}" : "Interrupting header with PID {:3}"),
                GetDisturbingFrameId());
            break;
        case kBitstream:
            text = "Interrupting bitstream";
            break;
        case kVariableBitstream:
            text = "Interrupting variable bitstream";
            break;
    }
    if (GetId() < kLinNoFrameId) {
        fmt::format_to(out, " in data byte {}", GetByteIndex() + 1);
    } else {
        text += GetByteIndex() != 0 ? " in PID" : " in sync field";
    }
    const std::uint32_t bit = GetBitIndex() + 1;
    if (const std::uint32_t offset = GetBitOffsetInSixteenthBits(); offset != 0) {
        fmt::format_to(out, ", bit {} {}/16th", bit, offset);
    } else if (bit == kStopBit) {
        text += ", stop bit";
    } else {
        fmt::format_to(out, ", bit {}", bit);
    }
    if (GetDisturbanceType() == kDominant || GetDisturbanceType() == kRecessive) {
        const std::uint32_t length = GetDisturbanceLengthInSixteenthBits();
        if (length % kSixteenths != 0) {
            fmt::format_to(out, ", length {} {}/16th bits", length / kSixteenths, length % kSixteenths);
        } else {
            fmt::format_to(out, ", length {} {}", length / kSixteenths, length / kSixteenths == 1 ? "bit" : "bits");
        }
    }
    text += '.';
    constexpr std::size_t kMaxLength = 200;
    text.resize(std::min(text.size(), kMaxLength));
    return text;
}

int KLinUnexpectedWakeupEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kUnexpectedWakeupColumns>(*this, column, item,
                                                             [&] { return KLinBusEvent::GetItem(column, item); });
}

int KLinWakeupEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kWakeupColumns>(*this, column, item,
                                                   [&] { return KLinBusEvent::GetItem(column, item); });
}

std::string KLinSleepModeEvent::GetEventTypeAsString() const {
    std::string text = KResStr(NTraceText::kSleepMode);
    for (const KSleepSuffix& suffix : kSleepSuffixes) {
        if (suffix.mWasAwake == WasAwake() && suffix.mReason == GetReason()) {
            text += suffix.mText;
            break;
        }
    }
    return text;
}

int KLinSleepModeEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kSleepModeColumns>(*this, column, item,
                                                      [&] { return KLinEvent::GetItem(column, item); });
}

std::string KLinSchedulerModeChange::GetTableDescription() const {
    const auto* pBus = GetLinBusForChannel(GetChannel());
    const auto* pOld = pBus != nullptr ? pBus->GetScheduleTables().At(GetOldMode()) : nullptr;
    const auto* pNew = pBus != nullptr ? pBus->GetScheduleTables().At(GetNewMode()) : nullptr;
    if (pOld != nullptr && pNew != nullptr) {
        return GetFirstEventAfterWakeUp()
                   ? fmt::format("starting with schedule table Id={} ({})", GetNewMode(), pNew->GetName())
                   : fmt::format("table Id={}, Slot={} ({}) --> table Id={}, Slot={} ({})", GetOldMode(), GetOldSlot(),
                                 pOld->GetName(), GetNewMode(), GetNewSlot(), pNew->GetName());
    }
    return GetFirstEventAfterWakeUp() ? fmt::format("starting with schedule table Id={}", GetNewMode())
                                      : fmt::format("table Id={}, Slot={} --> table Id={}, Slot={}", GetOldMode(),
                                                    GetOldSlot(), GetNewMode(), GetNewSlot());
}

int KLinSchedulerModeChange::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kSchedulerColumns>(*this, column, item,
                                                      [&] { return KLinEvent::GetItem(column, item); });
}

int KLinSlaveTimeout::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kSlaveTimeoutColumns>(*this, column, item,
                                                         [&] { return KLinEvent::GetItem(column, item); });
}
