#include <chrono>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/setup/ConfigurationFile.h"
#include "host/windows/WindowSystem.h"
#include "lin/master/ImLinConfiguration.h"
#include "linhost/Commands.h"
#include "linhost/Configuration.h"
#include "linhost/InputCheck.h"
#include "linhost/bus/MasterBlock.h"
#include "linhost/bus/SimulatedBus.h"

namespace {

/// Keeps the simulated bus abreast of the wall clock while the window system serves the user. It is never shown, and
/// a window only for the sake of its timer.
class KRealTimeClock final : public KBoxWindow {
public:
    explicit KRealTimeClock(KSimulatedBus& bus) : mBus(bus) {
        Create();
        SetTimer(kTimer, kTick);
    }

private:
    static constexpr KTimerId kTimer{1};
    static constexpr std::chrono::milliseconds kTick{10};

    void OnTimer(KTimerId /*id*/) override {
        mBus.AdvanceTo(std::chrono::nanoseconds(std::chrono::steady_clock::now() - mStart).count());
    }

    KSimulatedBus& mBus;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

/// Returns when the user has closed all their windows.
void RunMeasurement(KWindowSystem& windows, const std::vector<KImLinConfiguration*>& blocks) {
    KNodeChain chain;
    KSimulatedBus bus(chain);
    bus.Start();
    const KRealTimeClock clock(bus);
    for (KImLinConfiguration* pBlock : blocks) {
        if (!pBlock->UserMsg0()) {
            throw KFailure("The window of \"" + pBlock->GetName() + "\" could not be opened.");
        }
    }
    for (KImLinConfiguration* pBlock : blocks) {
        windows.Run(pBlock->GetConfigurationBox());
    }
    bus.Stop();
}

class KMasterCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        CLI::App& command = *launcher.add_subcommand("master", "Drive the scheduler of the simulated bus by hand");
        command.footer(
            "Each channel gets a window. When the last is closed, the tables, slots and options are saved to\n"
            "--config, which need not exist yet.\n\n"
            "Example:\n  linhost master --ldf examples/door.ldf --config door.cfg");
        return command;
    }

    KConfigUse GetConfigUse() const override { return KConfigUse::kMayBeNew; }

    KExitStatus Run(const KCommonOptions& options) override {
        const KNetworkFiles networks = GetAttachedNetworks();
        if (networks.empty()) {
            throw MakeNoNetworkError("master", GetConfigUse());
        }
        CheckCanSaveConfiguration(options);
        KWindowSystem windows;
        std::vector<KImLinConfiguration*> blocks;
        for (const auto& [channel, file] : networks) {
            blocks.push_back(&ProvideMasterBlock(channel));
        }
        RunMeasurement(windows, blocks);
        if (!options.mConfigFile.empty()) {
            CheckIsNoOtherInput(options.mConfigFile);
            SaveConfiguration(NPathUtils::KPath(options.mConfigFile));
        }
        return KExitStatus::kSuccess;
    }
};

}  // namespace

std::unique_ptr<ICommand> MakeMasterCommand() {
    return std::make_unique<KMasterCommand>();
}
