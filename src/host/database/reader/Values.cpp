#include "host/database/reader/Values.h"

namespace TarnLib::NReader {
namespace {

constexpr unsigned kByteBits = 8;
constexpr unsigned kMaxFrameBits = kLinMaxDataBytes * kByteBits;

// Far beyond any real network, but small enough that sums and products in ns stay clear of overflow.
constexpr double kMaxMilliseconds = 86'400'000;
constexpr double kMinSpeed = 0.001;
constexpr double kMaxSpeed = 1000;
constexpr double kMaxPercent = 1000;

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

}  // namespace

double ReadMilliseconds(KCursor& cursor) {
    return cursor.Quantity("ms", kMaxMilliseconds);
}

double ReadSpeed(KCursor& cursor) {
    const double speed = cursor.Quantity("kbps", kMaxSpeed);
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
    const std::uint64_t mask = ~std::uint64_t{0} >> (kMaxFrameBits - bitLength);
    if (value.mRaw > mask) {
        cursor.Warn(fmt::format("the initial value is cut to the signal's size of {}", bitLength));
        value.mRaw &= mask;
    }
    return value;
}

void MapSignal(const KCursor& cursor, KBusBuilder& builder, ILINFrame& frame, const ILINSignal& signal,
               unsigned bitOffset) {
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
    const auto readRaw = [](KCursor& entry) { return entry.Expect(",").Integer<std::uint64_t>("a raw value"); };
    const auto readLogical = [&](KCursor& entry) {
        encoding.mLogicalValues.push_back({readRaw(entry), ReadOptionalText(entry)});
    };
    const auto readPhysical = [&](KCursor& entry) {
        encoding.mPhysicalRanges.push_back({readRaw(entry), readRaw(entry), entry.Expect(",").Real("a factor"),
                                            entry.Expect(",").Real("an offset"), ReadOptionalText(entry)});
    };
    cursor.Block({
        {"logical_value", readLogical},
        {"physical_value", readPhysical},
        {"bcd_value", [&](KCursor&) { encoding.mDigits = KSignalEncoding::KDigits::kBcd; }},
        {"ascii_value", [&](KCursor&) { encoding.mDigits = KSignalEncoding::KDigits::kAscii; }},
    });
    return encoding;
}

KRead AssignMilliseconds(std::optional<double>& target) {
    return [&target](KCursor& cursor) { target = ReadMilliseconds(cursor.Expect("=")); };
}

KRead AssignPercent(std::optional<double>& target) {
    return [&target](KCursor& cursor) { target = cursor.Expect("=").Quantity("%", kMaxPercent); };
}

}  // namespace TarnLib::NReader
