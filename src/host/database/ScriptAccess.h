#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/database/Frame.h"

// What the script functions ask of the database.

/// A description file has no attributes of the user's, so a frame has just "Id" and "Length". Any other name, and a
/// null frame, give 0.
std::int32_t getMessageAttribute(const TarnLib::IFrameOrPDU* pFrame, std::string_view name);

enum class KStartValuesResult : std::int32_t {
    kDone = 0,
    kNoFrame = 1,
    kIncomplete = 2,  ///< The data ends before one of the signals does.
};

/// Writes the initial value of each of the frame's signals, and leaves the other bits alone.
KStartValuesResult SetSignalStartValues(const TarnLib::IFrameOrPDU& frame, std::span<std::uint8_t> data);
KStartValuesResult SetSignalStartValuesOptMessage(const TarnLib::IFrameOrPDU* pFrame, std::span<std::uint8_t> data);
