#include "host/base/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

/// The ranges of a sequence's first two bytes, which rule out overlong forms and surrogates.
struct KUtf8Form {
    unsigned char mFirstMin, mFirstMax, mSecondMin, mSecondMax;
    std::size_t mLength;
};

constexpr std::array<KUtf8Form, 8> kUtf8Forms{{
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

/// Length of the UTF-8 sequence that begins the non-empty `bytes`, or 0 if there is none.
std::size_t GetSequenceLength(std::string_view bytes) {
    const auto within = [&](std::size_t index, unsigned char min, unsigned char max) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        return byte >= min && byte <= max;
    };
    if (within(0, 0x00, 0x7F)) {
        return 1;
    }
    for (const KUtf8Form& form : kUtf8Forms) {
        if (within(0, form.mFirstMin, form.mFirstMax) && bytes.size() >= form.mLength) {
            bool valid = within(1, form.mSecondMin, form.mSecondMax);
            for (std::size_t index = 2; index < form.mLength; ++index) {
                valid = valid && within(index, 0x80, 0xBF);
            }
            return valid ? form.mLength : 0;
        }
    }
    return 0;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::string ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        // What is UTF-8 already goes over in one piece.
        std::size_t valid = 0;
        for (std::size_t length = 0; valid < bytes.size() && (length = GetSequenceLength(bytes.substr(valid))) != 0;) {
            valid += length;
        }
        text += bytes.substr(0, valid);
        bytes.remove_prefix(valid);
        if (!bytes.empty()) {
            const auto latin1 = static_cast<unsigned char>(bytes.front());
            text += static_cast<char>(0xC0 | (latin1 >> 6));
            text += static_cast<char>(0x80 | (latin1 & 0x3F));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}
