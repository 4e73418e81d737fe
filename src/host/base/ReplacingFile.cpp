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

std::filesystem::path MakeDraftName(const std::filesystem::path& target) {
    return target.parent_path() / fmt::format(".lin-{:08x}.tmp", std::random_device{}());
}

/// The one path that leads to a file without a name.
std::string GetDescriptorPath(int file) {
    return fmt::format("/proc/self/fd/{}", file);
}

/// A file in the target's folder that goes with the process unless it is given a name. -1 where that can't be had.
int OpenNameless(const std::filesystem::path& target) {
    const int file = ::open((target.parent_path() / ".").c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, DEFFILEMODE);
    if (file >= 0 && ::access(GetDescriptorPath(file).c_str(), F_OK) != 0) {
        ::close(file);
        return -1;
    }
    return file;
}

/// Where the links of `path` lead, as the kernel follows them to create a file: there may be no file there yet.
std::filesystem::path FollowLinks(std::filesystem::path path, std::error_code& error) {
    // As many as the kernel follows.
    constexpr int kMostLinks = 40;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code unknown;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, unknown))) {
            return path;
        }
        // A relative link starts from its own folder; an absolute one replaces the path.
        path = path.parent_path() / std::filesystem::read_symlink(path, error);
        if (error) {
            return path;
        }
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

/// The innermost listener of this thread, or null.
thread_local KWriteErrorListener* tpListener = nullptr;

}  // namespace

KWriteErrorListener::KWriteErrorListener(std::function<void(std::error_code)> listener)
    : mListener(std::move(listener)), mpOuter(std::exchange(tpListener, this)) {}

KWriteErrorListener::~KWriteErrorListener() {
    tpListener = mpOuter;
}

void KWriteErrorListener::Tell(std::error_code error) {
    if (tpListener != nullptr) {
        tpListener->mListener(error);
    }
}

KReplacingFile::KReplacingFile(const NPathUtils::KPath& target) {
    // A link stays one, and the file that it leads to is written, as a shell's redirection writes it.
    std::error_code error;
    mTarget = FollowLinks(target.Native(), error);
    if (!Fail(error)) {
        return;
    }
    struct stat existing{};
    const bool exists = ::stat(mTarget.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        mFile = ::open(mTarget.c_str(), O_WRONLY | O_CLOEXEC);
        Expect(mFile >= 0);
        return;
    }
    // Renaming must not get round the file's own write protection.
    if (exists && !Expect(::access(mTarget.c_str(), W_OK) == 0)) {
        return;
    }
    OpenDraft();
    if (exists && !mError) {
        ::fchmod(mFile, existing.st_mode & ACCESSPERMS);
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
    if (mBuffer.size() + bytes.size() < kBufferSize) {
        mBuffer += bytes;
        return true;
    }
    // A large piece, such as a whole test module, goes out as it stands.
    return Flush() && WriteOut(bytes);
}

bool KReplacingFile::Commit() {
    if (!Flush() || (mIsNameless && !NameDraft()) || !Expect(::close(std::exchange(mFile, -1)) == 0)) {
        return false;
    }
    if (!mDraft.empty() && !Expect(std::rename(mDraft.c_str(), mTarget.c_str()) == 0)) {
        return false;
    }
    mDraft.clear();
    return true;
}

void KReplacingFile::OpenDraft() {
    mFile = OpenNameless(mTarget);
    mIsNameless = mFile >= 0;
    if (!mIsNameless) {
        const auto draft = MakeDraftName(mTarget);
        mFile = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
        if (Expect(mFile >= 0)) {
            mDraft = draft;
        }
    }
}

// A link can't replace a file, so the draft still needs a name of its own for a moment.
bool KReplacingFile::NameDraft() {
    const auto draft = MakeDraftName(mTarget);
    const std::string source = GetDescriptorPath(mFile);
    if (Expect(::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, draft.c_str(), AT_SYMLINK_FOLLOW) == 0)) {
        mDraft = draft;
    }
    return !mError;
}

bool KReplacingFile::Flush() {
    const bool isWritten = WriteOut(mBuffer);
    mBuffer.clear();
    return isWritten;
}

bool KReplacingFile::WriteOut(std::string_view bytes) {
    for (std::string_view rest = bytes; !mError && !rest.empty();) {
        const ssize_t written = ::write(mFile, rest.data(), rest.size());
        if (written >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else {
            Expect(errno == EINTR);
        }
    }
    return !mError;
}

bool KReplacingFile::Expect(bool succeeded) {
    if (!succeeded) {
        Fail(std::error_code(errno, std::generic_category()));
    }
    return succeeded;
}

bool KReplacingFile::Fail(std::error_code error) {
    if (error && !mError) {
        mError = error;
        KWriteErrorListener::Tell(mError);
    }
    return !error;
}
