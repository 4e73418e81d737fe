#include "host/log/LogLine.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr std::uint32_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::size_t kLeadingTimeWidth = 14;

/// "000" to "999". A frame's line has a dozen times, so their decimals are written three at a go.
constexpr auto kTriples = [] {
    std::array<std::array<char, 3>, 1000> triples{};
    for (int n = 0; auto& triple : triples) {
        triple = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                  static_cast<char>('0' + n % 10)};
        ++n;
    }
    return triples;
}();

char* PutTriple(char* pText, std::uint32_t number) {
    std::memcpy(pText, kTriples[number].data(), 3);
    return pText + 3;
}

}  // namespace

std::size_t printTimeFast(char* pText, std::int64_t time) {
    char* pEnd = pText;
    auto magnitude = static_cast<std::uint64_t>(time);
    if (time < 0) {
        *pEnd++ = '-';
        magnitude = -magnitude;
    }
    pEnd = std::to_chars(pEnd, pText + kMaxTimeTextLength, magnitude / kNanosecondsPerSecond).ptr;
    *pEnd++ = '.';
    const auto fraction = static_cast<std::uint32_t>(magnitude % kNanosecondsPerSecond);
    pEnd = PutTriple(pEnd, fraction / 1'000'000);
    pEnd = PutTriple(pEnd, fraction / 1000 % 1000);
    pEnd = PutTriple(pEnd, fraction % 1000);
    return static_cast<std::size_t>(pEnd - pText);
}

std::size_t printTimeNew(char* pText, std::int64_t time) {
    std::array<char, kMaxTimeTextLength> digits;
    const std::size_t length = printTimeFast(digits.data(), time);
    const std::size_t width = std::max(length, kLeadingTimeWidth);
    std::copy_n(digits.data(), length, std::fill_n(pText, width - length, ' '));
    pText[width] = ' ';
    return width + 1;
}
