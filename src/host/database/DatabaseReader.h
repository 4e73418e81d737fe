#pragma once

#include <functional>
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
    std::shared_ptr<const ILINBus> mpBus;  ///< Never null; several loads may share it.
    std::vector<std::string> mWarnings;    ///< Each reads "FILE:LINE: what was skipped or is doubtful".
};

/// Reads an LDF or a node capability file; the first word of the text tells which. `file` is only for messages and
/// for IDBNetwork::GetFile. Throws KDatabaseError.
KReadResult ParseDatabase(std::string_view text, const NPathUtils::KPath& file, const std::string& name);

/// The same for a file on disk, which every call reads anew.
KReadResult ReadDatabase(const NPathUtils::KPath& file, const std::string& name);

/// What every load of a database reads its file through. A host that attaches the same files again and again can
/// install one that keeps what it read, and hand the same network to several loads.
using KDatabaseFileReader = std::function<KReadResult(const NPathUtils::KPath& file, const std::string& name)>;

/// Null restores ReadDatabase.
void SetDatabaseFileReader(KDatabaseFileReader reader);

/// Reads through the reader that is installed. Throws KDatabaseError.
KReadResult ReadDatabaseFile(const NPathUtils::KPath& file, const std::string& name);

/// The file's name without folder and extension. Colons separate qualified names, so they become underscores.
std::string GetDefaultDatabaseName(const NPathUtils::KPath& file);

}  // namespace TarnLib
