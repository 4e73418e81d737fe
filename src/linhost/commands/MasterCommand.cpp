#include <algorithm>
#include <chrono>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/base/MessageBox.h"
#include "host/base/WriteWindow.h"
#include "host/setup/Networks.h"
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

/// Saves --config as the last window closes, while it is still there: a failed save keeps it open, unless the user
/// chooses to close it without saving.
class KSaveOnLastClose {
public:
    KSaveOnLastClose(const KCommonOptions& options, const std::vector<KImLinConfiguration*>& blocks) : mBlocks(blocks) {
        if (options.mConfigFile.empty()) {
            return;
        }
        for (KImLinConfiguration* pBlock : mBlocks) {
            pBlock->GetConfigurationBox().SetCloseQuery([this, pBlock, &options] {
                const bool isLast = std::ranges::none_of(mBlocks, [pBlock](KImLinConfiguration* pOther) {
                    return pOther != pBlock && pOther->GetConfigurationBox().Exists();
                });
                const std::optional<std::string> error =
                    isLast ? SaveOwnItems(options, typeid(KImLinConfiguration)) : std::nullopt;
                if (!error) {
                    return true;
                }
                // The answer that comes first, and that Enter gives, is the one that loses nothing.
                mIsLost = PopupAppMsgBox(*error +
                                             "\n\nThe tables, slots and options were not saved. Keep the window open, "
                                             "to save them when you close it again?",
                                         {}, KMessageBoxStyle::kErrorYesNo) == KMessageBoxAnswer::kNo;
                return mIsLost;
            });
        }
    }
    KSaveOnLastClose(const KSaveOnLastClose&) = delete;
    KSaveOnLastClose& operator=(const KSaveOnLastClose&) = delete;

    ~KSaveOnLastClose() {
        for (KImLinConfiguration* pBlock : mBlocks) {
            pBlock->GetConfigurationBox().SetCloseQuery({});
        }
    }

    /// Whether the user closed the last window on a failed save.
    bool IsLost() const { return mIsLost; }

private:
    const std::vector<KImLinConfiguration*>& mBlocks;
    bool mIsLost = false;
};

class KMasterCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        CLI::App& command = *launcher.add_subcommand("master", "Drive the scheduler of the simulated bus by hand");
        command.footer(
            "Each channel gets a window. When the last is closed, the tables, slots and options are saved to\n"
            "--config, which need not exist yet; the rest of the file is kept as it is then.\n\n"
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
        const KSaveOnLastClose saving(options, blocks);
        RunMeasurement(windows, blocks);
        if (saving.IsLost()) {
            WriteOutput(KOutputPage::kSystem, KSeverity::kError,
                        "Closed: the tables, slots and options were not saved.");
            return KExitStatus::kFailure;
        }
        return KExitStatus::kSuccess;
    }
};

}  // namespace

std::unique_ptr<ICommand> MakeMasterCommand() {
    return std::make_unique<KMasterCommand>();
}
