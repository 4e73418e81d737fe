#include "host/trace/TraceCell.h"

#include <charconv>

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

/// Seconds with nine decimals, from ns.
void AppendTime(std::string& text, std::int64_t time) {
    const bool isNegative = time < 0;
    const std::uint64_t magnitude = isNegative ? 0 - static_cast<std::uint64_t>(time) : time;
    fmt::format_to(std::back_inserter(text), "{}{}.{:09}", isNegative ? "-" : "", magnitude / 1'000'000'000,
                   magnitude % 1'000'000'000);
}

}  // namespace

bool KTraceCell::SetUInt32(std::uint32_t value) {
    if (!SetNumber(value)) {
        return false;
    }
    mNumberBase.reset();
    return true;
}

void KTraceCell::SetDisplayText(std::string_view text) {
    mDisplayText = std::string(text);
    mFormatFlags |= NTraceFormat::kDisplayText;
}

std::string KTraceCell::ToString() const {
    if (mDisplayText && HasFormatFlag(NTraceFormat::kDisplayText)) {
        return *mDisplayText;
    }
    KNumberBase base = GetGlobalParametersData().mNumberBase;
    if (HasFormatFlag(NTraceFormat::kNumberBase) && mNumberBase) {
        base = *mNumberBase;
    } else if (HasFormatFlag(NTraceFormat::kPlainNumber)) {
        base = KNumberBase::kDecimal;
    }
    const bool isHex = base == KNumberBase::kHexadecimal;
    std::string text;
    std::visit(
        [&]<typename Value>(const Value& value) {
            if constexpr (std::is_same_v<Value, std::string>) {
                text = value;
            } else if constexpr (std::is_same_v<Value, std::uint32_t>) {
                fmt::format_to(std::back_inserter(text), fmt::runtime(isHex ? "{:X}" : "{}"), value);
            } else if constexpr (std::is_same_v<Value, std::int64_t>) {
                if (HasFormatFlag(NTraceFormat::kTimeFormat)) {
                    AppendTime(text, value);
                } else {
                    fmt::format_to(std::back_inserter(text), "{}", value);
                }
            } else if constexpr (std::is_same_v<Value, double>) {
                fmt::format_to(std::back_inserter(text),
                               fmt::runtime(HasFormatFlag(NTraceFormat::kTimeFormat) ? "{:.9f}" : "{}"), value);
            } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
                AppendByte(text, value, isHex);
            } else if constexpr (std::is_same_v<Value, std::vector<std::uint8_t>>) {
                for (const std::uint8_t byte : value) {
                    if (!text.empty()) {
                        text += ' ';
                    }
                    AppendByte(text, byte, isHex);
                }
            } else if constexpr (std::is_same_v<Value, std::vector<std::int32_t>>) {
                for (const std::int32_t number : value) {
                    if (!text.empty()) {
                        text += ' ';
                    }
                    fmt::format_to(std::back_inserter(text), fmt::runtime(isHex ? "{:X}" : "{}"), number);
                }
            }
        },
        mValue);
    return text;
}
