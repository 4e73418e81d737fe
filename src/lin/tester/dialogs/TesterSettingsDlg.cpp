/*
 * Shows a tester's settings in a dialog and writes them back on OK; a second dialog adds the J2602
 * switches to the first. OnInitDialog fills the boxes through ShowSwitches and then runs the
 * update methods, which enable dependent controls by the boxes just set. OnOK stores the trace
 * window's name first, as only that can be refused, and then the rest through StoreSwitches.
 * KScopeBoxes translates between a three-level setting and its two boxes for both dialogs.
 */
#include "lin/tester/dialogs/TesterSettingsDlg.h"

#include <utility>

#include "host/base/Check.h"
#include "host/base/Text.h"
#include "host/base/texts/DialogTexts.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/dialogs/NumberFields.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;

namespace {

/// A use of the oscilloscope, whose three levels are shown by a box and a second one that depends on it.
template <typename Level>
struct KScopeBoxes {
    // The level with a snapshot ticks both boxes, the plain one only the first, and any other
    // value neither.
    void Show(const KWindow& window, Level level) const {
        window.SetChecked(mUseBox, level == mOn || level == mWithSnapshot);
        window.SetChecked(mSnapshotBox, level == mWithSnapshot);
    }

    // The dependent box is only disabled and keeps its tick, which comes back into force when the
    // first box is ticked again.
    void Update(const KWindow& window) const { window.Enable(mSnapshotBox, window.IsChecked(mUseBox)); }

    Level Read(const KWindow& window) const {
        // Has to be tested first, because the disabled snapshot box may still be ticked.
        if (!window.IsChecked(mUseBox)) {
            return mOff;
        }
        return window.IsChecked(mSnapshotBox) ? mWithSnapshot : mOn;
    }

    KControlId mUseBox;
    KControlId mSnapshotBox;
    Level mOff;
    Level mOn;
    Level mWithSnapshot;
};

// The values are assigned by position, so their order must follow the members: the two boxes, then
// off, on and with snapshot.
constexpr KScopeBoxes<KScopeCaptureSetting> kCapture{
    kScopeTrigger, kScopeTriggerSnapshot, KScopeCaptureSetting::kNoCapture, KScopeCaptureSetting::kTriggerOnFailure,
    KScopeCaptureSetting::kTriggerOnFailureWithSnapshot};

constexpr KScopeBoxes<KScopeVerificationSetting> kVerification{
    kScopeVerification, kScopeVerificationSnapshot, KScopeVerificationSetting::kNoVerification,
    KScopeVerificationSetting::kVerifyViaScope, KScopeVerificationSetting::kVerifyViaScopeWithSnapshot};

}  // namespace

KLinConfTesterSettingsDlg::KLinConfTesterSettingsDlg(boost::shared_ptr<ITesterSettings> pTesterSettings)
    : KLinConfTesterSettingsDlg(NTesterTemplate::kTester, std::move(pTesterSettings)) {}

KLinConfTesterSettingsDlg::KLinConfTesterSettingsDlg(KTemplateId templateId,
                                                     boost::shared_ptr<ITesterSettings> pTesterSettings)
    : KDialog(templateId), mpTesterSettings(std::move(pTesterSettings)) {
    // Null is reported but the dialog is still built, so OnInitDialog and OnOK test the pointer
    // again before they use it.
    HOST_CHECK(mpTesterSettings != nullptr);
    SetHelp(NTesterHelp::kTester, kTesterHelp);
    HandleCommand(kAddTrace, [this] { UpdateTextSettingControl(); });
    HandleCommand(kScopeTrigger, [this] { UpdateScopeControls(); });
}

bool KLinConfTesterSettingsDlg::OnInitDialog() {
    if (HOST_CHECK(mpTesterSettings != nullptr)) {
        SetText(kTraceWindow, mpTesterSettings->GetTextSetting());
        ShowSwitches(*mpTesterSettings);
    }
    // Both read the boxes, so they have to run after ShowSwitches has set them.
    UpdateTextSettingControl();
    UpdateScopeControls();
    return true;
}

void KLinConfTesterSettingsDlg::ShowSwitches(const ITesterSettings& settings) {
    SetChecked(kAddTrace, settings.IsTextSettingEnabled());
    kCapture.Show(*this, settings.GetScopeCaptureSetting());
}

void KLinConfTesterSettingsDlg::UpdateTextSettingControl() {
    Enable(kTraceWindow, IsChecked(kAddTrace));
}

void KLinConfTesterSettingsDlg::UpdateScopeControls() {
    kCapture.Update(*this);
}

void KLinConfTesterSettingsDlg::OnOK() {
    if (HOST_CHECK(mpTesterSettings != nullptr)) {
        // A refused name leaves the dialog open with none of the settings changed. With the box
        // unticked the name isn't looked at, and the stored one remains.
        if (IsChecked(kAddTrace) && !StoreTextSetting()) {
            return;
        }
        StoreSwitches(*mpTesterSettings);
    }
    KDialog::OnOK();
}

bool KLinConfTesterSettingsDlg::StoreTextSetting() {
    auto& field = Get<IEdit>(kTraceWindow);
    const std::string name(Trim(field.GetText()));
    // The text is trimmed beforehand, so a name of nothing but blanks is refused as well.
    if (name.empty()) {
        ShowTesterError(LoadResourceText(NDialogText::kNoTraceWindowName));
        field.SetFocus();
        return false;
    }
    mpTesterSettings->SetTextSetting(name);
    return true;
}

void KLinConfTesterSettingsDlg::StoreSwitches(ITesterSettings& settings) const {
    settings.SetTextSettingEnabled(IsChecked(kAddTrace));
    settings.SetScopeCaptureSetting(kCapture.Read(*this));
}

// The cast yields null for settings of another type, which the base constructor then reports, so
// the caller has to convert them beforehand.
KLinConfTesterJ2602SettingsDlg::KLinConfTesterJ2602SettingsDlg(
    const boost::shared_ptr<ITesterSettings>& pTesterSettings)
    : KLinConfTesterSettingsDlg(NTesterTemplate::kJ2602Tester,
                                boost::dynamic_pointer_cast<IJ2602TesterSettings>(pTesterSettings)) {
    HandleCommand(kScopeVerification, [this] { UpdateScopeControls(); });
}

void KLinConfTesterJ2602SettingsDlg::ShowSwitches(const ITesterSettings& settings) {
    KLinConfTesterSettingsDlg::ShowSwitches(settings);
    // A cast to a reference throws if the type is wrong. It holds here because the constructor
    // lets only J2602 settings or null through, and OnInitDialog doesn't get here with null.
    const auto& j2602Settings = dynamic_cast<const IJ2602TesterSettings&>(settings);
    kVerification.Show(*this, j2602Settings.GetScopeVerificationSetting());
    SetChecked(kExternalBusLoad, j2602Settings.GetUseExternalBusload());
}

void KLinConfTesterJ2602SettingsDlg::StoreSwitches(ITesterSettings& settings) const {
    KLinConfTesterSettingsDlg::StoreSwitches(settings);
    auto& j2602Settings = dynamic_cast<IJ2602TesterSettings&>(settings);
    j2602Settings.SetScopeVerificationSetting(kVerification.Read(*this));
    j2602Settings.SetUseExternalBusload(IsChecked(kExternalBusLoad));
}

void KLinConfTesterJ2602SettingsDlg::UpdateScopeControls() {
    // The base part must be kept, because ticking either scope box ends in this update and both
    // pairs have to be right afterwards.
    KLinConfTesterSettingsDlg::UpdateScopeControls();
    kVerification.Update(*this);
}
