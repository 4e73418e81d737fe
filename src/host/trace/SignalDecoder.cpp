#include "host/trace/SignalDecoder.h"

#include <algorithm>

#include <fmt/format.h>

namespace NTraceLineDatabaseUtility {

std::string KDecodedSignal::GetValueText() const {
    if (!mValue) {
        return {};
    }
    if (!mValue->mText.empty()) {
        return mValue->mText;
    }
    return mValue->mPhysical ? FormatPhysicalValue(*mValue->mPhysical, mValue->mUnit) : std::string();
}

std::vector<const TarnLib::IMappedSignal*> GetSortedSignals(const TarnLib::IFrameOrPDU& frame,
                                                            KTraceControlSignalSortCriteria criteria) {
    const auto& mapped = frame.GetMappedSignals();
    std::vector<const TarnLib::IMappedSignal*> signals(mapped.begin(), mapped.end());
    // Stable, so that equal keys keep the database's order.
    if (criteria == KTraceControlSignalSortCriteria::kByStartBit) {
        std::ranges::stable_sort(signals, {}, &TarnLib::IMappedSignal::GetBitOffset);
    } else if (criteria == KTraceControlSignalSortCriteria::kByName) {
        std::ranges::stable_sort(signals, {}, &TarnLib::IMappedSignal::GetName);
    }
    return signals;
}

std::optional<KDecodedSignal> DecodeSignal(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                           KTraceControlSignalSortCriteria criteria, std::span<const std::uint8_t> data,
                                           std::size_t byteCount) {
    const auto signals = GetSortedSignals(frame, criteria);
    if (index >= signals.size()) {
        return std::nullopt;
    }
    const TarnLib::IMappedSignal& signal = *signals[index];
    return KDecodedSignal{&signal, signal.Decode(data.first(std::min(byteCount, data.size())))};
}

std::string FormatPhysicalValue(double value, const std::string& unit) {
    // {fmt} ignores the process locale, which Qt changes.
    std::string text = fmt::format("{}", value);
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

std::vector<std::size_t> GetSignalBytes(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                        KTraceControlSignalSortCriteria criteria) {
    constexpr unsigned kByteBits = 8;
    const auto signals = GetSortedSignals(frame, criteria);
    if (index >= signals.size()) {
        return {};
    }
    const TarnLib::IMappedSignal& signal = *signals[index];
    std::vector<std::size_t> bytes;
    const unsigned last = signal.GetBitOffset() + signal.GetBitLength() - 1;
    for (unsigned byte = signal.GetBitOffset() / kByteBits; byte <= last / kByteBits; ++byte) {
        bytes.push_back(byte);
    }
    return bytes;
}

}  // namespace NTraceLineDatabaseUtility
