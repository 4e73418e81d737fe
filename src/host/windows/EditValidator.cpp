#include "host/windows/EditValidator.h"

#include <algorithm>

void KCEditValidator::AddCharRange(char first, char last) {
    for (int offset = 0; offset <= last - first; ++offset) {
        mCharacters += static_cast<char>(first + offset);
    }
}

void KCEditValidator::AddPrefix(std::string_view prefix) {
    mPrefixes.emplace_back(prefix);
}

bool KCEditValidator::Accepts(std::string_view text) const {
    return std::ranges::any_of(mPrefixes, [&](const std::string& prefix) {
        return prefix.starts_with(text) ||
               (text.starts_with(prefix) && text.find_first_not_of(mCharacters, prefix.size()) == std::string::npos);
    });
}
