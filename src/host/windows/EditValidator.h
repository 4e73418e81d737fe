#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Says what the user may type or paste into an edit: allowed characters, after one of the prefixes or none.
class KCEditValidator {
public:
    void AddCharRange(char first, char last);
    void AddPrefix(std::string_view prefix);

    /// Also true for a prefix that is not complete yet.
    bool Accepts(std::string_view text) const;

private:
    std::string mCharacters;
    std::vector<std::string> mPrefixes{""};
};
