/*
 * Runs the schedule tables of the attached networks on a simulated bus for a given stretch of bus
 * time, with a log writer in the node chain. Parsing the command line fills the members of the
 * command object, and Run reads them afterwards, so the object has to outlive the parsing. Run
 * first checks the options, then gives each network a master and picks its table, and only then
 * creates the writer and drives the bus. Wrong input leaves as an exception, so an unknown table
 * name ends the run before there is a writer.
 */
#include <algorithm>
#include <cmath>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/base/Text.h"
#include "host/base/WriteWindow.h"
#include "host/setup/Networks.h"
#include "lin/master/ImLinConfiguration.h"
#include "linhost/Commands.h"
#include "linhost/InputCheck.h"
#include "linhost/ProgressBar.h"
#include "linhost/bus/MasterBlock.h"
#include "linhost/bus/SimulatedBus.h"
#include "linhost/log/LogWriter.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

/// Some thirty years, and well within the measurement clock's range.
constexpr std::int64_t kMaxSeconds = 1'000'000'000;

/// The measurement time between two looks at the progress bar.
constexpr std::int64_t kStrideNs = 10'000'000'000;

/// Empty for a number of seconds that a run can take, else what is wrong with it.
std::string CheckSeconds(const std::string& text) {
    // An empty result is how a CLI11 validator accepts its input. Text that does not parse gives
    // no value and is refused, and so is NaN, because it fails the comparison with 0.
    const std::optional<double> seconds = ParseNumber<double>(text);
    return seconds && *seconds > 0 && *seconds <= kMaxSeconds
               ? ""
               : fmt::format("{} is not a number above 0 and at most {}", text, kMaxSeconds);
}

std::string ListTables(std::span<const KLinIMTable> tables) {
    std::vector<std::string_view> names(tables.size());
    std::ranges::transform(tables, names.begin(), &KLinIMTable::GetName);
    return fmt::format("Its tables are: {}", fmt::join(names, ", "));
}

/// While it lives, the write window's information goes unshown, and the rest as before.
class KInformationHidden {
public:
    KInformationHidden() {
        // The handler captures this, so the object must stay where it is until the destructor has
        // replaced the handler; hence no copies.
        SetOutputHandler([this](const KOutputLine& line) {
            if (line.mSeverity != KSeverity::kInformation && mShown) {
                mShown(line);
            }
        });
    }
    KInformationHidden(const KInformationHidden&) = delete;
    KInformationHidden& operator=(const KInformationHidden&) = delete;
    ~KInformationHidden() { SetOutputHandler(std::move(mShown)); }

private:
    // This initializer runs before the constructor's body: it takes the previous handler out, and
    // the body then installs the filter that forwards to it. The previous handler may be empty,
    // which is why the filter tests it before the call.
    KOutputHandler mShown = SetOutputHandler({});
};

/// False, with nothing changed, if there is no table of that name.
bool StartWithTable(std::span<KLinIMTable> tables, const std::string& name) {
    const auto chosen = std::ranges::find(tables, name, &KLinIMTable::GetName);
    if (chosen == tables.end()) {
        return false;
    }
    // This loop stops the chosen table as well, so it has to come before the call that sets that
    // one running.
    for (KLinIMTable& table : tables) {
        table.SetState(KTableState::kInactive);
    }
    chosen->SetState(KTableState::kRunning);
    return true;
}

class KSimulateCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        CLI::App& command = *launcher.add_subcommand("simulate", "Run a schedule table on the simulated bus");
        command
            .add_option("--table", mTable,
                        "The schedule table; a network without it runs its first one if another has it")
            ->type_name("NAME");
        command.add_option("--seconds", mSeconds, "The length of the run in bus time")
            ->required()
            ->type_name("N")
            ->check(CLI::Validator(&CheckSeconds, ""));
        command.add_option("-o,--output", mLog, "The log: binary if it ends in .rvf, else text; - for standard output")
            ->required()
            ->type_name("LOG");
        command.footer("Example:\n  linhost simulate --ldf examples/door.ldf --table Normal --seconds 10 -o door.log");
        return command;
    }

    KExitStatus Run(const KCommonOptions& /*options*/) override {
        const KNetworkFiles networks = GetAttachedNetworks();
        CheckOptions(networks);
        SetUpMasters(networks);

        KNodeChain chain;
        auto& writer = chain.Emplace<KLogWriter>(mLog);
        RunBus(chain);
        // Reached only if the whole run went through: an exception from RunBus skips the commit.
        writer.Commit();
        return KExitStatus::kSuccess;
    }

private:
    void CheckOptions(const KNetworkFiles& networks) const {
        if (networks.empty()) {
            throw MakeNoNetworkError("simulate", GetConfigUse());
        }
        CheckIsNoInput(mLog);
    }

    /// Gives each network an interactive master. At least one of them has to know the table.
    void SetUpMasters(const KNetworkFiles& networks) const {
        // The masters are how a table runs here: the host's notice that one controls its channel tells nothing.
        const KInformationHidden quiet;
        std::vector<std::string> complaints;
        for (const auto& [channel, file] : networks) {
            const auto tables = ProvideMasterBlock(channel).GetData().GetSchedtableMgr().GetTables();
            if (tables.empty()) {
                throw KFailure(file.ToStdString() + ": there is no schedule table to run");
            }
            if (mTable && !StartWithTable(tables, *mTable)) {
                complaints.push_back(fmt::format("{}: there is no schedule table \"{}\". {}", file.ToStdString(),
                                                 *mTable, ListTables(tables)));
            }
        }
        // A table missing from some networks is fine. With two networks and one complaint, 1
        // differs from 2 and the run goes on, the other network keeping its table states as they
        // were; with two complaints both are reported, one to a line. CheckOptions has already
        // refused an empty set of networks, for which 0 would equal 0 and the error would have no
        // text.
        if (complaints.size() == networks.size()) {
            throw KFailure(fmt::to_string(fmt::join(complaints, "\n")));
        }
    }

    void RunBus(KNodeChain& chain) const {
        // The validator's limit keeps this in range: 10^9 seconds make 10^18 ns, and 64 bits hold
        // about 9.2 * 10^18. A length below half a nanosecond rounds to 0; the loop is then
        // skipped, and with it the division by endNs.
        const std::int64_t endNs = std::llround(mSeconds * kNanosecondsPerSecond);
        KProgressBar progress(mLog);
        KSimulatedBus bus(chain);
        bus.Start();
        for (std::int64_t nowNs = 0; nowNs < endNs;) {
            // The last stride is cut to end exactly at endNs. A run of 25 seconds stops at 10, 20
            // and 25, and shows 0.4, 0.8 and 1.
            nowNs = std::min(nowNs + kStrideNs, endNs);
            bus.AdvanceTo(nowNs);
            progress.Show(static_cast<double>(nowNs) / static_cast<double>(endNs));
        }
        bus.Stop();
    }

    std::optional<std::string> mTable;
    double mSeconds = 0;
    std::string mLog;
};

}  // namespace

std::unique_ptr<ICommand> MakeSimulateCommand() {
    return std::make_unique<KSimulateCommand>();
}
