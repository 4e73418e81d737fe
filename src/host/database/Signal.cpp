/*
 * Moves signal values between a frame's data bytes and raw integers, and gives raw integers a
 * meaning. ReadRaw and WriteRaw both split a signal into per-byte pieces through ForEachPiece, so
 * they agree on the bit layout. Decode reads a raw value and passes it to Interpret, which applies
 * the signal's encoding.
 */
#include "host/database/Signal.h"

#include <algorithm>
#include <string_view>

namespace TarnLib {
namespace {

constexpr unsigned kByteBits = 8;

/// The bits that a signal has in one data byte.
struct KPiece {
    std::size_t mByte;
    unsigned mShiftInByte;
    unsigned mShiftInValue;
    unsigned mMask;  ///< Before either shift.
};

// Offset 6 and length 10 give two pieces: 2 bits at shift 6 of byte 0, then all 8 bits of byte 1.
// Little-endian, they land at value shifts 0 and 2; big-endian at 8 and 0, as the first byte then
// holds the upper bits.
template <typename Visitor>
void ForEachPiece(unsigned offset, unsigned length, bool isBigEndian, Visitor visit) {
    for (unsigned done = 0; done < length;) {
        const unsigned position = offset + done;
        const unsigned width = std::min(kByteBits - position % kByteBits, length - done);
        visit(KPiece{position / kByteBits, position % kByteBits, isBigEndian ? length - done - width : done,
                     (1U << width) - 1});
        done += width;
    }
}

bool Reaches(std::span<const std::uint8_t> data, const IMappedSignal& signal) {
    // Offset 6 and length 10 need 16 bits, so two bytes suffice and one doesn't.
    return signal.GetBitOffset() + signal.GetBitLength() <= data.size() * kByteBits;
}

/// Most significant first, which for an array is the order on the bus.
std::string ToBytes(const ILINSignal& signal, std::uint64_t raw) {
    std::string bytes;
    // Collects the lowest byte first: a 16-bit raw 0x1234 gives 0x34, 0x12. A scalar is then
    // reversed to 0x12, 0x34, while an array keeps the order.
    for (unsigned shift = 0; shift < signal.GetBitLength(); shift += kByteBits) {
        bytes += static_cast<char>(raw >> shift);
    }
    if (!signal.IsByteArray()) {
        std::ranges::reverse(bytes);
    }
    return bytes;
}

/// Two digits a byte; nothing if one of them is above 9.
std::optional<double> ReadBcd(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const char byte : bytes) {
        const unsigned tens = static_cast<std::uint8_t>(byte) / 16U;
        const unsigned ones = static_cast<std::uint8_t>(byte) % 16U;
        if (tens > 9 || ones > 9) {
            return std::nullopt;
        }
        // Bytes 0x12, 0x34 give 12 and then 1234.
        number = (number * 10 + tens) * 10 + ones;
    }
    return static_cast<double>(number);
}

/// Ends at the first NUL, and shows what can't be printed as dots.
std::string ReadAscii(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    std::ranges::replace_if(text, [](unsigned char character) { return character < ' ' || character > '~'; }, '.');
    return text;
}

}  // namespace

KSignalValue ILINSignal::Interpret(std::uint64_t raw) const {
    KSignalValue value;
    value.mRaw = raw;
    if (mpEncoding == nullptr) {
        return value;
    }
    // The steps below run in order and later ones overwrite: a logical value replaces ASCII text,
    // and a physical range replaces a BCD number. A raw value that matches both a logical value
    // and a range gets text and number.
    if (mpEncoding->mDigits == KSignalEncoding::KDigits::kBcd) {
        value.mPhysical = ReadBcd(ToBytes(*this, raw));
    } else if (mpEncoding->mDigits == KSignalEncoding::KDigits::kAscii) {
        value.mText = ReadAscii(ToBytes(*this, raw));
    }

    const auto& logicalValues = mpEncoding->mLogicalValues;
    const auto logical = std::ranges::find(logicalValues, raw, &KSignalEncoding::KLogicalValue::mRaw);
    if (logical != logicalValues.end()) {
        value.mText = logical->mText;
    }

    const auto& ranges = mpEncoding->mPhysicalRanges;
    const auto range =
        std::ranges::find_if(ranges, [raw](const auto& each) { return raw >= each.mMinimum && raw <= each.mMaximum; });
    if (range != ranges.end()) {
        // Raw 100 with factor 0.5 and offset -40 gives 10. Where ranges overlap, the first one
        // listed decides.
        value.mPhysical = static_cast<double>(raw) * range->mFactor + range->mOffset;
        value.mUnit = range->mUnit;
    }
    return value;
}

std::optional<std::uint64_t> IMappedSignal::ReadRaw(std::span<const std::uint8_t> data) const {
    if (!Reaches(data, *this)) {
        return std::nullopt;
    }
    std::uint64_t raw = 0;
    ForEachPiece(mBitOffset, GetBitLength(), mIsBigEndian, [&](const KPiece& piece) {
        // The byte is widened to 64 bits first, because a piece may be shifted beyond bit 31.
        raw |= ((std::uint64_t{data[piece.mByte]} >> piece.mShiftInByte) & piece.mMask) << piece.mShiftInValue;
    });
    return raw;
}

std::optional<KSignalValue> IMappedSignal::Decode(std::span<const std::uint8_t> data) const {
    const auto raw = ReadRaw(data);
    return raw ? std::optional(mpSignal->Interpret(*raw)) : std::nullopt;
}

bool IMappedSignal::WriteRaw(std::span<std::uint8_t> data, std::uint64_t raw) const {
    // Checked before the first write, so a signal that doesn't fit leaves the data untouched.
    if (!Reaches(data, *this)) {
        return false;
    }
    ForEachPiece(mBitOffset, GetBitLength(), mIsBigEndian, [&](const KPiece& piece) {
        // Bits of the byte outside this piece are kept, so neighbouring signals survive. Bits of
        // `raw` above the signal's length are masked away without notice.
        const std::uint64_t others = data[piece.mByte] & ~(piece.mMask << piece.mShiftInByte);
        const std::uint64_t own = ((raw >> piece.mShiftInValue) & piece.mMask) << piece.mShiftInByte;
        data[piece.mByte] = static_cast<std::uint8_t>(others | own);
    });
    return true;
}

}  // namespace TarnLib
