#pragma once

#include <algorithm>
#include <initializer_list>

#include "lin/record/FrameRecords.h"

/// The record of a frame, or of a checksum error, whose DLC is the number of bytes given.
template <typename Record = KILinMessage>
Record MakeFrame(std::uint8_t id, std::initializer_list<std::uint8_t> data = {}, KChannel channel = 1) {
    Record record;
    record.mChannel = channel;
    record.mId = id;
    record.mDlc = static_cast<std::int8_t>(data.size());
    std::ranges::copy(data, record.mData.begin());
    return record;
}
