/*
 * Opens the settings of a slave conformance test in a dialog and saves them to the configuration
 * file when the user accepts. The tester belongs to the setup, and the command works on a
 * reference to it. Saving happens inside the dialog through a callback, so by the time Configure
 * returns, only the outcome is left to report.
 */
#include <CLI/CLI.hpp>

#include "host/base/LINCallbacks.h"
#include "host/base/MessageBox.h"
#include "host/base/WriteWindow.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "host/windows/NodeConfDlg.h"
#include "host/windows/WindowSystem.h"
#include "linhost/Commands.h"
#include "linhost/Configuration.h"
#include "linhost/InputCheck.h"

namespace {

/// The configuration's first tester, or else a new one.
KLinConfTestNode& ProvideTester() {
    KSetup& setup = KSetup::Instance();
    if (const auto testers = setup.GetItems<KLinConfTestNode>(); !testers.empty()) {
        return *testers.front();
    }
    // A network is asked for only when a tester has to be made; one that the configuration already
    // holds is used as it is.
    ISSBus* pNetwork = TQModules::GetLINCallbacks()->GetConfTesterManager().GetLINNetworkForNewTester();
    if (pNetwork == nullptr) {
        throw MakeNoNetworkError("tester", KConfigUse::kMayBeNew);
    }
    return setup.Insert(std::make_unique<KLinConfTestNode>(), pNetwork);
}

class KTesterCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        return *launcher
                    .add_subcommand("tester", "Set up a slave conformance test in a window, and save it to --config")
                    ->footer(
                        "Example:\n"
                        "  linhost tester --ldf examples/door.ldf --config door.cfg\n"
                        "  linhost generate --config door.cfg");
    }

    KConfigUse GetConfigUse() const override { return KConfigUse::kMayBeNew; }

    KExitStatus Run(const KCommonOptions& options) override {
        KLinConfTestNode& tester = ProvideTester();
        // Checked before the dialog opens, so that an error thrown here costs the user no typing.
        CheckCanSaveConfiguration(options);
        // Not named again, but needed for its lifetime, which spans the dialog and any message box
        // that the callback opens.
        const KWindowSystem windows;
        // The page stays open after a failed save, so that the user can mend the cause and accept once more.
        const auto save = [&options] {
            // The type tells which of the setup's items are this command's own to save. No error
            // means success, and the callback then returns true to let the dialog finish.
            const std::optional<std::string> error = SaveOwnItems(options, typeid(KLinConfTestNode));
            if (error) {
                PopupAppMsgBox(
                    *error + "\n\nThe settings were not saved. Mend the cause and accept them again, or cancel.", {},
                    KMessageBoxStyle::kError);
            }
            return !error;
        };
        if (TQModules::GetLINCallbacks()->CreateConfTesterCfgDlg(tester)->Configure(save) != KDialogResult::kOk) {
            // A script has to tell this apart from a save.
            WriteOutput(KOutputPage::kSystem, KSeverity::kError, "Cancelled: the settings were not saved.");
            return KExitStatus::kFailure;
        }
        // Accepting without --config also ends in success, though nothing was written to a file,
        // so a warning says so.
        if (options.mConfigFile.empty()) {
            WriteOutput(KOutputPage::kSystem, KSeverity::kWarning,
                        "The settings were not saved. To keep them, give --config FILE.");
        } else {
            WriteOutput(KOutputPage::kSystem, KSeverity::kInformation,
                        "Saved. To write the test module, run: linhost generate --config " + options.mConfigFile);
        }
        return KExitStatus::kSuccess;
    }
};

}  // namespace

std::unique_ptr<ICommand> MakeTesterCommand() {
    return std::make_unique<KTesterCommand>();
}
