#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/base/Saturate.h"

/// Selects the layout of an event record.
enum class KEventType : std::uint16_t {
    kNone = 0,
    kMeasurementStart = 3,
    kMeasurementStop = 4,
    kSystemVariable = 72,
    kLinTransportMessage = 521,
    kLinMessage = 1100,
    kLinSlaveTimeout = 1101,
    kLinSchedulerModeChange = 1102,
    kLinSendError = 1103,
    kLinCRCError = 1104,
    kLinReceiveError = 1105,
    kLinSyncError = 1106,
    kLinBaudrate = 1107,
    kLinDLCInfo = 1110,
    kLinSleepMode = 1111,
    kLinWakeup = 1112,
    kLinStatistic = 1113,
    kLinOsciTrigger = 1114,
    kLinChecksumInfo = 1115,
    kLinSpike = 1116,
    kLinLongDominantSignal = 1117,
    kLinCyclicStatusReport = 1118,
    kLinBitDisturbance = 1119,
    kLinCSModelUpdate = 1120,
    kLinHardwareInfo = 1121,
    kLinUnexpectedWakeup = 1122,
    kLinShortOrSlowResponse = 1123,
    kLinSecondaryMessage = 1124,  ///< Laid out and handled like kLinMessage.
};

/// The types whose records carry a frame identifier, a length and a checksum model.
constexpr std::array<KEventType, 6> GetAllLinMessageDescriptorTypes() {
    using enum KEventType;
    return {kLinMessage, kLinSendError, kLinCRCError, kLinReceiveError, kLinShortOrSlowResponse, kLinSecondaryMessage};
}

/// The head of every event record. A record has no length field: its type tells what follows.
struct KIGeneralEvent {
    constexpr explicit KIGeneralEvent(KEventType type) : mType(type) {}

    std::int64_t mTimeStamp = 0;  ///< Measurement time in ns.
    KEventType mType;
    std::array<std::uint8_t, 6> mHostBytes{};
};
static_assert(sizeof(KIGeneralEvent) == 16 && offsetof(KIGeneralEvent, mType) == 8);

/// The host's older unit of time.
inline constexpr std::int64_t kNanosecondsPerTick = 10'000;

/// Adds half a tick and truncates toward zero, so only positive times are rounded to the nearest tick.
constexpr std::int64_t NanosecondsToTicks(std::int64_t time) {
    return SaturatingAdd(time, kNanosecondsPerTick / 2) / kNanosecondsPerTick;
}
