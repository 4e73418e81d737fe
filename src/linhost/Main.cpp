#include <algorithm>
#include <cctype>
#include <csignal>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/base/Application.h"
#include "host/base/ControlCallbacks.h"
#include "host/base/InputFiles.h"
#include "lin/module/Entry.h"
#include "linhost/Commands.h"
#include "linhost/Configuration.h"
#include "linhost/StandardOutput.h"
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

/// What is wrong with an option whose value is empty, or holds its separators alone, behind the option's name.
std::string ExplainEmptyValue(const CLI::App& command) {
    return "the value is empty; " + PointToHelp(command.get_name());
}

/// An empty value is named as such, before the option's own check takes it for a wrong one. Flags take no value.
void RefuseEmptyValues(CLI::App& command) {
    const std::string complaint = ExplainEmptyValue(command);
    for (CLI::Option* pOption : command.get_options()) {
        if (pOption->get_type_size_max() > 0) {
            pOption->transform(CLI::Validator(
                [complaint](const std::string& value) { return value.empty() ? complaint : std::string(); }, ""));
        }
    }
}

/// "--name" or "-n", with any value that is joined to it cut off; empty if the word is no option.
std::string_view OptionNameOf(std::string_view word) {
    if (word.starts_with("--") && word.size() > 2) {
        return word.substr(0, word.find('='));
    }
    // A negative number is a value.
    if (word.size() > 1 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1])) != 0) {
        return word.substr(0, 2);
    }
    return {};
}

std::string ListCommands(CLI::App& launcher) {
    std::string text = "The commands are:\n";
    for (const CLI::App* pCommand : launcher.get_subcommands([](const CLI::App*) { return true; })) {
        fmt::format_to(std::back_inserter(text), "  {:<10}{}\n", pCommand->get_name(), pCommand->get_description());
    }
    return text + "Run linhost COMMAND --help for the options of one.";
}

/// An argument, such as LOG, as opposed to an option.
bool IsPositional(const CLI::Option& option) {
    return option.get_lnames().empty() && option.get_snames().empty();
}

/// The option's name as the usage shows it: "-o", "--seconds", "LOG".
std::string NameOf(const CLI::Option& option) {
    if (IsPositional(option)) {
        return option.get_name(true);
    }
    return option.get_snames().empty() ? "--" + option.get_lnames().front() : "-" + option.get_snames().front();
}

/// The first list option whose value holds its separators alone, such as "--columns ,", which leaves the parser no
/// item at all; null if there is none.
const CLI::Option* FindSeparatorsAlone(CLI::App& command, const std::vector<std::string>& words) {
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string_view word = words[at];
        const std::string_view name = OptionNameOf(word);
        const CLI::Option* pOption = name.empty() ? nullptr : command.get_option_no_throw(std::string(name));
        if (pOption == nullptr || pOption->get_delimiter() == '\0') {
            continue;
        }
        const std::string_view value = word.size() > name.size() ? word.substr(name.size() + 1)
                                       : at + 1 < words.size()   ? std::string_view(words[at + 1])
                                                                 : std::string_view();
        if (!value.empty() && value.find_first_not_of(pOption->get_delimiter()) == std::string_view::npos) {
            return pOption;
        }
    }
    return nullptr;
}

/// The option or argument as the usage shows it: "-o LOG", "--seconds N", "LOG".
std::string UsageOf(const CLI::Option& option) {
    std::string usage = NameOf(option);
    if (!IsPositional(option) && !option.get_type_name().empty()) {
        usage.append(1, ' ').append(option.get_type_name());
    }
    return usage;
}

