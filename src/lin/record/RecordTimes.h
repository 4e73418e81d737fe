#pragma once

#include <cstdint>

#include "lin/record/FrameRecords.h"

// The timing of a record as scripts ask for it: in ticks of 10 µs, modulo 2^32, unless the name ends in NS.

std::uint32_t LINGetStartOfFrame(const KILinBusEvent& record);
std::uint32_t LINGetSyncBreakLength(const KILinSynchFieldEvent& record);
std::uint32_t LINGetSyncDelLength(const KILinSynchFieldEvent& record);

/// The end of the identifier byte, without the early stop-bit offset.
std::uint32_t LINGetEndOfHeader(const KILinDatabyteTimestampEvent& record);

/// `index` counts the data bytes from 1; 0 for a byte that the frame doesn't have.
std::uint32_t LINGetByteEndTime(const KILinDatabyteTimestampEvent& record, std::int32_t index);

/// In bit/s: the rate measured on the header, or else the channel's.
double LINGetEventBaudrate(const KILinMessageDescriptor& record);

std::uint32_t LINGetWakeupLength(const KILinWakeupEvent& record);
std::int64_t LINGetWakeupLengthNS(const KILinWakeupEvent& record);
