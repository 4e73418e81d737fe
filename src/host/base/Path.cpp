#include "host/base/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <utility>

namespace NPathUtils {

KPath::KPath(std::string text) {
    std::ranges::replace(text, '\\', '/');
    mPath = std::move(text);
}

KPath KPath::GetAbsolute() const {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(mPath, error);
    return error ? *this : KPath(absolute.lexically_normal());
}

}  // namespace NPathUtils

int KGetFileAttributes(const NPathUtils::KPath& path) {
    struct stat status{};
    if (::stat(path.Native().c_str(), &status) != 0) {
        return kInvalidFileAttributes;
    }
    const bool writable = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return (writable ? 0 : kFileAttributeReadOnly) | (S_ISDIR(status.st_mode) ? kFileAttributeDirectory : 0);
}

std::int64_t GetFileModificationTime(const NPathUtils::KPath& path) {
    struct stat status{};
    if (::stat(path.Native().c_str(), &status) != 0) {
        return 0;
    }
    return (std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)).count();
}

namespace {

/// Bytes asked of each read of a file read whole: 16 KiB.
constexpr std::size_t kReadBlockBytes = 16384;

}  // namespace

std::optional<std::string> ReadToEnd(int descriptor) {
    std::string bytes;
    std::array<char, kReadBlockBytes> block{};
    ssize_t count = 0;
    while ((count = ::read(descriptor, block.data(), block.size())) != 0) {
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (static_cast<std::size_t>(count) > kMaxWholeFileBytes - bytes.size()) {
            errno = EFBIG;
            return std::nullopt;
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

std::optional<std::string> ReadWholeFile(const NPathUtils::KPath& path) {
    const int file = ::open(path.Native().c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }
    auto bytes = ReadToEnd(file);
    const int reason = errno;
    ::close(file);
    errno = reason;
    return bytes;
}