/// Says in the launcher's words what the parser got stuck on; `words` are those after the program's name. An option
/// that the command doesn't know goes before anything else: the parser would name it together with the words after
/// it, or complain first of what is then missing.
std::string ExplainMistake(CLI::App& launcher, const CLI::ParseError& error, const std::vector<std::string>& words) {
    const std::vector<CLI::App*> chosen = launcher.get_subcommands();
    CLI::App* const pCommand = chosen.empty() ? nullptr : chosen.front();
    std::vector<std::string> extras = pCommand != nullptr ? pCommand->remaining() : std::vector<std::string>{};
    for (const std::string& word : extras) {
        if (const std::string_view option = OptionNameOf(word); !option.empty()) {
            return fmt::format("{}: no such option; linhost {} --help lists them", option, pCommand->get_name());
        }
    }
    const std::vector<std::string> launcherExtras = launcher.remaining();
    if (!launcherExtras.empty()) {
        if (const std::string_view option = OptionNameOf(launcherExtras.front()); !option.empty()) {
            return fmt::format("{}: no such option; linhost --help lists them", option);
        }
    }
    if (pCommand == nullptr) {
        return launcherExtras.empty() ? "A command is required. " + ListCommands(launcher)
                                      : launcherExtras.front() + ": no such command. " + ListCommands(launcher);
    }

    const std::string help = PointToHelp(pCommand->get_name());
    const std::vector<CLI::Option*> options = pCommand->get_options();
    // The checks of the options' values word their answers themselves, after the parser's name of the option.
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        const std::string_view answer = error.what();
        for (const CLI::Option* pOption : options) {
            if (const std::string name = pOption->get_name() + ": "; answer.starts_with(name)) {
                return NameOf(*pOption) + ": " + std::string(answer.substr(name.size()));
            }
        }
        return error.what();
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        extras.insert(extras.begin(), launcherExtras.begin(), launcherExtras.end());
        return fmt::format("{}: an argument too many; {}", extras.empty() ? "" : extras.front(), help);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        if (const CLI::Option* pOption = FindSeparatorsAlone(*pCommand, words); pOption != nullptr) {
            return NameOf(*pOption) + ": " + ExplainEmptyValue(*pCommand);
        }
        // The parser ran out of words before the option had its value.
        const std::string_view last = OptionNameOf(words.back());
        if (const CLI::Option* pOption = pCommand->get_option_no_throw(std::string(last)); pOption != nullptr) {
            return fmt::format("{}: {} is missing; {}", last, pOption->get_type_name(), help);
        }
        for (const CLI::Option* pOption : options) {
            if (pOption->get_items_expected_max() == 1 && pOption->count() > 1) {
                return fmt::format("{}: given more than once; {}", pOption->get_name(), help);
            }
        }
    }
    for (const CLI::Option* pOption : options) {
        if (pOption->get_required() && pOption->count() == 0) {
            return fmt::format("{} needs {}; {}", pCommand->get_name(), UsageOf(*pOption), help);
        }
        for (const CLI::Option* pNeeded : pOption->get_needs()) {
            if (pOption->count() > 0 && pNeeded->count() == 0) {
                return fmt::format("{}: only with {}; {}", pOption->get_name(), UsageOf(*pNeeded), help);
            }
        }
    }
    return error.what();
}

/// The answer to "linhost help help": to the parser "help" is no command, so it has no help of its own there.
constexpr std::string_view kHelpOfHelp =
    "Show the options of a command and an example, or without a command the list of commands\n"
    "Usage: linhost help [COMMAND]\n";

/// "help" and "help COMMAND ..." stand for "--help" and "COMMAND ... --help". Gives the words after the program's
/// name, last first, as the parser takes them.
std::vector<std::string> ReadArguments(CLI::App& launcher, std::vector<std::string> words) {
    if (!words.empty() && words.front() == "help") {
        words.erase(words.begin());
        // An option after "help", such as "--help" itself, is the launcher's.
        if (!words.empty() && !words.front().starts_with('-') &&
            launcher
                .get_subcommands([&words](const CLI::App* pCommand) { return pCommand->get_name() == words.front(); })
                .empty()) {
            throw KUsageError(words.front() + ": no such command. " + ListCommands(launcher));
        }
        words.emplace_back("--help");
    }
    std::ranges::reverse(words);
    return words;
}

KExitStatus RunJob(ICommand& command, const KCommonOptions& options) {
    const KInputFiles inputs;
    const NPathUtils::KPath iniFile(options.mIniFile.empty() ? GetShippedIniFile() : options.mIniFile);
    if (!options.mIniFile.empty() && !ReadInputFile(iniFile)) {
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
        RefuseEmptyValues(description);
        commands[&description] = std::move(pCommand);
    }
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() >= 2 && words[0] == "help" && words[1] == "help") {
        Print(kHelpOfHelp);
        return KExitStatus::kSuccess;
    }
    try {
        launcher.parse(ReadArguments(launcher, words));
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() != 0) {
            throw KUsageError(ExplainMistake(launcher, error, words));
        }
        // The help and the version, which are results like any other.
        std::ostringstream text;
        launcher.exit(error, text);
        Print(text.str());
        return KExitStatus::kSuccess;
    }
    return RunJob(*commands.at(launcher.get_subcommands().front()), options);
}

/// Runs the job and says what ended it.
KExitStatus Conclude(int argc, char** argv) {
    try {
        return Launch(argc, argv);
    } catch (const KUsageError& error) {
        ShowMessage(KSeverity::kError, error.what());
        return KExitStatus::kUsage;
    } catch (const std::exception& error) {
        ShowMessage(KSeverity::kError, error.what());
        return KExitStatus::kFailure;
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldStandardStreams();
    // A write beyond the file size limit is then an error like a full disk, and is reported as one.
    std::signal(SIGXFSZ, SIG_IGN);
    SetOutputHandler([](const KOutputLine& line) { ShowMessage(line.mSeverity, line.mText); });
    KExitStatus status = Conclude(argc, argv);
    // Results that didn't reach standard output make any job a failure.
    if (const std::optional<KFailure> failure = FinishStandardOutput()) {
        ShowMessage(KSeverity::kError, failure->what());
        if (status == KExitStatus::kSuccess) {
            status = KExitStatus::kFailure;
        }
    }
    return static_cast<int>(status);
}
