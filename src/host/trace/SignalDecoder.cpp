/*
 * Turns the signals of a frame into the names, values and highlighted bit ranges that a trace line
 * shows. The first number of a subline identifier is an index into the signals in the chosen sort
 * order, so names, values and highlighting have to use the same criteria, or the index picks
 * another signal. For a value, GetSubline has the signal found and decoded and then writes the
 * cell; the highlighting sorts once and needs only bit positions.
 */
#include "host/trace/SignalDecoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

#include <fmt/format.h>

namespace NTraceLineDatabaseUtility {
namespace {

constexpr unsigned kByteBits = 8;

/// The array's first byte first: the order on the bus.
KTraceBytes ArrayBytes(const TarnLib::ILINSignal& signal, std::uint64_t raw) {
    KTraceBytes bytes;
    // A last partial byte counts too: 12 bits take the shifts 0 and 8, so 0xABC gives the bytes BC
    // and 0A.
    for (unsigned shift = 0; shift < signal.GetBitLength(); shift += kByteBits) {
        bytes.push_back(static_cast<std::uint8_t>(raw >> shift));
    }
    return bytes;
}

void WriteRaw(KTraceCell& cell, const TarnLib::ILINSignal& signal, std::uint64_t raw) {
    if (signal.IsByteArray()) {
        const KTraceBytes bytes = ArrayBytes(signal, raw);
        cell.SetByteArray({bytes.data(), bytes.size()});
    } else if (raw <= UINT32_MAX) {
        cell.SetUInt32(static_cast<std::uint32_t>(raw));
    } else {
        // Too large for the 32-bit number of a cell, so it becomes text: 2 to the power of 32
        // shows as 0x100000000.
        cell.SetText(fmt::format("0x{:X}", raw));
    }
}

/// Stable, by insertion: the stable_sort of libstdc++ 12 calls a deprecated function, which clang refuses.
template <typename Projection>
void StableSortBy(KSignalOrder& signals, Projection key) {
    for (auto next = signals.begin(); next != signals.end(); ++next) {
        // Everything before `next` is already in order. The element moves behind those with an
        // equal key, so ties keep the frame's order: of the keys 8, 0, 8 the result is 0, 8, 8
        // with the first 8 still ahead of the second.
        std::rotate(std::ranges::upper_bound(signals.begin(), next, std::invoke(key, *next), {}, key), next, next + 1);
    }
}

std::optional<std::size_t> IndexOf(const KTraceSublineIdentifier& identifier) {
    // A negative number would turn into a huge index in the cast below, so it is refused here.
    if (identifier.empty() || identifier.front() < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(identifier.front());
}

}  // namespace

std::string KDecodedSignal::GetValueText() const {
    if (!mValue) {
        return {};
    }
    // A text that came with the value wins over the physical number. With neither, the result is
    // empty, and GetSubline falls back to the raw value.
    if (!mValue->mText.empty()) {
        return mValue->mText;
    }
    return mValue->mPhysical ? FormatPhysicalValue(*mValue->mPhysical, mValue->mUnit) : std::string();
}

KSignalOrder GetSortedSignals(const TarnLib::IFrameOrPDU& frame, KTraceControlSignalSortCriteria criteria) {
    const auto& mapped = frame.GetMappedSignals();
    KSignalOrder signals(mapped.begin(), mapped.end());
    if (criteria == KTraceControlSignalSortCriteria::kByPosition) {
        StableSortBy(signals, &TarnLib::IMappedSignal::GetBitOffset);
    } else if (criteria == KTraceControlSignalSortCriteria::kByName) {
        StableSortBy(signals, &TarnLib::IMappedSignal::GetName);
    }
    return signals;
}

const TarnLib::IMappedSignal* FindSortedSignal(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                               KTraceControlSignalSortCriteria criteria) {
    // Without sorting, the index is the frame's own, so there is no need to build a list.
    if (criteria == KTraceControlSignalSortCriteria::kUnsorted) {
        return frame.GetMappedSignals().At(index);
    }
    const auto signals = GetSortedSignals(frame, criteria);
    return index < signals.size() ? signals[index] : nullptr;
}

std::optional<KDecodedSignal> DecodeSignal(const TarnLib::IFrameOrPDU& frame, std::size_t index,
                                           KTraceControlSignalSortCriteria criteria, std::span<const std::uint8_t> data,
                                           std::size_t byteCount) {
    const TarnLib::IMappedSignal* pSignal = FindSortedSignal(frame, index, criteria);
    if (pSignal == nullptr) {
        return std::nullopt;
    }
    // The span must not be asked for more than it holds: with a byte count of 8 and 4 bytes of
    // data, 4 are decoded. A signal that gives no value is still returned, with mValue empty, so
    // callers have to test both levels.
    return KDecodedSignal{pSignal, pSignal->Decode(data.first(std::min(byteCount, data.size())))};
}

std::string FormatPhysicalValue(double value, const std::string& unit) {
    // Fifteen digits are all that a double holds for sure: the rest is the noise of raw * factor + offset, as in
    // 0.07500000000000001 for 3 * 0.025. to_chars writes as printf's %.15g does in the C locale, whatever locale the
    // process has (Qt changes it).
    constexpr int kSignificantDigits = 15;
    // The longest result has a sign, 15 digits, a point and an exponent such as e-308, 22
    // characters in all, so the conversion can't run out of room.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general,
                                   kSignificantDigits)
                         .ptr;
    std::string text(digits.data(), end);
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

// Gives 1 when the cell has been filled; with 0 the cell is left as it was.
int GetSubline(const KTraceControlSublineInformation& info, KTraceSublineColumn column, KTraceViewLineItem& item,
               const TarnLib::IFrameOrPDU& frame, std::span<const std::uint8_t> data, std::size_t byteCount) {
    const auto index = IndexOf(info.mSublineIdentifier);
    if (!index) {
        return 0;
    }
    switch (column) {
        case KTraceSublineColumn::kName:
            // The name needs no decoding.
            if (const TarnLib::IMappedSignal* pSignal = FindSortedSignal(frame, *index, info.mSortCriteria)) {
                item.mCell.SetText(pSignal->GetName());
                return 1;
            }
            return 0;
        case KTraceSublineColumn::kValue:
        case KTraceSublineColumn::kRawValue:
            break;
        default:
            return 0;
    }
    const auto decoded = DecodeSignal(frame, *index, info.mSortCriteria, data, byteCount);
    if (!decoded) {
        return 0;
    }
    if (column == KTraceSublineColumn::kValue) {
        if (std::string text = decoded->GetValueText(); !text.empty()) {
            item.mCell.SetText(std::move(text));
            return 1;
        }
    }
    // The raw value, also in place of a value text that the encoding doesn't give.
    if (!decoded->mValue) {
        return 0;
    }
    WriteRaw(item.mCell, decoded->mpSignal->GetSignal(), decoded->mValue->mRaw);
    return 1;
}

int GetDataHighlightingInformation(const std::vector<KTraceSublineIdentifier>& sublines,
                                   KTraceControlSignalSortCriteria criteria, const TarnLib::IFrameOrPDU& frame,
                                   std::size_t byteCount, KTraceDataHighlighting& highlighting) {
    // Sorted once for all sublines, where a FindSortedSignal for each would sort again every time.
    const auto signals = GetSortedSignals(frame, criteria);
    int added = 0;
    for (const KTraceSublineIdentifier& identifier : sublines) {
        const auto index = IndexOf(identifier);
        if (!index || *index >= signals.size()) {
            continue;
        }
        const TarnLib::IMappedSignal& signal = *signals[*index];
        // A signal is marked only if all its bits lie in the bytes present: offset 12 and length 8
        // need 20 bits, so 2 bytes leave it out and 3 bytes let it in.
        if (signal.GetBitOffset() + signal.GetBitLength() <= byteCount * kByteBits) {
            highlighting.push_back({signal.GetBitOffset(), signal.GetBitLength()});
            // A flag rather than a count: it stays 1 however many ranges are added.
            added = 1;
        }
    }
    return added;
}

}  // namespace NTraceLineDatabaseUtility
