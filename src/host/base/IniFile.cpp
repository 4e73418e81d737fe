#include "host/base/IniFile.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "host/base/Text.h"

NPathUtils::KPath gTessaroIniPath;

namespace {

struct KSection {
    std::string mName;
    std::vector<std::string> mLines;
};

std::vector<KSection> ReadSections(const NPathUtils::KPath& file) {
    std::istringstream text{std::string(SkipByteOrderMark(ReadWholeFile(file).value_or("")))};
    std::vector<KSection> sections;
    for (std::string raw; std::getline(text, raw);) {
        const std::string_view line = Trim(raw);
        if (line.starts_with('[')) {
            sections.push_back({std::string(Trim(line.substr(1, line.find(']') - 1))), {}});
        } else if (!line.empty() && !line.starts_with(';') && !sections.empty()) {
            sections.back().mLines.emplace_back(line);
        }
    }
    return sections;
}

}  // namespace

std::vector<std::string> KGetPrivateProfileSectionNamesA(const NPathUtils::KPath& file) {
    std::vector<std::string> names;
    for (KSection& section : ReadSections(file)) {
        names.push_back(std::move(section.mName));
    }
    return names;
}

std::vector<std::string> KGetPrivateProfileSectionA(std::string_view section, const NPathUtils::KPath& file) {
    for (KSection& candidate : ReadSections(file)) {
        if (EqualsIgnoringCase(candidate.mName, section)) {
            return std::move(candidate.mLines);
        }
    }
    return {};
}

std::optional<std::pair<std::string_view, std::string_view>> SplitIniEntry(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
}

std::string KGetPrivateProfileStringA(std::string_view section, std::string_view key, const NPathUtils::KPath& file) {
    for (const std::string_view line : KGetPrivateProfileSectionA(section, file)) {
        if (const auto entry = SplitIniEntry(line); entry && EqualsIgnoringCase(entry->first, key)) {
            return std::string(entry->second);
        }
    }
    return {};
}

int KGetPrivateProfileIntA(std::string_view section, std::string_view key, const NPathUtils::KPath& file) {
    const std::string text = KGetPrivateProfileStringA(section, key, file);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
