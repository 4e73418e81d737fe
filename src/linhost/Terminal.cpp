/*
 * Writes messages to standard error and decides from the stream and the environment whether escape
 * sequences may go with them.
 */
#include "linhost/Terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// An unset variable reads as an empty one, so NO_COLOR= with no value leaves the colours on.
std::string_view GetVariable(const char* pName) {
    const char* pValue = std::getenv(pName);
    return pValue != nullptr ? pValue : "";
}

}  // namespace

bool IsTerminal(std::FILE* pStream) {
    return ::isatty(::fileno(pStream)) != 0 && GetVariable("TERM") != "dumb";
}

bool UsesColour(std::FILE* pStream) {
    return IsTerminal(pStream) && GetVariable("NO_COLOR").empty();
}

void ShowMessage(KSeverity severity, std::string_view text) {
    constexpr std::string_view kClearLine = "\r\033[K";
    constexpr std::string_view kRed = "\033[31m";
    constexpr std::string_view kYellow = "\033[33m";
    constexpr std::string_view kPlain = "\033[0m";

    // Wipes a progress bar that may stand on the line, so that no rest of it shows behind a
    // shorter message.
    std::string line(IsTerminal(stderr) ? kClearLine : "");
    if (severity != KSeverity::kInformation && UsesColour(stderr)) {
        line.append(severity == KSeverity::kError ? kRed : kYellow).append(text).append(kPlain);
    } else {
        line += text;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
