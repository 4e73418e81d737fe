#include "host/base/IniFile.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "host/base/InputFiles.h"
#include "host/base/Text.h"

NPathUtils::KPath gTessaroIniPath;

namespace {

/// Goes through the file in order: `onSection(name)` at each section's head, and `onEntry(line)` for each line of a
/// section that is neither blank nor a comment. Either of them stops the walk by returning false.
template <typename OnSection, typename OnEntry>
void Walk(const NPathUtils::KPath& file, OnSection onSection, OnEntry onEntry) {
    const std::string whole = ReadInputFile(file).value_or("");
    std::string_view text = SkipByteOrderMark(whole);
    bool isInSection = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.starts_with('[')) {
            isInSection = true;
            if (!onSection(Trim(line.substr(1, line.find(']') - 1)))) {
                return;
            }
        } else if (isInSection && !line.empty() && !line.starts_with(';') && !onEntry(line)) {
            return;
        }
    }
}

/// Walks the entries of the first section of that name.
template <typename OnEntry>
void WalkSection(std::string_view section, const NPathUtils::KPath& file, KIniNameMatch match, OnEntry onEntry) {
    bool isFound = false;
    Walk(
        file,
        [&](std::string_view name) {
            const bool isMatch = match == KIniNameMatch::kExact ? name == section : EqualsIgnoringCase(name, section);
            // The section has ended at the next one's head.
            return !std::exchange(isFound, isMatch);
        },
        [&](std::string_view line) { return !isFound || onEntry(line); });
}

}  // namespace

std::vector<std::string> KGetPrivateProfileSectionNamesA(const NPathUtils::KPath& file) {
    std::vector<std::string> names;
    Walk(
        file,
        [&](std::string_view name) {
            names.emplace_back(name);
            return true;
        },
        [](std::string_view) { return true; });
    return names;
}

std::vector<std::string> KGetPrivateProfileSectionA(std::string_view section, const NPathUtils::KPath& file,
                                                    KIniNameMatch match) {
    std::vector<std::string> lines;
    WalkSection(section, file, match, [&](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

std::optional<std::pair<std::string_view, std::string_view>> SplitIniEntry(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
}

std::string KGetPrivateProfileStringA(std::string_view section, std::string_view key, const NPathUtils::KPath& file) {
    std::string value;
    WalkSection(section, file, KIniNameMatch::kIgnoringCase, [&](std::string_view line) {
        const auto entry = SplitIniEntry(line);
        if (!entry || !EqualsIgnoringCase(entry->first, key)) {
            return true;
        }
        value = entry->second;
        return false;
    });
    return value;
}

int KGetPrivateProfileIntA(std::string_view section, std::string_view key, const NPathUtils::KPath& file) {
    const std::string text = KGetPrivateProfileStringA(section, key, file);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
