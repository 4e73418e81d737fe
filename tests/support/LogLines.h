#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "host/log/Ravel.h"
#include "host/measurement/GeneralEvent.h"

inline constexpr KLogFormat kHexNumbers{KPrintMode::kNumeric, KNumberBase::kHexadecimal};
inline constexpr KLogFormat kDecimalNumbers{KPrintMode::kNumeric, KNumberBase::kDecimal};
inline constexpr KLogFormat kNames{KPrintMode::kSymbolic, KNumberBase::kHexadecimal};

/// The event's line of a text log, without trailing blanks.
inline std::string LogLineOf(const KGeneralEvent& event, KLogFormat format = kHexNumbers) {
    KLogLine buffer;
    buffer.fill('?');
    event.CoerceToString(buffer, format, event.GetMsgTimeNS());
    std::string line(buffer.data());
    return line.erase(line.find_last_not_of(' ') + 1);
}

/// A frame that a test writes into a log by hand: 5 ms long from its start, with the header in the first 2 ms and
/// a byte every 0.2 ms after it.
struct KFrameLine {
    double mStart;  ///< In s.
    std::string_view mId = "10";
    std::string_view mData = "fd";  ///< Bytes as "fd 03".
    std::string_view mChannel = "Li";
};

/// Its line as the launcher reads it. Fields are apart by one blank, where the module pads them to columns.
inline std::string FrameLogLine(const KFrameLine& frame) {
    const std::size_t byteCount = (frame.mData.size() + 1) / 3;
    std::string byteEnds;
    for (std::size_t index = 0; index < byteCount; ++index) {
        byteEnds += fmt::format(" {:.9f}", frame.mStart + 0.002 + 0.0002 * static_cast<double>(index + 1));
    }
    return fmt::format(
        "{:.9f} {} {} Tx {} {} checksum = b1 header time = 34, full time = 96 SOF = {:.9f} BR = 19200 "
        "break = 677083 52083 EOH = {:.9f} EOB ={} sim = 1 EOF = {:.9f} RBR = 19200 HBR = 19200.000000 "
        "HSO = 0 RSO = 0 CSM = enhanced\n",
        frame.mStart + 0.005, frame.mChannel, frame.mId, byteCount, frame.mData, frame.mStart, frame.mStart + 0.002,
        byteEnds, frame.mStart + 0.005);
}

/// The headers of a binary log's objects, in order. Anything but a run of whole objects fails the test.
inline std::vector<KLinLogObjectHeader> LogObjects(std::string_view bytes) {
    std::vector<KLinLogObjectHeader> objects;
    while (bytes.size() >= sizeof(KLinLogObjectHeader) && bytes.starts_with("LOBJ")) {
        KLinLogObjectHeader header{};
        std::memcpy(&header, bytes.data(), sizeof(header));
        if (header.mObjectSize < sizeof(header) || header.mObjectSize > bytes.size()) {
            break;
        }
        objects.push_back(header);
        bytes.remove_prefix(header.mObjectSize);
    }
    EXPECT_EQ(bytes.size(), 0U) << "the binary log ends in a broken object";
    return objects;
}
