/*
 * Reads single values, signal mappings and encodings from a cursor, with the limits and units that
 * go with them. The small readers check ranges that later steps rely on: ReadInitialValue needs a
 * length that ReadSignalLength accepts, and MapSignal adds an offset and a length. ReadEncoding
 * gathers a whole block, and the Assign functions return readers that fill their target when the
 * entry is met.
 */
#include "host/database/reader/Values.h"

#include "host/base/Saturate.h"

namespace TarnLib::NReader {
namespace {

constexpr unsigned kByteBits = 8;
constexpr unsigned kMaxFrameBits = kLinMaxDataBytes * kByteBits;

// Far beyond any real network, but small enough that sums and products in ns stay clear of overflow.
constexpr double kMaxMilliseconds = 86'400'000;
constexpr double kMinSpeed = 0.001;
constexpr double kMaxSpeed = 1000;
constexpr double kMaxPercent = 1000;

// Packs the bytes with the first one lowest: {1, 2} gives 1 + 2 * 256 = 513. The loop stops at the
// size of a full frame, before the shift could reach the width of raw, and leaves a further comma
// unread.
std::uint64_t ReadBytes(KCursor& list) {
    std::uint64_t raw = 0;
    unsigned shift = 0;
    do {
        raw |= std::uint64_t{list.Integer<std::uint8_t>("a byte")} << shift;
        shift += kByteBits;
    } while (shift < kMaxFrameBits && list.Accept(","));
    return raw;
}

std::string ReadOptionalText(KCursor& cursor) {
    return std::string(cursor.Accept(",") ? cursor.Text("a text in quotes") : "");
}

/// Node capability files often have no comma between an encoding's keyword and its first value.
KCursor& SkipComma(KCursor& cursor) {
    cursor.Accept(",");
    return cursor;
}

/// Generators round the upper limit of a long signal, and give a signed one a negative lower limit.
void ReadPhysicalRange(KCursor& cursor, KSignalEncoding& encoding) {
    const double minimum = SkipComma(cursor).Real("a raw value");
    const double maximum = cursor.Expect(",").Real("a raw value");
    // The braces matter: they fix the order of evaluation, so the cursor reads factor, offset and
    // text as they stand in the file. Parentheses would leave that order open.
    KSignalEncoding::KPhysicalRange range{SaturatingCast<std::uint64_t>(minimum),
                                          SaturatingCast<std::uint64_t>(maximum), cursor.Expect(",").Real("a factor"),
                                          cursor.Expect(",").Real("an offset"), ReadOptionalText(cursor)};
    // A range from -10 to 100 is kept from 0 to 100 with a warning, while -10 to -1 gives the
    // warning and no range.
    if (minimum < 0) {
        cursor.Warn("raw values have no sign, so the part of the range below 0 is skipped");
    }
    if (maximum >= 0) {
        encoding.mPhysicalRanges.push_back(std::move(range));
    }
}

}  // namespace

double ReadMilliseconds(KCursor& cursor) {
    return cursor.Quantity("ms", kMaxMilliseconds);
}

double ReadSpeed(KCursor& cursor) {
    const double speed = cursor.Quantity("kbps", kMaxSpeed);
    // The limit of 0.001 kbit/s is 1 bit/s. A lower speed could become 0 when it is rounded to
    // whole bit/s.
    if (speed < kMinSpeed) {
        cursor.Fail("the speed must be at least 1 bit/s");
    }
    return speed;
}

unsigned ReadFrameLength(KCursor& cursor) {
    return cursor.Integer<unsigned>("a frame length", 1, kLinMaxDataBytes);
}

unsigned ReadSignalLength(KCursor& cursor) {
    return cursor.Integer<unsigned>("a signal size", 1, kMaxFrameBits);
}

// The 16-bit type caps the offset at 65535, so the sum in MapSignal can't overflow.
unsigned ReadSignalOffset(KCursor& cursor) {
    return cursor.Integer<std::uint16_t>("a signal offset");
}

KInitialValue ReadInitialValue(KCursor& cursor, unsigned bitLength) {
    KInitialValue value{.mIsByteArray = cursor.IsAt(KToken::KKind::kBlock)};
    if (value.mIsByteArray) {
        cursor.List([&](KCursor& list) { value.mRaw = ReadBytes(list); });
    } else {
        value.mRaw = cursor.Integer<std::uint64_t>("an initial value");
    }
    // A mask of bitLength ones: 8 bits give 255, and an initial value of 300 is cut to 44. The
    // length must be from 1 to kMaxFrameBits, as 0 would shift by all 64 bits, which is undefined.
    const std::uint64_t mask = ~std::uint64_t{0} >> (kMaxFrameBits - bitLength);
    if (value.mRaw > mask) {
        cursor.Warn(fmt::format("the initial value is cut to the signal's size of {}", bitLength));
        value.mRaw &= mask;
    }
    return value;
}

void MapSignal(const KCursor& cursor, KBusBuilder& builder, ILINFrame& frame, const ILINSignal& signal,
               unsigned bitOffset) {
    // The first bit after the signal. Offset 12 and length 8 give 20, which is too much for a
    // 2-byte frame of 16 bits; the message then names the last bits, 19 and 15.
    const unsigned end = bitOffset + signal.GetBitLength();
    const unsigned frameBits = frame.GetLength() * kByteBits;
    if (end > frameBits) {
        cursor.Fail(fmt::format("signal '{}' reaches bit {}, but frame '{}' ends at bit {}", signal.GetName(), end - 1,
                                frame.GetName(), frameBits - 1));
    }
    builder.MapSignal(frame, signal, bitOffset);
}

KSignalEncoding ReadEncoding(KCursor& cursor) {
    KSignalEncoding encoding;
    const auto readLogical = [&](KCursor& entry) {
        encoding.mLogicalValues.push_back(
            {SkipComma(entry).Integer<std::uint64_t>("a raw value"), ReadOptionalText(entry)});
    };
    // Logical values and physical ranges add up, while bcd_value and ascii_value set the same
    // field, so the later one wins.
    cursor.Block({
        {"logical_value", readLogical},
        {"physical_value", [&](KCursor& entry) { ReadPhysicalRange(entry, encoding); }},
        {"bcd_value", [&](KCursor&) { encoding.mDigits = KSignalEncoding::KDigits::kBcd; }},
        {"ascii_value", [&](KCursor&) { encoding.mDigits = KSignalEncoding::KDigits::kAscii; }},
    });
    return encoding;
}

// The returned reader holds a reference, so the target must outlive it. If the entry is absent,
// the target stays as it was.
KRead AssignMilliseconds(std::optional<double>& target) {
    return [&target](KCursor& cursor) { target = ReadMilliseconds(cursor.Expect("=")); };
}

KRead AssignPercent(std::optional<double>& target) {
    return [&target](KCursor& cursor) { target = cursor.Expect("=").Quantity("%", kMaxPercent); };
}

}  // namespace TarnLib::NReader
