#include "host/base/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include <fmt/format.h>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

KReplacingFile::KReplacingFile(const NPathUtils::KPath& target) : mTarget(target.Native()) {
    struct stat existing{};
    const bool exists = ::stat(mTarget.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        mFile = ::open(mTarget.c_str(), O_WRONLY | O_CLOEXEC);
        Expect(mFile >= 0);
        return;
    }
    if (exists) {
        // A symbolic link stays one, and renaming must not get round the file's own write protection.
        mTarget = std::filesystem::canonical(mTarget, mError);
        if (mError || !Expect(::access(mTarget.c_str(), W_OK) == 0)) {
            return;
        }
    }
    const auto draft = mTarget.parent_path() / fmt::format(".lin-{:08x}.tmp", std::random_device{}());
    mFile = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    if (Expect(mFile >= 0)) {
        mDraft = draft;
        if (exists) {
            ::fchmod(mFile, existing.st_mode & ACCESSPERMS);
        }
    }
}

KReplacingFile KReplacingFile::ForStandardOutput() {
    return KReplacingFile(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
}

KReplacingFile::~KReplacingFile() {
    if (mFile >= 0) {
        ::close(mFile);
    }
    if (!mDraft.empty()) {
        ::unlink(mDraft.c_str());
    }
}

bool KReplacingFile::Write(std::string_view bytes) {
    if (mError) {
        return false;
    }
    mBuffer += bytes;
    return mBuffer.size() < kBufferSize || Flush();
}

bool KReplacingFile::Commit() {
    if (!Flush() || !Expect(::close(std::exchange(mFile, -1)) == 0)) {
        return false;
    }
    if (!mDraft.empty() && !Expect(std::rename(mDraft.c_str(), mTarget.c_str()) == 0)) {
        return false;
    }
    mDraft.clear();
    return true;
}

bool KReplacingFile::Flush() {
    for (std::string_view rest = mBuffer; !mError && !rest.empty();) {
        const ssize_t written = ::write(mFile, rest.data(), rest.size());
        if (written >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else {
            Expect(errno == EINTR);
        }
    }
    mBuffer.clear();
    return !mError;
}

bool KReplacingFile::Expect(bool succeeded) {
    if (!succeeded && !mError) {
        mError.assign(errno, std::generic_category());
    }
    return succeeded;
}
