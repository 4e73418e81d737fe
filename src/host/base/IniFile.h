#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/base/Path.h"

// Each call reads the file anew. Sections and keys are found without regard to case; of several with one name the
// first counts. A missing file is an empty one.

/// The host's own ini file, set before a module is attached. The module's side files lie in its folder.
extern NPathUtils::KPath gTessaroIniPath;

/// All section names in file order, duplicates included.
std::vector<std::string> KGetPrivateProfileSectionNamesA(const NPathUtils::KPath& file);

/// The section's lines in file order, without empty lines, ";" comment lines and blanks at their edges.
std::vector<std::string> KGetPrivateProfileSectionA(std::string_view section, const NPathUtils::KPath& file);

/// A section line split at its first "=" into key and value, both without blanks at their edges; nothing for a line
/// without one.
std::optional<std::pair<std::string_view, std::string_view>> SplitIniEntry(std::string_view line);

/// Empty for a missing key.
std::string KGetPrivateProfileStringA(std::string_view section, std::string_view key, const NPathUtils::KPath& file);

/// The decimal number that the value begins with; 0 for a missing key or any other value.
int KGetPrivateProfileIntA(std::string_view section, std::string_view key, const NPathUtils::KPath& file);
