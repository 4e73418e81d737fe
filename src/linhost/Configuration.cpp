/*
 * Loads the networks and the configuration file named on the command line, and later writes a
 * command's own items back to that file. All network options are parsed before anything is opened,
 * so a malformed one ends the job with nothing loaded. An existing configuration is opened
 * together with the networks; otherwise they are attached one by one.
 */
#include "linhost/Configuration.h"

#include <stdexcept>

#include <fmt/format.h>

#include "host/base/BasedFileName.h"
#include "host/base/ReplacingFile.h"
#include "host/base/Text.h"
#include "host/base/WriteWindow.h"
#include "host/setup/ConfigurationFile.h"
#include "linhost/InputCheck.h"

using NPathUtils::KPath;

namespace {

// Splits an option at its equals sign: 2=body.ldf is channel 2, and body.ldf alone is channel 1.
// In ./a=b.ldf the slash comes first, so the whole text is the file on channel 1.
KNetworkFiles::value_type ParseNetworkOption(std::string_view option) {
    std::optional<KChannel> channel = 1;
    std::string_view file = option;
    // Behind a slash, an equals sign is part of the file's name.
    if (const auto end = option.find_first_of("=/"); end != std::string_view::npos && option[end] == '=') {
        channel = ParseNumber<KChannel>(option.substr(0, end));
        file = option.substr(end + 1);
    }
    // Text that is no number leaves the optional empty, so that is tested before the value is
    // read.
    if (!channel || *channel == kNoChannel || *channel > kMaxNetworkChannel) {
        throw KUsageError(
            fmt::format("--ldf {}: the channel must be a number from 1 to {}", option, kMaxNetworkChannel));
    }
    if (file.empty()) {
        throw KUsageError(fmt::format("--ldf {}: the file name is missing", option));
    }
    return {*channel, KPath(std::string(file))};
}

KNetworkFiles ParseNetworkOptions(const std::vector<std::string>& options) {
    KNetworkFiles networks;
    for (const std::string& option : options) {
        // The insertion keeps the first file and reports the clash. Two options without a channel
        // clash too, as both mean channel 1.
        if (const auto [entry, isNew] = networks.insert(ParseNetworkOption(option)); !isNew) {
            throw KUsageError(fmt::format("--ldf {}: channel {} has a file already; choose another with CHANNEL=FILE",
                                          option, entry->first));
        }
    }
    return networks;
}

}  // namespace

void LoadConfiguration(const KCommonOptions& options, KConfigUse use) {
    const KNetworkFiles networks = ParseNetworkOptions(options.mNetworks);
    if (const KPath file(options.mConfigFile); !file.IsEmpty()) {
        // A file that must exist goes to OpenConfiguration even when it is missing, so the error
        // arises there; one that may be new is opened only if it is present.
        if (use == KConfigUse::kMustExist || KGetFileAttributes(file) != kInvalidFileAttributes) {
            OpenConfiguration(file, networks);
            return;
        }
        // The new file does not exist yet, but its folder becomes the base folder before the
        // networks are attached.
        KBasedFileName::SetBaseFolder(file.GetAbsolute().GetFolder());
    }
    for (const auto& [channel, file] : networks) {
        AttachNetwork(channel, file);
    }
}

void CheckCanSaveConfiguration(const KCommonOptions& options) {
    if (options.mConfigFile.empty()) {
        return;
    }
    // Comes before the trial below, so a file that is also another input is refused before
    // KReplacingFile is given its path.
    CheckIsNoOtherInput(options.mConfigFile);
    // The object is created only to learn whether writing would work, and is gone before the
    // branch is entered.
    if (const std::error_code error = KReplacingFile(KPath(options.mConfigFile)).GetError()) {
        throw KFailure(options.mConfigFile + ": the settings can't be saved there: " + error.message());
    }
}

std::optional<std::string> SaveOwnItems(const KCommonOptions& options, const std::type_info& owned) {
    if (options.mConfigFile.empty()) {
        return std::nullopt;
    }
    try {
        // The file may have become a link to another input since the start.
        CheckIsNoOtherInput(options.mConfigFile);
        SaveConfigurationItems(KPath(options.mConfigFile), owned);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        // KFailure is a runtime_error, so a refusal by the input check is reported here like a
        // failed save and does not end the job.
        WriteOutput(KOutputPage::kSystem, KSeverity::kError, error.what());
        return error.what();
    }
}
