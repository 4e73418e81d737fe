/*
 * Shows and stores the LIN 2.0 settings, where the box kReconfigurable decides between two groups
 * of controls: ticked, the node configuration boxes are enabled, otherwise the diagnostic frames.
 * Typing a NAD also changes the first byte of both frames. On OK the identification is written
 * first, then the frames are read, and only when they pass do the frames, support levels and bus
 * behaviour follow.
 */
#include "host/base/Check.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/dialogs/IUTSettingDialogs.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;

KLinConfTesterIUTSettingLIN20Dlg::KLinConfTesterIUTSettingLIN20Dlg(const boost::shared_ptr<IIUTSettings>& pSettings)
    : KIUTSettingDlg(NTesterTemplate::kLin20, NTesterHelp::kLin20, kIUTHelp),
      mpIUTSettings(boost::dynamic_pointer_cast<ILin20IUTSettings>(pSettings)) {
    if (HOST_CHECK(mpIUTSettings != nullptr)) {
        BindIdentification(*mpIUTSettings);
    }
    Handle(kNad, KNotification::kTextChanged, [this] { CopyNadToFrames(); });
    HandleCommand(kReconfigurable, [this] { EnableNodeConfigurationControls(IsChecked(kReconfigurable)); });
}

bool KLinConfTesterIUTSettingLIN20Dlg::OnInitDialog() {
    if (!HOST_CHECK(mpIUTSettings != nullptr)) {
        return true;
    }
    const ILin20IUTSettings& settings = *mpIUTSettings;
    ShowBusBehaviour(settings);
    ShowIdentification(settings);
    SetChecked(kReconfigure, settings.GetReconfigureBeforeTest());
    SetChecked(kReconfigurable, settings.IsReconfigurationPossible());
    SetChecked(kAssignFrameIdResponse, settings.IsAssignFrameIDResponseSupported());
    SetChecked(kAssignNad, settings.IsAssignNADSupported());
    SetChecked(kAssignNadResponse, settings.IsAssignNADResponseSupported());
    SetChecked(kConditionalChangeNad, settings.IsConditionalChangeNADSupported());
    SetChecked(kConditionalChangeNadResponse, settings.IsConditionalChangeNADResponseSupported());
    // After the identification, whose NAD has just been copied into the frames.
    ShowDiagnosticFrames(settings);
    EnableNodeConfigurationControls(IsChecked(kReconfigurable));
    return true;
}

void KLinConfTesterIUTSettingLIN20Dlg::CopyNadToFrames() {
    // A LIN diagnostic frame starts with the NAD. It is copied unchecked on each change, even
    // while the frame fields are disabled.
    for (const KControlId firstByte : {kRequest, kResponse}) {
        SetEditValue(Get<IEdit>(firstByte), GetEditValue(Get<IEdit>(kNad)));
    }
}

void KLinConfTesterIUTSettingLIN20Dlg::EnableNodeConfigurationControls(bool isEnabled) {
    for (const KControlId box : {kReconfigure, kAssignFrameIdResponse, kAssignNad, kAssignNadResponse,
                                 kConditionalChangeNad, kConditionalChangeNadResponse}) {
        Enable(box, isEnabled);
    }
    EnableDiagnosticFrames(!isEnabled);
}

void KLinConfTesterIUTSettingLIN20Dlg::OnOK() {
    if (!HOST_CHECK(mpIUTSettings != nullptr) || Store()) {
        KDialog::OnOK();
    }
}

bool KLinConfTesterIUTSettingLIN20Dlg::Store() {
    ILin20IUTSettings& settings = *mpIUTSettings;
    // With kReconfigurable ticked the frame fields are disabled and thus not checked, yet their
    // bytes are still read and stored.
    const auto frames = StoreIdentification(settings) ? ReadDiagnosticFrames() : std::nullopt;
    if (!frames) {
        return false;
    }
    settings.SetDiagnosticFrames(frames->mRequest, frames->mResponse);

    const bool isReconfigurable = IsChecked(kReconfigurable);
    const auto level = [&](KControlId supported, KControlId answered) {
        // Disabling a box doesn't clear its tick, so a support tick counts only together with
        // kReconfigurable: with kAssignNad ticked but kReconfigurable not, the first argument is
        // false. The answer tick is passed on as it stands.
        return ToSupportLevel(isReconfigurable && IsChecked(supported), IsChecked(answered));
    };
    // Assigning frame IDs has no support box of its own here; it counts as supported exactly when
    // kReconfigurable is ticked.
    settings.SetAssignFrameIDSupportLevel(level(kReconfigurable, kAssignFrameIdResponse));
    settings.SetAssignNADSupportLevel(level(kAssignNad, kAssignNadResponse));
    settings.SetConditionalChangeNADSupportLevel(level(kConditionalChangeNad, kConditionalChangeNadResponse));
    settings.SetReconfigureBeforeTest(isReconfigurable && IsChecked(kReconfigure));
    StoreBusBehaviour(settings);
    return true;
}
