#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers that never follow the process locale.

constexpr std::string_view Trim(std::string_view text, std::string_view blanks = " \t\r\n") {
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

/// The number that makes up the whole of `text`; nothing if anything else is there or if T can't hold it.
template <std::integral T>
std::optional<T> ParseNumber(std::string_view text, int base = 10) {
    T value{};
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && pEnd == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && pEnd == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The lines of the text, each without its LF or CR LF. A last line that has no LF counts too; an empty text has none.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Keeps well-formed UTF-8 sequences and takes every other byte as Latin-1.
std::string ToUtf8(std::string_view bytes);

constexpr std::string_view SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}
