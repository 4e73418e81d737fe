#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "host/database/Frame.h"
#include "host/trace/TraceLine.h"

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

/// Signals of a frame in some order. The eight bytes of a LIN frame hold 64 signals at most, so that these stay
/// on the stack; the signals of a larger PDU go to the heap.
using KSignalOrder = boost::container::small_vector<const TarnLib::IMappedSignal*, 64>;

/// The frame's signals in the order that `criteria` asks for; equal keys keep the database's order.
KSignalOrder GetSortedSignals(const TarnLib::IFrameOrPDU& frame, KTraceControlSignalSortCriteria criteria);

/// Signal `index` of that order, or null past the last signal.
const TarnLib::IMappedSignal* FindSortedSignal(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                               KTraceControlSignalSortCriteria criteria);

/// Signal `index` of that order, decoded from the first `byteCount` bytes of `data`. Empty past the last signal.
std::optional<KDecodedSignal> DecodeSignal(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                           KTraceControlSignalSortCriteria criteria, std::span<const std::uint8_t> data,
                                           std::size_t byteCount);

/// A physical value to fifteen significant digits at most, then the unit.
std::string FormatPhysicalValue(double value, const std::string& unit);

/// Fills a cell of the sub-line of signal `info.mSublineIdentifier[0]` in the order of `info.mSortCriteria`: its name,
/// its value text (or, without one, its raw value) or its raw value. 0, with the cell untouched, for a signal or column
/// that isn't there.
int GetSubline(const KTraceControlSublineInformation& info, KTraceSublineColumn column, KTraceViewLineItem& item,
               const TarnLib::IFrameOrPDU& frame, std::span<const std::uint8_t> data, std::size_t byteCount);

/// Adds the bits of the signal of each requested sub-line that lies within the first `byteCount` bytes.
/// 1 if it added any.
int GetDataHighlightingInformation(const std::vector<KTraceSublineIdentifier>& sublines,
                                   KTraceControlSignalSortCriteria criteria, const TarnLib::IFrameOrPDU& frame,
                                   std::size_t byteCount, KTraceDataHighlighting& highlighting);

}  // namespace NTraceLineDatabaseUtility
