/*
 * Parses a dotted revision in two passes: the first collects the numbers and the second stores
 * those that fit.
 */
#include "lin/channel/LinFileRevision.h"

#include <array>
#include <ranges>
#include <utility>
#include <vector>

#include "host/base/Text.h"

namespace {

std::optional<std::int32_t> ParseSignedNumber(std::string_view text) {
    // Without the second condition, "+-5" would lose its plus and pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return ParseNumber<std::int32_t>(text);
}

}  // namespace

bool ParseLinFileRevision(LinFileRevision& revision, std::string_view text) {
    const std::array fields{&revision.mMajor, &revision.mMinor, &revision.mSub};
    std::vector<std::int32_t> numbers;
    for (const auto part : std::views::split(text, '.')) {
        const auto number = ParseSignedNumber({part.begin(), part.end()});
        // Nothing has been stored yet, so a fourth number leaves the revision untouched.
        if (!number || numbers.size() == fields.size()) {
            return false;
        }
        numbers.push_back(*number);
    }

    bool isValid = !numbers.empty();
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // "2.300.1" stores 2 and 1, leaves the minor version alone and gives false.
        if (std::in_range<std::uint8_t>(numbers[index])) {
            *fields[index] = static_cast<std::uint8_t>(numbers[index]);
        } else {
            isValid = false;
        }
    }
    return isValid;
}
