/*
 * Builds the words that the trace puts after a checksum or a wake-up length, and the text of a
 * checksum error from the received and the expected value.
 */
#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/LinEvents.h"

std::string_view KLinDatabyteTimestampEvent::GetChecksumModelSuffix() const {
    // An unknown model reads as enhanced where the protocol has it.
    const bool hasEnhanced = KLinProtocolVersionManager::GetInstance().HasEnhancedChecksum(GetChannel());
    // Enhanced needs all three conditions; frames above kLinMaxSignalFrameId read as classic
    // whatever their model.
    return hasEnhanced && GetId() <= kLinMaxSignalFrameId && GetChecksumModel() != KLinChecksumModel::kClassic
               ? " \"Enhanced\""
               : " \"Classic\"";
}

std::string KLinCRCError::GetChecksumText() const {
    const int expected =
        KILinMessage::CalcChecksum(GetChannel(), GetId(), GetValidBytes(), KLinChecksumModel::kUnknown);
    // Received value first, expected one in brackets, such as "3A (C5)".
    std::string text = gIsHex() ? fmt::format("{:02X} ({:02X})", GetCRC(), expected)
                                : fmt::format("{:3d} ({:3d})", GetCRC(), expected);
    return text.append(GetChecksumModelSuffix());
}

std::string_view KLinWakeupEvent::GetLengthSuffix() const {
    // Tested first, so a length that is both too short and illegal reads as too short.
    if (TooShort()) {
        return " (wake-up request too short)";
    }
    return IllegalLength() ? " (wake-up request too long)" : "";
}
