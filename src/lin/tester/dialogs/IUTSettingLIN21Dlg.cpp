/*
 * Shows and stores the settings for LIN 2.1 and higher, together with the name of the services
 * file, which belongs to the test module settings. Browsing changes only the dialog's copy of that
 * name; Store hands it over as its last step. The box for saving the configuration governs the
 * three buttons for the persistent configuration type: ticking it selects fully configured and
 * locks them.
 */
#include <utility>

#include "host/base/Check.h"
#include "host/windows/Editors.h"
#include "host/windows/WindowSystem.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/dialogs/IUTSettingDialogs.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;

namespace {

constexpr int kSingleFrameDeviceClass = 1;
constexpr int kTransportLayerDeviceClass = 2;

// Ties each button to its type for three uses: finding the button to select, enabling the group
// and storing the choice. A new type needs an entry here, or GetButton shows it as kPreconfigured.
constexpr std::array kConfigurationTypes{
    std::pair{kUnconfigured, KPersistentConfigurationType::kUnconfigured},
    std::pair{kPreconfigured, KPersistentConfigurationType::kPreconfigured},
    std::pair{kFullyConfigured, KPersistentConfigurationType::kFullyConfigured},
};

KControlId GetButton(KPersistentConfigurationType wanted) {
    for (const auto& [button, type] : kConfigurationTypes) {
        if (type == wanted) {
            return button;
        }
    }
    return kPreconfigured;
}

}  // namespace

KLinConfTesterIUTSettingLIN21Dlg::KLinConfTesterIUTSettingLIN21Dlg(
    const boost::shared_ptr<IIUTSettings>& pSettings, boost::shared_ptr<ITestModuleSettings> pTestModuleSettings)
    : KIUTSettingDlg(NTesterTemplate::kLin21, NTesterHelp::kLin21, kIUTHelp),
      mpIUTSettings(boost::dynamic_pointer_cast<ILin21AndHigherIUTSettings>(pSettings)),
      mpTestModuleSettings(std::move(pTestModuleSettings)) {
    // Each pointer is checked by itself, so without module settings the dialog still shows and
    // stores the IUT settings, and only the file name is left out.
    if (HOST_CHECK(mpTestModuleSettings != nullptr)) {
        mConformanceTesterServicesFileName = mpTestModuleSettings->GetServicesFileName();
    }
    if (HOST_CHECK(mpIUTSettings != nullptr)) {
        BindIdentification(*mpIUTSettings);
    }
    HandleCommand(kSaveConfiguration,
                  [this] { EnablePersistentConfigurationTypeControls(IsChecked(kSaveConfiguration)); });
    HandleCommand(kBrowseServicesFile, [this] { OnBrowseServicesFile(); });
    HandleCommand(kEditServicesFile, [this] { OnEditServicesFile(); });
}

bool KLinConfTesterIUTSettingLIN21Dlg::OnInitDialog() {
    if (!HOST_CHECK(mpIUTSettings != nullptr)) {
        return true;
    }
    const ILin21AndHigherIUTSettings& settings = *mpIUTSettings;
    ShowBusBehaviour(settings);
    ShowIdentification(settings);
    // Any class but 2 selects the button for class 1, and OK then stores 1.
    SetChecked(settings.GetDeviceClass() == kTransportLayerDeviceClass ? kDeviceClass2 : kDeviceClass1, true);
    SetChecked(kSaveConfiguration, settings.GetSaveConfigurationSupport());
    EnablePersistentConfigurationTypeControls(IsChecked(kSaveConfiguration));
    // The stored type is shown even where the step before has just forced another.
    SetChecked(GetButton(settings.GetIUTPersistentConfigurationType()), true);
    SetChecked(kReconfigure, settings.GetReconfigureBeforeTest());
    SetChecked(kAssignNad, settings.GetAssignNADSupport());
    SetChecked(kConditionalChangeNad, settings.GetConditionalChangeNADSupport());
    ShowServicesFile();
    return true;
}

// Unticking only unlocks the buttons; fully configured stays selected until the user picks another
// type.
void KLinConfTesterIUTSettingLIN21Dlg::EnablePersistentConfigurationTypeControls(bool isSaveConfigurationSupported) {
    if (isSaveConfigurationSupported) {
        SetChecked(kFullyConfigured, true);
    }
    for (const auto& [button, type] : kConfigurationTypes) {
        Enable(button, !isSaveConfigurationSupported);
    }
}

void KLinConfTesterIUTSettingLIN21Dlg::ShowServicesFile() {
    Get<IEdit>(kServicesFile).ShowPath(mConformanceTesterServicesFileName.GetAbsoluteName());
}

void KLinConfTesterIUTSettingLIN21Dlg::OnBrowseServicesFile() {
    NPathUtils::KPath file = mConformanceTesterServicesFileName.GetAbsoluteFileName();
    // The name changes only if the file dialog returns true; otherwise field and copy keep the
    // present file.
    if (GUIShowOpenSingleFileDialog(file, "", "ini")) {
        mConformanceTesterServicesFileName.SetName(file);
        ShowServicesFile();
    }
}

void KLinConfTesterIUTSettingLIN21Dlg::OnEditServicesFile() {
    if (!mConformanceTesterServicesFileName.IsEmpty()) {
        // Opens the file now chosen in the dialog, even if OK hasn't yet passed it on to the
        // settings.
        OpenInTextEditor(mConformanceTesterServicesFileName.GetAbsoluteFileName());
    }
}

void KLinConfTesterIUTSettingLIN21Dlg::OnOK() {
    if (!HOST_CHECK(mpIUTSettings != nullptr) || Store()) {
        KDialog::OnOK();
    }
}

// Bus behaviour is written before the first check, so it stays written if an identification value
// is refused. After StoreIdentification nothing can be refused any more.
bool KLinConfTesterIUTSettingLIN21Dlg::Store() {
    ILin21AndHigherIUTSettings& settings = *mpIUTSettings;
    StoreBusBehaviour(settings);
    if (!StoreIdentification(settings)) {
        return false;
    }
    // Looks at the ticks and not at whether the buttons are enabled, so the type forced by
    // kSaveConfiguration is stored too. With no button selected the stored type remains.
    for (const auto& [button, type] : kConfigurationTypes) {
        if (IsChecked(button)) {
            settings.SetIUTPersistentConfigurationType(type);
        }
    }
    settings.SetDeviceClass(IsChecked(kDeviceClass2) ? kTransportLayerDeviceClass : kSingleFrameDeviceClass);
    settings.SetReconfigureBeforeTest(IsChecked(kReconfigure));
    settings.SetAssignNADSupport(IsChecked(kAssignNad));
    settings.SetSaveConfigurationSupport(IsChecked(kSaveConfiguration));
    settings.SetConditionalChangeNADSupport(IsChecked(kConditionalChangeNad));
    if (HOST_CHECK(mpTestModuleSettings != nullptr)) {
        mpTestModuleSettings->SetServicesFileName(mConformanceTesterServicesFileName);
    }
    return true;
}
