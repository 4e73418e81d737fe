#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace TarnLib {

class KBusBuilder;

/// What a raw value means.
struct KSignalValue {
    std::uint64_t mRaw = 0;
    std::optional<double> mPhysical;  ///< Only where a physical range or BCD covers the raw value.
    std::string mUnit;
    std::string mText;  ///< The name of a logical value or the characters of an ASCII signal; else empty.
};

struct KSignalEncoding {
    enum class KDigits : std::uint8_t { kBinary, kBcd, kAscii };

    struct KLogicalValue {
        std::uint64_t mRaw = 0;
        std::string mText;
    };

    /// physical = raw * factor + offset, for raw values from the minimum to the maximum.
    struct KPhysicalRange {
        std::uint64_t mMinimum = 0;
        std::uint64_t mMaximum = 0;
        double mFactor = 1;
        double mOffset = 0;
        std::string mUnit;
    };

    KDigits mDigits = KDigits::kBinary;
    std::vector<KLogicalValue> mLogicalValues;
    std::vector<KPhysicalRange> mPhysicalRanges;
};

/// The raw value of a byte array has the array's first byte in its lowest eight bits.
class ILINSignal {
public:
    const std::string& GetName() const { return mName; }

    /// 1 to 64.
    unsigned GetBitLength() const { return mBitLength; }

    bool IsByteArray() const { return mIsByteArray; }
    std::uint64_t GetInitialValue() const { return mInitialValue; }

    KSignalValue Interpret(std::uint64_t raw) const;

private:
    friend KBusBuilder;

    std::string mName;
    unsigned mBitLength = 0;
    bool mIsByteArray = false;
    std::uint64_t mInitialValue = 0;
    const KSignalEncoding* mpEncoding = nullptr;
};

/// A signal at its place in one frame. It takes the bits from its offset upwards in either byte order, bit b being
/// bit b % 8 of byte b / 8; the order only decides whether the first or the last of its bytes counts most.
class IMappedSignal {
public:
    const ILINSignal& GetSignal() const { return *mpSignal; }
    const std::string& GetName() const { return mpSignal->GetName(); }
    unsigned GetBitOffset() const { return mBitOffset; }
    unsigned GetBitLength() const { return mpSignal->GetBitLength(); }

    /// Nothing if `data` ends before the signal does.
    std::optional<std::uint64_t> ReadRaw(std::span<const std::uint8_t> data) const;
    std::optional<KSignalValue> Decode(std::span<const std::uint8_t> data) const;

    /// Leaves all other bits alone. False, with nothing written, if `data` ends before the signal does.
    bool WriteRaw(std::span<std::uint8_t> data, std::uint64_t raw) const;
    bool WriteInitialValue(std::span<std::uint8_t> data) const { return WriteRaw(data, mpSignal->GetInitialValue()); }

private:
    friend KBusBuilder;

    const ILINSignal* mpSignal = nullptr;
    unsigned mBitOffset = 0;
    bool mIsBigEndian = false;
};

}  // namespace TarnLib
