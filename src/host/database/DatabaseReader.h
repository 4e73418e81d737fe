#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/database/Bus.h"

namespace TarnLib {

/// what() reads "FILE:LINE: what is wrong", without the line where the file can't be read at all.
class KDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KReadResult {
    std::unique_ptr<const ILINBus> mpBus;
    std::vector<std::string> mWarnings;  ///< Each reads "FILE:LINE: what was skipped or is doubtful".
};

/// Reads an LDF or a node capability file; the first word of the text tells which. `file` is only for messages and
/// for IDBNetwork::GetFile. Throws KDatabaseError.
KReadResult ParseDatabase(std::string_view text, const NPathUtils::KPath& file, const std::string& name);

/// The same for a file on disk, which every call reads anew.
KReadResult ReadDatabase(const NPathUtils::KPath& file, const std::string& name);

/// The file's name without folder and extension. Colons separate qualified names, so they become underscores.
std::string GetDefaultDatabaseName(const NPathUtils::KPath& file);

}  // namespace TarnLib
