#include "host/database/DatabaseReader.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace TarnLib {

KReadResult ParseDatabase(std::string_view /*text*/, const NPathUtils::KPath& file, const std::string& /*name*/) {
    throw KDatabaseError(fmt::format("{}:1: no reader for this kind of file", file.ToStdString()));
}

KReadResult ReadDatabase(const NPathUtils::KPath& file, const std::string& name) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        const std::string reason = std::generic_category().message(errno);
        throw KDatabaseError(fmt::format("{}: {}", file.ToStdString(), reason));
    }
    return ParseDatabase(*text, file, name);
}

std::string GetDefaultDatabaseName(const NPathUtils::KPath& file) {
    std::string name = file.Native().stem();
    std::ranges::replace(name, ':', '_');
    return name;
}

}  // namespace TarnLib
