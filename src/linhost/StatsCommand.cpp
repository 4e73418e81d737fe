/*
 * Replays a text log through a chain of nodes that count its events, then prints the result as
 * CSV, as a full report or as an overview. The channel watcher, the statistics node and the window
 * are put into the chain before the replay runs, and are read only after it has ended. The watcher
 * decides which channels the output covers, the statistics manager supplies the figures of the CSV
 * and the full report, and the window's grid those of the overview.
 */
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/base/LINCallbacks.h"
#include "host/base/WriteWindow.h"
#include "host/statistics/StatisticsNode.h"
#include "lin/base/Channel.h"
#include "lin/statistics/LINStatisticObj.h"
#include "linhost/Commands.h"
#include "linhost/Replay.h"
#include "linhost/StatisticsReport.h"

namespace {

/// Notes which channels the log has events of.
class KChannelWatcher final : public KRNTransferbox {
public:
    KChannelWatcher() : KRNTransferbox(0, {}) {}

    bool MainDispatcher(KGeneralEvent& event) override {
        // Marking a channel twice changes nothing, and the event goes on to the nodes behind
        // whatever its kind.
        mHasEvents.Set(event.GetAppChannel().mChannel, true);
        return Forward(event);
    }

    // The channels come in ascending order, which is the order the formatters are given them in;
    // the list is empty if no event passed.
    std::vector<KChannel> GetChannels() const {
        std::vector<KChannel> channels;
        for (KChannel channel = 1; channel <= kMaxLinChannels; ++channel) {
            if (*mHasEvents.Find(channel)) {
                channels.push_back(channel);
            }
        }
        return channels;
    }

private:
    KChannelTable<bool> mHasEvents;
};

/// The bus-statistics window. Nobody looks at it while the log plays, so only the stop event fills it.
class KStatisticsWindow final : public KRNFinalbox {
public:
    KStatisticsWindow() : KRNFinalbox(0, {}) {}

    void RegisterInBypassMatrix() override { KRuntimeNode::RegisterInBypassMatrix(KEventType::kMeasurementStop); }

    // The chain ends here: the event is handed to the grid and not forwarded.
    bool MainDispatcher(KGeneralEvent& event) override {
        mpGrid->ReceiveEvent(event);
        return true;
    }

    const KStatisticObj& GetGrid() const { return *mpGrid; }

private:
    std::unique_ptr<KStatisticObj> mpGrid = CreateLINStatisticObject(0, nullptr);
};

void Warn(const std::string& text) {
    WriteOutput(KOutputPage::kSystem, KSeverity::kWarning, text);
}

void Print(std::string_view text) {
    // The flush is part of the check, as buffered text that can't be written fails only then.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        throw KFailure("standard output: " + std::generic_category().message(errno));
    }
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
            "The statistics of event-triggered frames count a part, as Current, of a total, as Minimum.\n\n"
            "Example:\n  linhost stats examples/door.log --ldf examples/door.ldf --all");
        return command;
    }

    KExitStatus Run(const KCommonOptions& /*options*/) override {
        // The node put into the chain below gets this same manager, so what it counts during the
        // replay can be read from here afterwards.
        auto& manager = TQModules::GetLINCallbacks()->GetStatisticsManager();
        KReplay replay(mLog);
        const auto& watcher = replay.GetChain().Emplace<KChannelWatcher>();
        replay.GetChain().Emplace<KStatisticsNode>(manager);
        const auto& window = replay.GetChain().Emplace<KStatisticsWindow>();
        const KExitStatus status = replay.Run();

        const std::vector<KChannel> channels = watcher.GetChannels();
        // Tested before the channels, so that with the statistics off a log without events gets
        // this one warning. Neither warning alters the exit status, which is the replay's.
        if (const auto* pFirst = manager.GetChannelStatistics(0);
            pFirst == nullptr || pFirst->GetStatistic(0) == nullptr) {
            Warn("The statistics are switched off in the ini file, so nothing was counted.");
        } else if (channels.empty()) {
            Warn("The log has no LIN events.");
        }
        // The CSV is printed even without channels, whereas the reports for reading are left out
        // then.
        if (mIsCsv) {
            Print(FormatStatisticsAsCsv(manager, channels));
        } else if (!channels.empty()) {
            Print(mShowsAll ? FormatAllStatistics(manager, channels) : FormatOverview(window.GetGrid(), channels));
        }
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
