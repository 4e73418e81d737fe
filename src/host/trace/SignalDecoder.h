#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/database/Frame.h"

/// The order in which a frame's signals become its sub-lines.
enum class KTraceControlSignalSortCriteria : std::uint8_t {
    kAsDescribed = 0,  ///< As the database lists them.
    kByStartBit = 1,
    kByName = 2,
};

namespace NTraceLineDatabaseUtility {

/// One signal of a frame, read from the bytes of one event.
struct KDecodedSignal {
    const TarnLib::IMappedSignal* mpSignal = nullptr;
    /// Empty if the bytes end before the signal does.
    std::optional<TarnLib::KSignalValue> mValue;

    const std::string& GetName() const { return mpSignal->GetName(); }
    /// The name of a logical value or the characters of an ASCII signal, else the physical value with its unit;
    /// empty where the encoding says nothing of the raw value.
    std::string GetValueText() const;
};

/// The frame's signals in the order that `criteria` asks for.
std::vector<const TarnLib::IMappedSignal*> GetSortedSignals(const TarnLib::IFrameOrPDU& frame,
                                                            KTraceControlSignalSortCriteria criteria);

/// Signal `index` of that order, decoded from the first `byteCount` bytes of `data`. Empty past the last signal.
std::optional<KDecodedSignal> DecodeSignal(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                           KTraceControlSignalSortCriteria criteria, std::span<const std::uint8_t> data,
                                           std::size_t byteCount);

/// A physical value as the trace writes it, in the shortest form that reads back the same, then the unit.
std::string FormatPhysicalValue(double value, const std::string& unit);

/// The data bytes that signal `index` of that order occupies, counted from 0.
std::vector<std::size_t> GetSignalBytes(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                        KTraceControlSignalSortCriteria criteria);

}  // namespace NTraceLineDatabaseUtility
