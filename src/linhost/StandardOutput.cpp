/*
 * Writes results through the C stream and turns a failure into an error that names standard
 * output. A failed write is reported to its caller and cleared; what remains is found by the last
 * flush at the end of the process. The descriptors have to be held before any other file is
 * opened.
 */
#include "linhost/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

constexpr std::string_view kStandardOutputName = "standard output";

}  // namespace

std::string NameOutput(std::string_view file) {
    return std::string(file == "-" ? kStandardOutputName : file);
}

KFailure MakeOutputFailure(std::error_code error) {
    return KFailure(std::string(kStandardOutputName) + ": " + error.message());
}

void HoldStandardStreams() {
    constexpr std::array kOppositeAccess{O_WRONLY, O_RDONLY, O_RDONLY};
    // Going upwards matters: open takes the lowest free number, and those below `stream` are in
    // use by then.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
            // The lowest free descriptor, which is this one.
            ::open("/dev/null", kOppositeAccess[static_cast<std::size_t>(stream)]);
        }
    }
}

std::error_code WriteToStandardOutput(std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
        return {};
    }
    // An error code of 0 would read as success, so a failure without a reason becomes EIO.
    const std::error_code error(errno != 0 ? errno : EIO, std::generic_category());
    // Left set, the error flag would make FinishStandardOutput report the same failure again.
    std::clearerr(stdout);
    return error;
}

void Print(std::string_view text) {
    if (const std::error_code error = WriteToStandardOutput(text)) {
        throw MakeOutputFailure(error);
    }
}

std::optional<KFailure> FinishStandardOutput() {
    std::cout.flush();
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return std::nullopt;
    }
    // A write that failed earlier lost its text and its reason with it.
    return errno != 0 ? MakeOutputFailure(std::error_code(errno, std::generic_category()))
                      : KFailure(std::string(kStandardOutputName) + ": not all the results could be written");
}
