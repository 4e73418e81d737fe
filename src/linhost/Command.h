#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

enum class KExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

/// Ends the job with status 1. The text is shown as it stands: "FILE:LINE: what is wrong" for an error in a file.
class KFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ends the job with status 2.
class KUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a usage error ends with where the command's help tells what would be right.
inline std::string PointToHelp(std::string_view command) {
    return "linhost " + std::string(command) + " --help tells what it takes";
}

/// The options that every command takes.
struct KCommonOptions {
    std::vector<std::string> mNetworks;  ///< Each "[CHANNEL=]FILE".
    std::string mIniFile;
    std::string mConfigFile;  ///< Empty unless the command takes --config and it is given.
};

/// Whether a command takes --config, and what a file means to it that isn't there.
enum class KConfigUse { kNone, kMustExist, kMayBeNew };

/// For a command that has been given no network to work on.
inline KUsageError MakeNoNetworkError(std::string_view command, KConfigUse use) {
    return KUsageError(std::string(command) + " needs a network: give --ldf FILE" +
                       (use == KConfigUse::kNone ? "" : ", or a --config FILE that has one"));
}

/// One job of the launcher.
class ICommand {
public:
    virtual ~ICommand() = default;

    /// Adds the command with its own options and an example, and returns it.
    virtual CLI::App& Describe(CLI::App& launcher) = 0;

    /// The launcher adds the option and opens the file; saving it is up to the command.
    virtual KConfigUse GetConfigUse() const { return KConfigUse::kNone; }

    /// Called with the host running, the module initialised, and the configuration and the networks loaded.
    virtual KExitStatus Run(const KCommonOptions& options) = 0;
};
