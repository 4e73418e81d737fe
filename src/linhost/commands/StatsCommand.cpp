/*
 * Replays a text log through a chain that holds a statistics node and an undisplayed statistics
 * window, then prints what was counted. The numbers live in the statistics manager of the LIN
 * callbacks: the node is given that manager, and the report functions read it once the replay is
 * over. The window's grid supplies the rows of the short overview, while --all and --csv take
 * theirs from the manager alone.
 */
#include <cmath>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/base/LINCallbacks.h"
#include "host/base/WriteWindow.h"
#include "host/statistics/StatisticsNode.h"
#include "lin/statistics/LINStatisticObj.h"
#include "linhost/Commands.h"
#include "linhost/InputCheck.h"
#include "linhost/StandardOutput.h"
#include "linhost/commands/StatisticsReport.h"
#include "linhost/log/Replay.h"

namespace {

/// The bus-statistics window. Nobody looks at it while the log plays, so only the stop event fills it.
class KStatisticsWindow final : public KRNFinalbox {
public:
    KStatisticsWindow() : KRNFinalbox(0, {}) {}

    void RegisterInBypassMatrix() override { KRuntimeNode::RegisterInBypassMatrix(KEventType::kMeasurementStop); }

    bool MainDispatcher(KGeneralEvent& event) override {
        mpGrid->ReceiveEvent(event);
        return true;
    }

    const KStatisticObj& GetGrid() const { return *mpGrid; }

private:
    // Owned here, so a reference from GetGrid lasts no longer than this node.
    std::unique_ptr<KStatisticObj> mpGrid = CreateLINStatisticObject(0, nullptr);
};

/// Empty if none are missing.
std::string_view ExplainMissingValues(const HalvNet::StatisticCallbacks::IStatisticsManager& manager,
                                      std::span<const KChannel> channels, KExitStatus readStatus) {
    // The manager counts channels from 0, so this is LIN 1. It serves as a probe: if even its bus
    // load does not exist, there are no statistics to show, whatever the log holds.
    const auto* pFirst = manager.GetChannelStatistics(0);
    const auto* pLoad =
        pFirst != nullptr ? pFirst->GetStatistic(static_cast<std::size_t>(KLINStatisticIndex::kBusload)) : nullptr;
    if (pLoad == nullptr) {
        return "The statistics are switched off in the ini file, so nothing was counted.";
    }
    // This has to come before the test of the load, since a log without events has no load either
    // and would otherwise be described as too short.
    if (channels.empty()) {
        return NoEventsWarning(readStatus);
    }
    // NaN marks a value that was not measured.
    return std::isnan(pLoad->mCurrent) ? "The log ends within its first second, so no load or rate was measured." : "";
}

class KStatsCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        CLI::App& command =
            *launcher.add_subcommand("stats", "Show the bus load, the timing and the errors of a text log");
        command.add_option("LOG", mLog, "The text log, or - for standard input")->required()->type_name("");
        command.add_flag("--all", mShowsAll, "Show every statistic, by node and by frame where --ldf tells them");
        command.add_flag("--csv", mIsCsv, "The same as comma-separated values");
        command.footer(
            "Loads and rates are taken over whole seconds: the current ones are those of the log's last full second.\n"
            "The bus state is that of the last sleep-mode event, and Asleep in a log without one.\n"
            "The statistics of event-triggered frames read as \"1 of 2\" across Current and Minimum: the slots of\n"
            "their kind of all event-triggered slots, or the resolved collisions of all collisions.\n\n"
            "Example:\n  linhost stats examples/door.log --ldf examples/door.ldf --all");
        return command;
    }

    KExitStatus Run(const KCommonOptions& /*options*/) override {
        auto& manager = TQModules::GetLINCallbacks()->GetStatisticsManager();
        KReplay replay(mLog);
        // The report goes to standard output, which goes by the name "-" here.
        CheckIsNoInput("-");
        replay.GetChain().Emplace<KStatisticsNode>(manager);
        const auto& window = replay.GetChain().Emplace<KStatisticsWindow>();
        const KExitStatus status = replay.Run();

        // Asked for after the replay, as the channels come from what the log contained. The
        // warning below leaves the exit status alone.
        const std::vector<KChannel> channels = replay.GetChannels();
        if (const std::string_view gap = ExplainMissingValues(manager, channels, status); !gap.empty()) {
            WriteOutput(KOutputPage::kSystem, KSeverity::kWarning, gap);
        }
        // With both flags given, --csv wins, and it lists every statistic with or without --all.
        // It also prints for a log without channels, so that a program reading it still gets the
        // header line; the tables are left out in that case.
        if (mIsCsv) {
            Print(FormatStatisticsAsCsv(manager, channels));
        } else if (!channels.empty()) {
            Print(mShowsAll ? FormatAllStatistics(manager, channels)
                            : FormatOverview(window.GetGrid(), manager, channels));
        }
        // The replay's own status is handed on after printing, so a reading that ended in a
        // failure status still shows what was counted up to then.
        return status;
    }

private:
    std::string mLog;
    bool mShowsAll = false;
    bool mIsCsv = false;
};

}  // namespace

std::unique_ptr<ICommand> MakeStatsCommand() {
    return std::make_unique<KStatsCommand>();
}
