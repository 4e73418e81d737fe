#include "host/base/InputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "host/base/Check.h"

using NPathUtils::KPath;

namespace {

struct KInput {
    std::string mName;
    KPath mPath;  ///< Absolute for a file that is held; empty for one that is streamed, such as a log.
    dev_t mDevice;
    ino_t mInode;
    bool mIsRegular;
};

struct KHeldFile {
    std::optional<std::string> mBytes;
    int mReason;  ///< errno where the bytes are missing.
};

struct KJobInputs {
    std::mutex mMutex;
    std::vector<KInput> mInputs;
    std::map<std::string, KHeldFile> mHeld;  ///< By absolute path.
};

std::unique_ptr<KJobInputs> gpJobInputs;

void Note(KJobInputs& job, std::string name, KPath path, int descriptor) {
    struct stat status{};
    if (::fstat(descriptor, &status) == 0) {
        job.mInputs.push_back(
            {std::move(name), std::move(path), status.st_dev, status.st_ino, S_ISREG(status.st_mode)});
    }
}

}  // namespace

KInputFiles::KInputFiles() {
    HOST_CHECK(gpJobInputs == nullptr);
    gpJobInputs = std::make_unique<KJobInputs>();
}

KInputFiles::~KInputFiles() {
    gpJobInputs.reset();
}

std::optional<std::string> ReadInputFile(const KPath& path) {
    if (gpJobInputs == nullptr) {
        return ReadWholeFile(path);
    }
    const KPath absolute = path.GetAbsolute();
    const std::lock_guard lock(gpJobInputs->mMutex);
    auto held = gpJobInputs->mHeld.find(absolute.ToStdString());
    if (held == gpJobInputs->mHeld.end()) {
        // Opened here rather than by ReadWholeFile, so that the input noted is the file that was read, even where
        // another takes its name meanwhile.
        const int file = ::open(absolute.Native().c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            return std::nullopt;
        }
        Note(*gpJobInputs, path.ToStdString(), absolute, file);
        auto bytes = ReadToEnd(file);
        const int reason = errno;
        ::close(file);
        held = gpJobInputs->mHeld.emplace(absolute.ToStdString(), KHeldFile{std::move(bytes), reason}).first;
    }
    errno = held->second.mReason;
    return held->second.mBytes;
}

void NoteInputFile(std::string name, int descriptor) {
    if (gpJobInputs != nullptr) {
        const std::lock_guard lock(gpJobInputs->mMutex);
        Note(*gpJobInputs, std::move(name), {}, descriptor);
    }
}

namespace {

std::optional<std::string> FindInputFile(const struct stat& output, const KPath& ownInput) {
    if (gpJobInputs == nullptr || !S_ISREG(output.st_mode)) {
        return std::nullopt;
    }
    const KPath own = ownInput.GetAbsolute();
    const std::lock_guard lock(gpJobInputs->mMutex);
    for (const KInput& input : gpJobInputs->mInputs) {
        if (input.mIsRegular && input.mDevice == output.st_dev && input.mInode == output.st_ino &&
            (own.IsEmpty() || !(input.mPath == own))) {
            return input.mName;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindInputFileAt(const KPath& output, const KPath& ownInput) {
    struct stat status{};
    return ::stat(output.Native().c_str(), &status) == 0 ? FindInputFile(status, ownInput) : std::nullopt;
}

std::optional<std::string> FindInputFileOn(int descriptor) {
    struct stat status{};
    return ::fstat(descriptor, &status) == 0 ? FindInputFile(status, {}) : std::nullopt;
}
