/*
 * Reads a file or standard input through one fixed buffer, with mUnread as the view of what has
 * been read but not handed out. ReadLine cuts lines off its front; when it holds no line end,
 * Refill moves the rest to the start of the buffer and reads on behind it. The texts returned
 * point into that buffer.
 */
#include "linhost/log/LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "host/base/InputFiles.h"
#include "host/base/Path.h"
#include "linhost/Command.h"

namespace {

// Must stay above kMaxLength + 2, 4098: with no room behind the kept text, read would return 0,
// and Refill would take that for the end of the file.
constexpr std::size_t kBufferSize = 64 * 1024;

std::optional<struct stat> GetRegularFileStatus(int file) {
    struct stat status{};
    return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? std::optional(status) : std::nullopt;
}

}  // namespace

KLineReader::KLineReader(const std::string& fileName)
    : mName(fileName == "-" ? "<stdin>" : fileName),
      mBuffer(std::make_unique_for_overwrite<char[]>(kBufferSize)),
      mUnread(mBuffer.get(), 0) {
    // Standard input is duplicated, so the destructor closes the copy and leaves the original
    // open.
    mFile = fileName == "-" ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)
                            : ::open(NPathUtils::KPath(fileName).Native().c_str(), O_RDONLY | O_CLOEXEC);
    if (mFile < 0) {
        Fail();
    }
    NoteInputFile(mName, mFile);
}

KLineReader::~KLineReader() {
    ::close(mFile);
}

std::optional<KLineReader::KLine> KLineReader::ReadLine() {
    std::size_t end = mUnread.find('\n');
    while (end == std::string_view::npos) {
        // One character more than allowed, and the CR of a CR LF, are enough to tell that the line is too long.
        mUnread = mUnread.substr(0, kMaxLength + 2);
        if (!Refill()) {
            break;
        }
        end = mUnread.find('\n');
    }
    if (mUnread.empty()) {
        return std::nullopt;
    }
    std::string_view text = mUnread.substr(0, end);
    const bool hasLineEnd = end != std::string_view::npos;
    mUnread.remove_prefix(text.size() + (hasLineEnd ? 1 : 0));
    // A line of 4096 characters with CR LF has 4097 before the LF; without the CR it just fits.
    if (hasLineEnd && text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    return KLine{text.substr(0, kMaxLength), text.size() > kMaxLength, hasLineEnd};
}

// May refill and so move the buffer: the text of the last line is not valid after this.
bool KLineReader::NextStartsWith(std::string_view bytes) {
    while (mUnread.size() < bytes.size() && Refill()) {
    }
    return mUnread.starts_with(bytes);
}

bool KLineReader::Refill() {
    const std::size_t kept = mUnread.size();
    std::memmove(mBuffer.get(), mUnread.data(), kept);
    ssize_t count = 0;
    // Once the end has been seen, nothing is read again; an interrupted read is repeated.
    while (!mIsAtEnd && (count = ::read(mFile, &mBuffer[kept], kBufferSize - kept)) < 0) {
        if (errno != EINTR) {
            Fail();
        }
    }
    mUnread = {mBuffer.get(), kept + static_cast<std::size_t>(count)};
    mBytesRead += static_cast<std::size_t>(count);
    mIsAtEnd = count == 0;
    return !mIsAtEnd;
}

std::optional<double> KLineReader::GetProgress() const {
    const auto status = GetRegularFileStatus(mFile);
    if (!status || status->st_size == 0) {
        return std::nullopt;
    }
    return static_cast<double>(mBytesRead) / static_cast<double>(status->st_size);
}

void KLineReader::Fail() const {
    // Reads errno, so it must be called right after the call that failed.
    const std::error_code error(errno, std::generic_category());
    throw KFailure(mName + ": " + error.message());
}
