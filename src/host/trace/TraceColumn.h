#pragma once

#include <cstdint>

/// The columns of the trace window. The host fills the time; a bus module answers the others that it knows.
enum class KTraceControlColumn : std::uint32_t {
    kTime = 0,
    kChannel = 1,
    kIdentifier = 2,
    kName = 3,
    kIdentifierShowingName = 4,  ///< Sorted by identifier, showing the name.
    kDirection = 5,
    kDlc = 6,
    kData = 7,
    kSource = 9,
    kDestination = 10,
    kFrameDuration = 13,
    kEventType = 16,
    kChecksum = 18,
    kStateMachineId = 19,
    kStateMachineState = 20,
    kEventByte1 = 21,
    kEventByte2 = 22,
    kHeaderDuration = 23,
    kSyncBreak = 24,
    kSyncDelimiter = 25,
    kResponseDuration = 26,
    kResponseSpace = 27,
    kSender = 31,
    kBus = 32,
    kDatabaseNetwork = 33,
    kEventCounter = 34,
    kStartOfFrame = 35,
    kHeaderTolerance = 39,
    kResponseTolerance = 40,
    kResponseInterbyteSpaces = 41,
    kBaudrate = 42,
    kResponseBaudrate = 43,
    kHeaderBytes = 44,
    kDataAndChecksumBytes = 45,
    kHeaderInterbyteSpace = 46,
    kSlotDelay = 47,
    kInterframeSpace = 48,
    kBusIdle = 49,
    kDataSecondForm = 50,
};

/// The columns of a sub-line.
enum class KTraceSublineColumn : std::int32_t {
    kName = 0,
    kValue = 1,  ///< The interpreted value, or else the raw one.
    kRawValue = 3,
};
