#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/base/Path.h"

// Each call reads the file anew, unless a KInputFiles holds it. Keys are found without regard to case, as in the host's
// own ini file, and so are sections, except where a caller of KGetPrivateProfileSectionA asks for the exact name; of
// several with one name the first counts. A missing file is an empty one.

/// How a section is found by its name.
enum class KIniNameMatch : std::uint8_t {
    kIgnoringCase,
    kExact,  ///< Byte for byte, for files whose names differing in case are different sections.
};

/// The host's own ini file, set before a module is attached. The module's side files lie in its folder.
extern NPathUtils::KPath gTessaroIniPath;

/// All section names in file order, duplicates included.
std::vector<std::string> KGetPrivateProfileSectionNamesA(const NPathUtils::KPath& file);

/// The section's lines in file order, without empty lines, ";" comment lines and blanks at their edges.
std::vector<std::string> KGetPrivateProfileSectionA(std::string_view section, const NPathUtils::KPath& file,
                                                    KIniNameMatch match);

/// A section line split at its first "=" into key and value, both without blanks at their edges; nothing for a line
/// without one.
std::optional<std::pair<std::string_view, std::string_view>> SplitIniEntry(std::string_view line);

/// Empty for a missing key.
std::string KGetPrivateProfileStringA(std::string_view section, std::string_view key, const NPathUtils::KPath& file);

/// The decimal number that the value begins with; 0 for a missing key or any other value.
int KGetPrivateProfileIntA(std::string_view section, std::string_view key, const NPathUtils::KPath& file);
