/*
 * Turns a cell's typed value into the text that the trace draws. AppendTo first settles whether a
 * display text replaces the value, then which number base holds, and last visits the variant,
 * passing numbers, bytes and times to the helpers above it. The helpers append to the caller's
 * string and never clear it, so one string can collect several cells.
 */
#include "host/trace/TraceCell.h"

#include <array>
#include <cctype>
#include <charconv>
#include <concepts>
#include <string_view>

#include <fmt/format.h>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendByte(std::string& text, std::uint8_t byte, bool isHex) {
    if (isHex) {
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0xF];
    } else {
        fmt::format_to(std::back_inserter(text), "{}", byte);
    }
}

/// A whole number in the trace's way: upper-case hex digits, no prefix, no padding.
template <std::integral Number>
void AppendNumber(std::string& text, Number number, bool isHex) {
    // The longest 32-bit number, -2147483648, takes 11 characters, so the conversion can't run out
    // of room. A negative number in hex gets a minus sign before its magnitude: -255 gives -FF.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number, isHex ? 16 : 10).ptr;
    for (const char digit : std::string_view(digits.data(), end)) {
        text += isHex ? static_cast<char>(std::toupper(static_cast<unsigned char>(digit))) : digit;
    }
}

/// A unit of time, and as many decimals as show it to the ns.
struct KTimeUnit {
    std::uint64_t mNanoseconds;
    int mDecimals;
};
/// Indexed by KTraceTimeFormat.
constexpr std::array kTimeUnits{
    KTimeUnit{1'000'000'000, 9},
    KTimeUnit{1'000'000, 6},
};

const KTimeUnit& UnitOf(KTraceTimeFormat format) {
    const auto index = static_cast<std::size_t>(format);
    // A format beyond the table falls back to seconds.
    return index < kTimeUnits.size() ? kTimeUnits[index] : kTimeUnits.front();
}

/// Exact, from ns: a double would lose the last digits of a long measurement.
void AppendTime(std::string& text, std::int64_t time, const KTimeUnit& unit) {
    const bool isNegative = time < 0;
    // Negated as unsigned, because the magnitude of the smallest int64 doesn't fit into an int64.
    const std::uint64_t magnitude = isNegative ? 0 - static_cast<std::uint64_t>(time) : time;
    if (isNegative) {
        text += '-';
    }
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude / unit.mNanoseconds).ptr;
    text.append(digits.data(), end);
    text += '.';
    std::uint64_t fraction = magnitude % unit.mNanoseconds;
    // Filled from the last digit backwards, which keeps the leading zeros. In milliseconds,
    // 1500000007 ns gives 1500 and a remainder of 7, so the text is 1500.000007.
    for (int index = unit.mDecimals - 1; index >= 0; --index) {
        digits[static_cast<std::size_t>(index)] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    text.append(digits.data(), static_cast<std::size_t>(unit.mDecimals));
}

/// From seconds. The factor is exactly 1 for seconds, so that they are printed as they are.
void AppendTime(std::string& text, double time, const KTimeUnit& unit) {
    constexpr double kNanosecondsPerSecond = 1e9;
    const double unitsPerSecond = kNanosecondsPerSecond / static_cast<double>(unit.mNanoseconds);
    fmt::format_to(std::back_inserter(text), "{:.{}f}", time * unitsPerSecond, unit.mDecimals);
}

}  // namespace

bool KTraceCell::SetUInt32(std::uint32_t value) {
    if (!SetNumber(value)) {
        return false;
    }
    // Reached only after a successful write; a refused number leaves the base as it was.
    mNumberBase.reset();
    return true;
}

std::string KTraceCell::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void KTraceCell::AppendTo(std::string& text) const {
    if (mDisplayText && HasFormatFlag(NTraceFormat::kDisplayText)) {
        text += *mDisplayText;
        return;
    }
    KNumberBase base = GetGlobalParametersData().mNumberBase;
    // The cell's own base goes before the plain-number flag, and that before the global base. The
    // flag without a base set falls through to the next check.
    if (HasFormatFlag(NTraceFormat::kNumberBase) && mNumberBase) {
        base = *mNumberBase;
    } else if (HasFormatFlag(NTraceFormat::kPlainNumber)) {
        base = KNumberBase::kDecimal;
    }
    const bool isHex = base == KNumberBase::kHexadecimal;
    // The text may already hold something, so the separators below compare with this length
    // instead of testing for an empty string.
    const std::size_t start = text.size();
    // An empty value matches no branch and adds nothing. Integers of 64 bits and doubles without
    // the time flag are written in decimal, whatever the base.
    std::visit(
        [&]<typename Value>(const Value& value) {
            if constexpr (std::is_same_v<Value, std::string>) {
                text += value;
            } else if constexpr (std::is_same_v<Value, std::uint32_t>) {
                AppendNumber(text, value, isHex);
            } else if constexpr (std::is_same_v<Value, std::int64_t> || std::is_same_v<Value, double>) {
                if (HasFormatFlag(NTraceFormat::kTimeFormat)) {
                    AppendTime(text, value, UnitOf(mTimeFormat));
                } else {
                    fmt::format_to(std::back_inserter(text), "{}", value);
                }
            } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
                AppendByte(text, value, isHex);
            } else if constexpr (std::is_same_v<Value, KTraceBytes>) {
                // Two hex digits and a blank per byte. Decimal bytes may need more, and the string
                // then grows by itself.
                text.reserve(text.size() + value.size() * 3);
                for (const std::uint8_t byte : value) {
                    if (text.size() != start) {
                        text += ' ';
                    }
                    AppendByte(text, byte, isHex);
                }
            } else if constexpr (std::is_same_v<Value, std::vector<std::int32_t>>) {
                for (const std::int32_t number : value) {
                    if (text.size() != start) {
                        text += ' ';
                    }
                    AppendNumber(text, number, isHex);
                }
            }
        },
        mValue);
}
