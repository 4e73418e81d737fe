#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KProcessResult {
    int mStatus;  ///< The exit status, or 128 plus the number of the signal that ended the process.
    std::string mOutput;
    std::string mErrors;
};

/// Runs a program, looked up in PATH, with `input` as its standard input.
KProcessResult RunProcess(std::vector<std::string> command, std::string_view input = {});

/// Runs the launcher of this build.
KProcessResult RunLinhost(std::vector<std::string> arguments, std::string_view input = {});

/// A standard stream that fails every write: output into /dev/full, or output or errors closed.
enum class KFailingStream { kFullOutput, kClosedOutput, kClosedErrors };

/// Runs the launcher with one stream failing; the result has nothing of that stream.
KProcessResult RunLinhostWithFailingStream(KFailingStream stream, std::vector<std::string> arguments);

/// The same where no window can be opened.
KProcessResult RunLinhostWithoutDisplay(std::vector<std::string> arguments);
