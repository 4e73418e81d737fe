#include "host/base/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>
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

/// The signals that end a command from outside, and may be held off.
constexpr std::array kHeldSignals{SIGTERM, SIGINT, SIGHUP};

/// Which of them came while held.
std::array<std::atomic<bool>, kHeldSignals.size()> gHeldSignalsCame;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void HoldSignal(int signal) {
    for (std::size_t index = 0; index < kHeldSignals.size(); ++index) {
        if (kHeldSignals[index] == signal) {
            gHeldSignalsCame[index] = true;
        }
    }
}

/// While it lives, the held signals wait, in every thread; they are then sent again, as they came, to be taken as
/// they would have been. A signal's action belongs to the process, so one hold lives at a time.
class KSignalHold {
public:
    KSignalHold() {
        struct sigaction hold{};
        hold.sa_handler = &HoldSignal;
        hold.sa_flags = SA_RESTART;
        sigfillset(&hold.sa_mask);
        for (std::size_t index = 0; index < kHeldSignals.size(); ++index) {
            ::sigaction(kHeldSignals[index], &hold, &mActions[index]);
        }
    }

    ~KSignalHold() {
        for (std::size_t index = 0; index < kHeldSignals.size(); ++index) {
            ::sigaction(kHeldSignals[index], &mActions[index], nullptr);
            if (gHeldSignalsCame[index].exchange(false)) {
                ::kill(::getpid(), kHeldSignals[index]);
            }
        }
    }

    KSignalHold(const KSignalHold&) = delete;
    KSignalHold& operator=(const KSignalHold&) = delete;

private:
    static inline std::mutex sOne;

    std::lock_guard<std::mutex> mOne{sOne};
    std::array<struct sigaction, kHeldSignals.size()> mActions{};
};

/// Makes the names in the file's folder durable. A folder that can't be read, or a file system that can't do it, is
/// taken as it is.
std::error_code SyncFolder(const std::filesystem::path& file) {
    const int folder = ::open((file.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return {};
    }
    const bool isSynced = ::fsync(folder) == 0 || errno == EINVAL;
    const std::error_code error(isSynced ? 0 : errno, std::generic_category());
    ::close(folder);
    return error;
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
    Discard();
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
    if (!Flush()) {
        return false;
    }
    if (!mIsNameless && mDraft.empty()) {
        return Expect(::close(std::exchange(mFile, -1)) == 0);
    }
    // On the disk before it takes the name, so that a power cut can't leave a short file under it.
    if (!Expect(::fsync(mFile) == 0)) {
        return false;
    }
    {
        // Whole in its place, or not there.
        const KSignalHold hold;
        if ((mIsNameless && !NameDraft()) || !Expect(::close(std::exchange(mFile, -1)) == 0) ||
            !Expect(std::rename(mDraft.c_str(), mTarget.c_str()) == 0)) {
            Discard();
            return false;
        }
        mDraft.clear();
    }
    return Fail(SyncFolder(mTarget));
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

void KReplacingFile::Discard() {
    if (mFile >= 0) {
        ::close(std::exchange(mFile, -1));
    }
    if (!mDraft.empty()) {
        ::unlink(mDraft.c_str());
        mDraft.clear();
    }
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
