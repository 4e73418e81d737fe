#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace NPathUtils {

/// A file name. Configurations travel between systems, so a backslash separates folders just as a slash does.
class KPath {
public:
    KPath() = default;
    explicit KPath(std::string text);

    bool IsEmpty() const { return mPath.empty(); }
    const std::string& ToStdString() const { return mPath.native(); }
    const std::filesystem::path& Native() const { return mPath; }

    /// Empty for a bare file name.
    KPath GetFolder() const { return KPath(mPath.parent_path()); }
    std::string GetFileName() const { return mPath.filename(); }

    /// Resolved against the working folder, without "." and ".." steps. An empty path stays empty.
    KPath GetAbsolute() const;

    /// An absolute `name` replaces the folder.
    friend KPath operator/(const KPath& folder, const KPath& name) { return KPath(folder.mPath / name.mPath); }

    /// Equal but for "." and ".." steps; the file system is not asked.
    friend bool operator==(const KPath& left, const KPath& right) {
        return left.mPath.lexically_normal() == right.mPath.lexically_normal();
    }

private:
    std::filesystem::path mPath;
};

}  // namespace NPathUtils

inline constexpr int kInvalidFileAttributes = -1;
inline constexpr int kFileAttributeReadOnly = 0x01;
inline constexpr int kFileAttributeDirectory = 0x10;

/// kInvalidFileAttributes for a missing file. Read-only is taken from the mode bits, so it holds for root too.
int KGetFileAttributes(const NPathUtils::KPath& path);

/// Time of the last change in ns since 1970, or 0 if it can't be read.
std::int64_t GetFileModificationTime(const NPathUtils::KPath& path);

/// The most bytes that a file read whole may hold: far more than any description, settings or configuration file, and
/// little enough to keep in memory. 64 MiB.
inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{64} << 20;

/// The file's bytes; nothing if it can't be read, with the reason in errno: EFBIG for one of more than
/// kMaxWholeFileBytes, or for a stream that doesn't end before them.
std::optional<std::string> ReadWholeFile(const NPathUtils::KPath& path);

/// What is left to read from an open file, as ReadWholeFile reads it. The descriptor stays open.
std::optional<std::string> ReadToEnd(int descriptor);
