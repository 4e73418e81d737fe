/*
 * Implements `linhost trace`: CLI11 fills the members of KTraceCommand from the command line, and
 * Run turns them into options for a KTracePrinter in the chain of a KReplay. One table of column
 * names and one of event kinds serve both the help text and the lookup of what the user typed. The
 * replay drives the printer; when standard output closes, the printer calls back to stop the
 * replay. Run must create the replay before it switches filters off, and call Finish after the
 * replay has run, as write errors wait for it.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "host/base/WindowsCallbacks.h"
#include "host/base/WriteWindow.h"
#include "host/trace/CaptureFilter.h"
#include "lin/trace/LINTraceEventFilter.h"
#include "linhost/Commands.h"
#include "linhost/InputCheck.h"
#include "linhost/Terminal.h"
#include "linhost/commands/TracePrinter.h"
#include "linhost/log/Replay.h"

namespace {

// These go through the same lookup as the names of --columns, so each must be in GetColumnNames(),
// or a plain `linhost trace` ends in a usage error. The count is written out: a name taken away
// without lowering it leaves an empty name, which the lookup refuses.
constexpr std::array<std::string_view, 10> kDefaultColumns{"time", "channel", "id",   "name",     "type",
                                                           "dir",  "dlc",     "data", "checksum", "sender"};

/// The switches of the LIN capture filter, by the number of each.
struct KFilterName {
    std::string_view mName;
    KLINTraceEventFilter::EFilterFlags mFlag;
    std::string_view mMeaning;
};

constexpr std::array kFilterNames{
    KFilterName{"frames", KLINTraceEventFilter::kFrames, "frames"},
    KFilterName{"errors", KLINTraceEventFilter::kErrors, "errors of frames and of the bus"},
    KFilterName{"sleep", KLINTraceEventFilter::kSleepAndWakeup, "go-to-sleep commands and wake-ups"},
    KFilterName{"states", KLINTraceEventFilter::kStateEvents,
                "sleep-mode and schedule changes, timeouts, bit disturbances"},
};

std::string ListColumnNames() {
    std::string text = "Columns (by default " + fmt::format("{}", fmt::join(kDefaultColumns, ",")) + "):\n";
    for (const KColumnName& name : GetColumnNames()) {
        // The longest column name, response-tolerance, has 18 characters, so the field of 20
        // leaves two blanks before the meaning; a name of 20 or more would touch it.
        fmt::format_to(std::back_inserter(text), "  {:<20}{}\n", name.mName, name.mMeaning);
    }
    text += "\nEvents that --hide leaves out:\n";
    for (const KFilterName& name : kFilterNames) {
        fmt::format_to(std::back_inserter(text), "  {:<20}{}\n", name.mName, name.mMeaning);
    }
    return text;
}

class KTraceCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        CLI::App& command = *launcher.add_subcommand("trace", "Show the events of a text log as the trace does");
        // CLI11 keeps references to the members and writes them while it parses, so this object
        // must stay where it is until then, and Run must come after parsing.
        command.add_option("LOG", mLog, "The text log, or - for standard input")->required()->type_name("");
        command.add_flag("--dec", mIsDecimal, "Show decimal numbers in place of hexadecimal ones");
        command.add_option("--columns", mColumns, "The columns to show, by the names below")
            ->delimiter(',')
            ->type_name("A,B");
        command.add_flag("--expand", mIsExpanded, "Show the signals or the decoded fields of each frame beneath it");
        command.add_flag("--details", mHasDetails, "Show the detail view of each event beneath it");
        command.add_option("--hide", mHidden, "Leave out events of these kinds, by the names below")
            ->delimiter(',')
            ->type_name("A,B");
        command.add_flag("--transport", mHasTransport, "Show the diagnostic messages that the frames carry, whole");
        command.add_flag("--csv", mIsCsv, "Comma-separated values in place of the table");
        command.footer(ListColumnNames() + '\n' + DescribeColumnsOfNextEvent() +
                       "\nEvents that show nothing but their time and channel, such as baud rates, are left out.\n\n"
                       "Example:\n  linhost trace examples/door.log --ldf examples/door.ldf --expand");
        return command;
    }

    KExitStatus Run(const KCommonOptions& /*options*/) override {
        KTracePrinter::KOptions options;
        // Without --columns the defaults stand in. Names must match exactly; their order is the
        // order of the columns, and a name given twice gives two columns.
        for (const std::string& name : mColumns.empty() ? DefaultColumns() : mColumns) {
            const auto found = std::ranges::find(GetColumnNames(), name, &KColumnName::mName);
            if (found == GetColumnNames().end()) {
                throw KUsageError(name + ": no such column; linhost trace --help lists them");
            }
            // A pointer into a static table, so it stays valid as long as the printer needs it.
            options.mColumns.push_back(&*found);
        }
        options.mIsExpanded = mIsExpanded;
        options.mHasDetails = mHasDetails;
        options.mHasTransport = mHasTransport;
        options.mIsCsv = mIsCsv;
        options.mIsColoured = !mIsCsv && UsesColour(stdout);
        GetGlobalParametersData().mNumberBase = mIsDecimal ? KNumberBase::kDecimal : KNumberBase::kHexadecimal;

        KReplay replay(mLog);
        CheckIsNoInput("-");
        Hide();
        if (IsTerminal(stdout)) {
            replay.HideProgress();
        }
        // A reader that has seen enough may close the pipe; the write then fails and the job ends.
        std::signal(SIGPIPE, SIG_IGN);
        // With SIGPIPE ignored, a closed pipe reaches KTracePrinter::Flush as an error; it calls
        // this lambda, and Finish then throws nothing for it. The lambda refers to the local
        // replay, so it must not be called after Run.
        auto& printer = replay.GetChain().Emplace<KTracePrinter>(std::move(options), [&replay] { replay.Stop(); });
        const KExitStatus status = replay.Run();
        // Throws if a write failed other than by a closed pipe; then neither the warning nor the
        // status gets out.
        printer.Finish();
        if (const std::string_view warning = NoEventsWarning(status);
            replay.GetChannels().empty() && !warning.empty()) {
            WriteOutput(KOutputPage::kSystem, KSeverity::kWarning, warning);
        }
        return status;
    }

private:
    static std::vector<std::string> DefaultColumns() { return {kDefaultColumns.begin(), kDefaultColumns.end()}; }

    /// Switches the capture filter's flags off, which the replay's configuration has made available.
    void Hide() const {
        if (mHidden.empty()) {
            return;
        }
        ITracePredefinedCaptureFilter* pFilter =
            TQModules::GetWindowsCallbacks().GetFilterRegistry().GetCaptureFilter(KLINTraceEventFilter::kFilterKind);
        // An unknown name is noticed only when its turn comes, after the names before it have
        // taken effect; the exception then ends Run before anything is replayed.
        for (const std::string& name : mHidden) {
            const auto found = std::ranges::find(kFilterNames, name, &KFilterName::mName);
            if (found == kFilterNames.end()) {
                throw KUsageError(name + ": no such kind of event; linhost trace --help lists them");
            }
            if (pFilter == nullptr || !pFilter->SetFilterControlElement(found->mFlag, false)) {
                throw KFailure("The trace's LIN filter is not available.");
            }
        }
    }

    std::string mLog;
    bool mIsDecimal = false;
    std::vector<std::string> mColumns;
    bool mIsExpanded = false;
    bool mHasDetails = false;
    std::vector<std::string> mHidden;
    bool mHasTransport = false;
    bool mIsCsv = false;
};

}  // namespace

std::unique_ptr<ICommand> MakeTraceCommand() {
    return std::make_unique<KTraceCommand>();
}
