#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/Path.h"

/// A file of the source tree, such as "examples/door.ldf".
NPathUtils::KPath SourceFile(std::string_view name);

/// A file of the build tree, such as "bin/linhost".
NPathUtils::KPath BuiltFile(std::string_view name);

/// The file's bytes. A file that can't be read fails the test.
std::string Contents(const NPathUtils::KPath& file);

/// The lines of a text, split at LF, which no line keeps; a CR before it stays. A last line without a line end is a
/// line, and a final line end adds no empty one.
std::vector<std::string> Lines(std::string_view text);

/// A fresh folder that is removed with all that is in it.
class KTempFolder {
public:
    KTempFolder();
    KTempFolder(const KTempFolder&) = delete;
    ~KTempFolder();

    const NPathUtils::KPath& Path() const { return mPath; }
    NPathUtils::KPath File(std::string_view name) const;
    NPathUtils::KPath Write(std::string_view name, std::string_view bytes) const;

    /// The names of the folder's entries, sorted.
    std::vector<std::string> List() const;

private:
    NPathUtils::KPath mPath;
};
