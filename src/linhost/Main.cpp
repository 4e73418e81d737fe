#include <csignal>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/base/Application.h"
#include "host/base/ControlCallbacks.h"
#include "lin/module/Entry.h"
#include "linhost/Commands.h"
#include "linhost/Configuration.h"
#include "linhost/Terminal.h"

namespace {

std::vector<std::unique_ptr<ICommand>> MakeCommands() {
    std::vector<std::unique_ptr<ICommand>> commands;
    commands.push_back(MakeSimulateCommand());

    commands.push_back(MakeConvertCommand());

    commands.push_back(MakeTraceCommand());

    commands.push_back(MakeStatsCommand());

    commands.push_back(MakeGenerateCommand());

    commands.push_back(MakeMasterCommand());

    commands.push_back(MakeTesterCommand());
    return commands;
}

std::string GetShippedIniFile() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/lin/linhost.ini";
}

void AddCommonOptions(CLI::App& command, KConfigUse configUse, KCommonOptions& options) {
    command.add_option("--ldf", options.mNetworks, "LIN description of a channel (1 unless given); repeatable")
        ->type_name("[CHANNEL=]FILE")
        ->allow_extra_args(false);
    if (configUse != KConfigUse::kNone) {
        command.add_option("--config", options.mConfigFile, "Stored databases, nodes and blocks; --ldf overrides it")
            ->type_name("FILE");
    }
    command.add_option("--ini", options.mIniFile, "Settings, with the services and supplier files beside them")
        ->type_name("FILE");
}

KExitStatus RunJob(ICommand& command, const KCommonOptions& options) {
    const NPathUtils::KPath iniFile(options.mIniFile.empty() ? GetShippedIniFile() : options.mIniFile);
    if (!options.mIniFile.empty() && !ReadWholeFile(iniFile)) {
        throw KFailure(options.mIniFile + ": " + std::generic_category().message(errno));
    }
    KApplication application(iniFile);
    if (!application.Attach(kLinModule)) {
        throw KFailure("The LIN module could not be attached.");
    }
    TQModules::GetControlCallbacks().InitializeLinDll();
    LoadConfiguration(options, command.GetConfigUse());
    return command.Run(options);
}

KExitStatus Launch(int argc, char** argv) {
    CLI::App launcher("Simulates, converts, traces and counts LIN traffic, and writes slave conformance tests.",
                      "linhost");
    launcher.set_version_flag("--version", "linhost " LINHOST_VERSION);
    launcher.require_subcommand(1);

    KCommonOptions options;
    std::map<const CLI::App*, std::unique_ptr<ICommand>> commands;
    for (auto& pCommand : MakeCommands()) {
        CLI::App& description = pCommand->Describe(launcher);
        AddCommonOptions(description, pCommand->GetConfigUse(), options);
        commands[&description] = std::move(pCommand);
    }
    try {
        launcher.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return launcher.exit(error) == 0 ? KExitStatus::kSuccess : KExitStatus::kUsage;
    }
    return RunJob(*commands.at(launcher.get_subcommands().front()), options);
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file size limit is then an error like a full disk, and is reported as one.
    std::signal(SIGXFSZ, SIG_IGN);
    SetOutputHandler([](const KOutputLine& line) { ShowMessage(line.mSeverity, line.mText); });
    try {
        return static_cast<int>(Launch(argc, argv));
    } catch (const KUsageError& error) {
        ShowMessage(KSeverity::kError, error.what());
        return static_cast<int>(KExitStatus::kUsage);
    } catch (const std::exception& error) {
        ShowMessage(KSeverity::kError, error.what());
        return static_cast<int>(KExitStatus::kFailure);
    }
}
