#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/measurement/RealTimeLayer.h"

// The calls into the real-time LIN layer. Each takes the channel first; the comments name the further arguments.

/// In place of a table's index: none, or the one that runs.
inline constexpr std::int32_t kRTNoTable = -1;

/// In place of the slot after which a change of tables takes effect.
inline constexpr std::int32_t kRTAfterLastSlot = -1;
inline constexpr std::int32_t kRTAfterCurrentSlot = -2;

/// In place of the identifier that the first header after a wake-up is to have.
inline constexpr std::int32_t kRTNoWakeupId = -1;

enum class KRTSlotAction : std::int32_t {
    kEnable = 0,
    kDisable = 1,  ///< The slot keeps its time and stays silent.
    kDisableAfterNextTurn = 2,
    kSendOnce = 3,  ///< Out of turn, after the running slot.
};

using KRTBytes = std::vector<std::uint8_t>;
using KRTValues = std::vector<std::uint32_t>;

bool RTLinIsMasterMode(KChannel channel);
bool RTLinCanSetMasterModeDuringMeasurement(KChannel channel);

/// All zero for a channel without an interface.
KRTHardwareInfo RTLinGetHWInfo(KChannel channel);

/// Nothing for a channel without an interface.
std::optional<KRTHardwareInfo> RTLinGetHWInfoEx(KChannel channel);

// The master and its scheduler

/// (master mode, whether the master resistor follows)
inline constexpr KRTFunction<bool, bool> RTLinSetMasterMode{"RTLinSetMasterMode"};

/// (client index)
inline constexpr KRTFunction<std::uint32_t> RTLinSetMasterNode{"RTLinSetMasterNode"};

inline constexpr KRTFunction<> RTLINStartScheduler{"RTLINStartScheduler"};
inline constexpr KRTFunction<> RTLINStopScheduler{"RTLINStopScheduler"};

/// (table, first slot, slot of the running table after which the change takes effect)
using KRTTableChange = KRTFunction<std::int32_t, std::int32_t, std::int32_t>;
inline constexpr KRTTableChange RTLinChangeScheduletable{"RTLinChangeScheduletable"};
inline constexpr KRTTableChange RTLINSchedulerSendTableOnce{"RTLINSchedulerSendTableOnce"};

/// (table)
inline constexpr KRTFunction<std::int32_t> RTLINSchedulerSetWakeupTable{"RTLINSchedulerSetWakeupTable"};

/// (table, slot, action)
inline constexpr KRTFunction<std::int32_t, std::int32_t, KRTSlotAction> RTLINSchedulerApplySlotAction{
    "RTLINSchedulerApplySlotAction"};

/// (identifier of a sporadic slot's frame)
inline constexpr KRTFunction<std::uint8_t> RTLINSchedulerSendFrameOnce{"RTLINSchedulerSendFrameOnce"};

/// (the two flags that say which commands of scripts reach the scheduler)
inline constexpr KRTFunction<bool, bool> RTLINUpdateAPIFilter{"RTLINUpdateAPIFilter"};

// Sleep and wake-up

/// (without a frame on the bus, restart the table on wake-up, wake-up identifier)
inline constexpr KRTFunction<std::int32_t, std::int32_t, std::int32_t> RTLinSendSleepModeFrame{
    "RTLinSendSleepModeFrame"};

/// (pause between the signals, number of signals, length of each)
inline constexpr KRTFunction<std::uint32_t, std::uint32_t, std::uint32_t> RTLinSendWakeupFrame{"RTLinSendWakeupFrame"};
inline constexpr KRTFunction<> RTLinSendWakeupFrameDefault{"RTLinSendWakeupFrameDefault"};

// Responses and bit streams

/// (identifier, length)
inline constexpr KRTFunction<std::uint8_t, std::int32_t> RTLinSetDlc{"RTLinSetDlc"};

/// (identifier, number of responses)
inline constexpr KRTFunction<int, int> RTLINSetResponseCounter{"RTLINSetResponseCounter"};

/// (bits, their number, round up)
inline constexpr KRTFunction<KRTBytes, std::uint32_t, bool> RTLINSendBitStream{"RTLINSendBitStream"};

/// (identifier, bits, their number, round up, timeout prevention)
inline constexpr KRTFunction<std::uint8_t, KRTBytes, std::int32_t, bool, int> RTLINSetRespBitStream{
    "RTLINSetRespBitStream"};

/// (identifier)
inline constexpr KRTFunction<std::uint8_t> RTLINDeactivateRespBitStream{"RTLINDeactivateRespBitStream"};

// Disturbances

/// (number of bits, level)
inline constexpr KRTFunction<std::uint32_t, std::uint32_t> RTLINStartDisturbance{"RTLINStartDisturbance"};
inline constexpr KRTFunction<> RTLINStopDisturbance{"RTLINStopDisturbance"};

/// (identifier, length, level, offset)
inline constexpr KRTFunction<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t> RTLINSetRespDisturbance{
    "RTLINSetRespDisturbance"};

/// (identifier)
inline constexpr KRTFunction<std::uint8_t> RTLINResetRespDisturbance{"RTLINResetRespDisturbance"};

/// (identifier; byte, bit, offset and length of each inversion; level, repetitions)
using KRTBitInversion =
    KRTFunction<std::uint8_t, KRTValues, KRTValues, KRTValues, KRTValues, std::uint32_t, std::uint32_t>;
inline constexpr KRTBitInversion RTLINInvertMultipleHeaderBits{"RTLINInvertMultipleHeaderBits"};
inline constexpr KRTBitInversion RTLINInvertMultipleRespBits{"RTLINInvertMultipleRespBits"};
inline constexpr KRTFunction<> RTLINDeactivateBitInversion{"RTLINDeactivateBitInversion"};
