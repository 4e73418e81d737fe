/*
 * Drives the page on which a tester node gets its LIN network, the file its slave is read from and
 * the slave itself. A handler first changes the shared state (mpNetwork, mIsNcfMode or
 * mNcfFileName), then calls InitDBNetwork and after it InitSlaveNodeCtrls, because the second
 * fills the list from what the first looked up. InitSlaveNodeCtrls ends in
 * UpdateCurrentSlaveDBNode, which lets AdoptSlaveNode keep or replace the IUT settings in
 * mpTestSpecification and then sets the controls by them. OnKillActive holds the user on the page
 * until network, file and slave fit together.
 */
#include "lin/tester/dialogs/LinConfTesterCfgDlg.h"

#include <array>
#include <memory>
#include <typeinfo>

#include "host/base/Check.h"
#include "host/base/MessageBox.h"
#include "host/base/Text.h"
#include "host/base/texts/DialogTexts.h"
#include "host/base/texts/GeneralTexts.h"
#include "host/base/texts/GeneratorTexts.h"
#include "host/database/Bus.h"
#include "host/setup/LinConfTestNode.h"
#include "host/windows/Editors.h"
#include "host/windows/Resources.h"
#include "host/windows/WindowSystem.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/tester/dialogs/IUTInitDlg.h"
#include "lin/tester/dialogs/IUTSettingDialogs.h"
#include "lin/tester/dialogs/NumberFields.h"
#include "lin/tester/dialogs/TesterSettingsDlg.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;
using TarnLib::ILINBus;
using TarnLib::ILINSlaveNode;

namespace {

bool IsJ2602(const ILINSlaveNode& node) {
    return GetLinProtocolVersionFromString(node.GetProtocolVersionString()) == KLinProtocolVersion::kJ2602;
}

// On references to polymorphic objects typeid gives the dynamic type, so a class and one derived
// from it count as different kinds.
bool AreOfSameKind(const IIUTSettings& left, const IIUTSettings& right) {
    return typeid(left) == typeid(right);
}

/// In any case, but two slaves may differ in nothing else: then it is the one spelled alike.
std::optional<int> FindSlaveRow(const IChoice& slaves, std::string_view name) {
    // With the rows "Door" and "DOOR", the name "DOOR" must give the second one, which a search
    // that ignores case could miss by stopping at the first.
    const auto exact = slaves.Find([&](int row) { return slaves.GetText(row) == name; });
    return exact ? exact : slaves.Find([&](int row) { return EqualsIgnoringCase(slaves.GetText(row), name); });
}

// The first cast that succeeds decides. The LIN 2.0 dialog takes whatever matches none of them,
// which would include a null pointer, so the caller checks for that beforehand.
std::unique_ptr<KDialog> CreateIUTDialog(const boost::shared_ptr<IIUTSettings>& pSettings,
                                         ITestSpecification& specification) {
    if (boost::dynamic_pointer_cast<IJ2602IUTSettings>(pSettings)) {
        return std::make_unique<KLinConfTesterIUTSettingJ2602Dlg>(pSettings);
    }
    if (boost::dynamic_pointer_cast<ILin21AndHigherIUTSettings>(pSettings)) {
        return std::make_unique<KLinConfTesterIUTSettingLIN21Dlg>(pSettings, specification.GetTestModuleSettings());
    }
    if (boost::dynamic_pointer_cast<ILin13IUTSettings>(pSettings)) {
        return std::make_unique<KLinConfTesterIUTSettingLIN13Dlg>(pSettings);
    }
    return std::make_unique<KLinConfTesterIUTSettingLIN20Dlg>(pSettings);
}

}  // namespace

// For a node of another type mpTestSpecification stays null. GetIUTSettings dereferences it
// unchecked, so every way into the page that leads there has to test it first.
KLinConfTesterCfgDlg::KLinConfTesterCfgDlg(KProgrammedNode& node) : KNodeConfDlg(node, NTesterTemplate::kPage) {
    TQAssertInitializedLinDll();
    if (const auto* linConfTesterNode = dynamic_cast<const KLinConfTestNode*>(&node);
        HOST_CHECK(linConfTesterNode != nullptr)) {
        mpTestSpecification = linConfTesterNode->GetTestSpecification();
        mpNetwork = linConfTesterNode->GetNetwork();
    }

    using KPage = KLinConfTesterCfgDlg;
    using enum KNotification;
    struct KEntry {
        KControlId mControl;
        KNotification mNotification;
        void (KPage::*mpHandler)();
    };
    constexpr std::array kMessageMap{
        KEntry{kNetwork, kSelectionChanged, &KPage::OnSelChangeNetwork},
        KEntry{kUseLdf, kClicked, &KPage::OnUseLDF},
        KEntry{kUseNcf, kClicked, &KPage::OnUseNCF},
        KEntry{kBrowseNcf, kClicked, &KPage::OnSelectNCFFile},
        KEntry{kEditNcf, kClicked, &KPage::OnOpenNCFEditor},
        KEntry{kSlaveNode, kSelectionChanged, &KPage::OnSelChangeSlaveNode},
        KEntry{kUseIso17987, kClicked, &KPage::OnChangeUseISO17987TestSpecification},
        KEntry{kIUTSettings, kClicked, &KPage::OnConfigureIUTSettings},
        KEntry{kResetSettings, kClicked, &KPage::OnConfigureIUTInitSettings},
        KEntry{kTesterSettings, kClicked, &KPage::OnConfigureTesterSettings},
    };
    for (const KEntry& entry : kMessageMap) {
        // The handler is copied into the lambda because kMessageMap is gone once the constructor
        // returns. The check in here covers all the handlers of the table, which therefore use
        // mpTestSpecification without one.
        Handle(entry.mControl, entry.mNotification, [this, pHandler = entry.mpHandler] {
            if (HOST_CHECK(mpTestSpecification != nullptr)) {
                (this->*pHandler)();
            }
        });
    }
}

bool KLinConfTesterCfgDlg::OnInitDialog() {
    if (HOST_CHECK(mpTestSpecification != nullptr)) {
        // The mode and the file name have to be restored from the stored settings before
        // SetDialogData, since its steps choose between LDF and NCF by them.
        if (const auto pSettings = GetIUTSettings(); pSettings != nullptr && pSettings->IsNodeCapabilityFileUsed()) {
            if (const auto pNcfFileName = pSettings->GetNodeCapabilityFileName(); HOST_CHECK(pNcfFileName != nullptr)) {
                mNcfFileName = *pNcfFileName;
            }
            mIsNcfMode = true;
        }
        SetDialogData();
    }
    Get(kEditNcf).SetToolTip(LoadResourceText(NDialogText::kNcfEditorTip));
    Get(kProtocol).SetToolTip(LoadResourceText(NDialogText::kProtocolTip));
    Get<IButton>(kEditNcf).SetImage(KResources<KBitmap>::Load(kEditNcfBitmap).mImages.at(0));
    return true;
}

void KLinConfTesterCfgDlg::SetDialogData() {
    InitLinNetworksCtrl();
    InitDBNetwork();
    // The name is asked for only after InitDBNetwork, which may just have given the specification
    // settings for another slave.
    InitSlaveNodeCtrls(GetSlaveNodeName());
    SetChecked(mIsNcfMode ? kUseNcf : kUseLdf, true);
    EnableNCFPathSelection(mIsNcfMode);
    ShowNCFPath();
    ToggleNCFFileEditorButton();
}

void KLinConfTesterCfgDlg::InitLinNetworksCtrl() {
    auto& networks = Get<IChoice>(kNetwork);
    networks.Clear();
    if (const ISSConfiguration* pSetup = SSGetConfiguration()) {
        for (ISSBus* pBus : pSetup->GetBuses()) {
            if (pBus->GetBusType() == KBusType::kLin) {
                networks.Add(pBus->GetName(), pBus);
            }
        }
    }
    // any_cast to a pointer type throws unless exactly that type was stored, so each row has to
    // carry an ISSBus*.
    const auto found =
        networks.Find([&](int row) { return std::any_cast<ISSBus*>(networks.GetData(row)) == mpNetwork; });
    // Without a match an empty row is added and selected. Its null is cast to ISSBus* because a
    // plain nullptr would be stored as another type and break the any_cast above.
    networks.Select(found ? *found : networks.Add("", static_cast<ISSBus*>(nullptr)));
}

void KLinConfTesterCfgDlg::InitDBNetwork() {
    if (mpNetwork == nullptr) {
        return;
    }
    const KChannel channel = GetChannelNumberForSimulationSetupLinNetwork(mpNetwork);
    mpLdfBus = GetLinBusForChannel(channel);
    // This opens the NCF even if the settings turn out to be kept below. It is false both in LDF
    // mode and for an NCF that can't be read.
    const bool hasNcf = mIsNcfMode && RefreshNcfDatabase();
    // Settings that already belong to this channel stay, and with them the slave and what was
    // configured for it. Only a change to another channel, or having no settings at all, leads to
    // a new first slave.
    if (const auto pSettings = GetIUTSettings(); pSettings != nullptr && pSettings->GetLINChannel() == channel) {
        return;
    }
    // An unreadable NCF ends up here too, so the specification then gets the network's default
    // settings.
    if (!hasNcf) {
        mpTestSpecification->SetIUTSettings(IIUTSettings::CreateDefaultIUTSettings(mpNetwork));
    } else if (const ILINSlaveNode* pFirstNode = GetNcfBus()->GetSlaveNodes().At(0)) {
        mpTestSpecification->SetIUTSettings(CreateIUTSettings(pFirstNode));
    }
}

void KLinConfTesterCfgDlg::InitSlaveNodeCtrls(const std::string& nodeName) {
    auto& slaves = Get<IChoice>(kSlaveNode);
    slaves.Clear();
    // The nodes listed below come from the file as it is now, not as it was when it was last
    // opened.
    if (mIsNcfMode) {
        OpenNCF();
    }
    // An unreadable NCF doesn't fall back to the LDF here: the list then holds at most the name
    // added below.
    if (const ILINBus* pBus = mIsNcfMode ? GetNcfBus() : mpLdfBus) {
        for (const ILINSlaveNode* pNode : pBus->GetSlaveNodes()) {
            slaves.Add(pNode->GetName());
        }
    }
    if (!nodeName.empty()) {
        const auto found = FindSlaveRow(slaves, nodeName);
        // A name that the file lacks is added as a row, so that the user sees what was configured.
        // If no node is found for it, UpdateCurrentSlaveDBNode clears the settings and
        // OnKillActive refuses to leave the page.
        slaves.Select(found ? *found : slaves.Add(nodeName));
    }
    UpdateCurrentSlaveDBNode();
}

const ILINSlaveNode* KLinConfTesterCfgDlg::GetCurrentSelectedSlaveNode() {
    const auto& slaves = Get<IChoice>(kSlaveNode);
    if (slaves.GetCount() == 0) {
        return nullptr;
    }
    // In NCF mode the file is read again, which ends the life of nodes fetched earlier. If that
    // fails, the node comes from the LDF, so callers that need one of the NCF must check the file
    // themselves, as AdoptSlaveNode and OnKillActive do.
    const ILINBus* pBus = mIsNcfMode && RefreshNcfDatabase() ? GetNcfBus() : mpLdfBus;
    return pBus != nullptr ? pBus->GetSlaveNodes().Find(slaves.GetSelectedText()) : nullptr;
}

void KLinConfTesterCfgDlg::UpdateCurrentSlaveDBNode() {
    AdoptSlaveNode(GetCurrentSelectedSlaveNode());
    // Fetched only after AdoptSlaveNode, which may have put other settings, or none, into the
    // specification. Without settings the protocol text is emptied and the buttons that need them
    // are disabled.
    const auto pSettings = GetIUTSettings();
    const bool hasSettings = pSettings != nullptr;
    SetText(kProtocol, hasSettings ? pSettings->GetProtocolVersionString() : "");
    Enable(kIUTSettings, hasSettings);
    Enable(kResetSettings, hasSettings);
    Enable(kTesterSettings, hasSettings && TarnLib::IsLin2Version(pSettings->GetDatabaseProtocolVersion()));
    Enable(kUseIso17987, hasSettings && pSettings->CanChangeISO17987TestSpecificationUsage());
    SetChecked(kUseIso17987, hasSettings && pSettings->UsesISO17987TestSpecification());
}

// Keeps the present settings if they still fit the node, so that values the user has configured
// survive a refill of the list. Otherwise they are replaced, and a null node clears them.
void KLinConfTesterCfgDlg::AdoptSlaveNode(const ILINSlaveNode* pNode) {
    const auto pCurrent = GetIUTSettings();
    if (pNode != nullptr && pCurrent != nullptr && pCurrent->IsSlaveNode(pNode)) {
        // Settings know their slave by name, and in another file that name may stand for another protocol.
        const auto pFitting = mpNetwork != nullptr ? IIUTSettings::CreateIUTSettings(pNode, mpNetwork) : pCurrent;
        // The settings made for comparison serve only to show which class the node calls for, and
        // are then dropped. If a slave of the same name is LIN 1.3 in one file and LIN 2.1 in the
        // other, the classes differ and the present settings go. Without a network the present
        // ones are compared with themselves and stay.
        if (pFitting != nullptr && AreOfSameKind(*pFitting, *pCurrent)) {
            return;
        }
    }
    // While the NCF can't be read, the node is one of the LDF, for which no new settings are made.
    const bool isFromChosenFile = !mIsNcfMode || GetNcfBus() != nullptr;
    mpTestSpecification->SetIUTSettings(isFromChosenFile ? CreateIUTSettings(pNode) : nullptr);
}

boost::shared_ptr<IIUTSettings> KLinConfTesterCfgDlg::CreateIUTSettings(const ILINSlaveNode* pNode) const {
    if (pNode == nullptr || mpNetwork == nullptr) {
        return nullptr;
    }
    auto pSettings = IIUTSettings::CreateIUTSettings(pNode, mpNetwork);
    if (pSettings != nullptr && mIsNcfMode) {
        // The file name travels with the settings, because OnInitDialog learns from them that the
        // page has to start in NCF mode and with which file.
        pSettings->SetNodeCapabilityFileName(mNcfFileName);
    }
    return pSettings;
}

std::string KLinConfTesterCfgDlg::GetSlaveNodeName() const {
    const auto pSettings = GetIUTSettings();
    return pSettings != nullptr ? pSettings->GetSlaveNodeName() : std::string();
}

// Closing first makes sure that a failure leaves no database of the previous file behind. True
// means only that there is an accessor; RefreshNcfDatabase also asks for its bus.
bool KLinConfTesterCfgDlg::OpenNCF() {
    CloseNCF();
    if (mNcfFileName.CheckForExistance()) {
        mpOpenNcf = CreateNodeCapabilityFileDatabaseAccessor(mNcfFileName);
    }
    return mpOpenNcf != nullptr;
}

void KLinConfTesterCfgDlg::EnableNCFPathSelection(bool isShown) {
    for (const KControlId control : {kNcfPath, kBrowseNcf, kEditNcf}) {
        Get(control).Show(isShown);
    }
}

// Has to be called again whenever the mode or the file name changes, as the button's state isn't
// derived anywhere else.
void KLinConfTesterCfgDlg::ToggleNCFFileEditorButton() {
    Enable(kEditNcf, mIsNcfMode && mNcfFileName.CheckForExistance());
}

void KLinConfTesterCfgDlg::ShowNCFPath() {
    Get<IEdit>(kNcfPath).ShowPath(mNcfFileName.GetAbsoluteName());
}

void KLinConfTesterCfgDlg::QueryLFEUsage(const NPathUtils::KPath& file) {
    if (PopupAppMsgBox(LoadResourceText(NDialogText::kOfferEditor), LoadResourceText(NGeneralText::kMessageCaption),
                       KMessageBoxStyle::kErrorYesNo) == KMessageBoxAnswer::kYes) {
        KDatabaseEditorLauncher::OpenLDFEditor(file);
    }
}

void KLinConfTesterCfgDlg::OnSelChangeNetwork() {
    // No selection and the empty row of InitLinNetworksCtrl both give null, which InitDBNetwork
    // answers by returning at once.
    mpNetwork = Get<IChoice>(kNetwork).GetSelectedData<ISSBus*>().value_or(nullptr);
    InitDBNetwork();
    InitSlaveNodeCtrls(GetSlaveNodeName());
}

void KLinConfTesterCfgDlg::OnSelChangeSlaveNode() {
    UpdateCurrentSlaveDBNode();
}

void KLinConfTesterCfgDlg::OnUseLDF() {
    mIsNcfMode = false;
    EnableNCFPathSelection(false);
    InitDBNetwork();
    if (const auto pSettings = GetIUTSettings()) {
        // Must come before the list is filled: AdoptSlaveNode may keep these very settings, and
        // with the file name still in them the page would open in NCF mode the next time.
        // mNcfFileName stays, so that switching back to NCF finds the same file.
        pSettings->RemoveNodeCapabilityFile();
    }
    InitSlaveNodeCtrls(GetSlaveNodeName());
}

void KLinConfTesterCfgDlg::OnUseNCF() {
    mIsNcfMode = true;
    EnableNCFPathSelection(true);
    ToggleNCFFileEditorButton();
    InitDBNetwork();
    InitSlaveNodeCtrls(GetSlaveNodeName());
}

void KLinConfTesterCfgDlg::OnSelectNCFFile() {
    const auto pSettings = GetIUTSettings();
    const auto pPresentFile = pSettings != nullptr ? pSettings->GetNodeCapabilityFileName() : nullptr;
    NPathUtils::KPath file = pPresentFile != nullptr ? pPresentFile->GetAbsoluteFileName() : NPathUtils::KPath();
    if (!GUIShowOpenSingleFileDialog(file, LoadResourceText(NDialogText::kNcfFiles), "ncf")) {
        return;
    }
    mNcfFileName.SetName(file);
    if (pSettings != nullptr) {
        // The present settings may outlast the calls below if channel, slave and kind are
        // unchanged, and would then still name the previous file.
        pSettings->SetNodeCapabilityFileName(mNcfFileName);
    }
    ShowNCFPath();
    ToggleNCFFileEditorButton();
    InitDBNetwork();
    InitSlaveNodeCtrls(GetSlaveNodeName());
    // Asked last, when the page already shows the new choice. The file remains chosen even if it
    // can't be read, so that the user can repair it in the editor offered here.
    if (!RefreshNcfDatabase()) {
        QueryLFEUsage(mNcfFileName.GetAbsoluteFileName());
    }
}

void KLinConfTesterCfgDlg::OnOpenNCFEditor() {
    KDatabaseEditorLauncher::OpenNCFEditor(mNcfFileName.GetAbsoluteFileName());
}

void KLinConfTesterCfgDlg::OnChangeUseISO17987TestSpecification() {
    const auto pSettings = GetIUTSettings();
    if (pSettings != nullptr && pSettings->CanChangeISO17987TestSpecificationUsage()) {
        pSettings->SetUseISO17987TestSpecification(IsChecked(kUseIso17987));
    }
}

void KLinConfTesterCfgDlg::OnConfigureIUTSettings() {
    // The button is disabled while there are no settings, so a null here is reported as an error
    // in the program and not shown to the user as a wrong choice.
    if (const auto pIUTSettings = GetIUTSettings(); HOST_CHECK(pIUTSettings != nullptr)) {
        CreateIUTDialog(pIUTSettings, *mpTestSpecification)->DoModal();
    }
}

void KLinConfTesterCfgDlg::OnConfigureIUTInitSettings() {
    const ILINSlaveNode* pNode = GetCurrentSelectedSlaveNode();
    if (pNode == nullptr) {
        HandleInvalidNode(NDialogText::kNoSlaveNode);
        return;
    }
    // Everything needed from the node is read before a dialog runs, because in NCF mode the
    // pointer holds only until the file is opened again.
    const bool offersHardwareResets = TarnLib::IsLin2Version(pNode->GetBaseProtocolVersion());
    if (IsJ2602(*pNode)) {
        KLinConfTesterJ2602IUTInitDlg(mpTestSpecification, offersHardwareResets).DoModal();
    } else {
        KLinConfTesterIUTInitDlg(mpTestSpecification, offersHardwareResets).DoModal();
    }
}

void KLinConfTesterCfgDlg::OnConfigureTesterSettings() {
    const ILINSlaveNode* pNode = GetCurrentSelectedSlaveNode();
    if (pNode == nullptr) {
        HandleInvalidNode(NDialogText::kNoSlaveNode);
        return;
    }
    auto pSettings = mpTestSpecification->GetTesterSettings();
    if (!IsJ2602(*pNode)) {
        KLinConfTesterSettingsDlg(pSettings).DoModal();
        return;
    }
    // The J2602 dialog casts its settings to IJ2602TesterSettings and would get null from another
    // type. The converted object goes into the specification first, so that the dialog edits the
    // one the specification holds; the new type stays even if the dialog is cancelled.
    if (pSettings->GetType() != KTesterSettingsType::kJ2602TesterSettings) {
        pSettings = ITesterSettings::ChangeType(pSettings, KTesterSettingsType::kJ2602TesterSettings);
        mpTestSpecification->SetTesterSettings(pSettings);
    }
    KLinConfTesterJ2602SettingsDlg(pSettings).DoModal();
}

bool KLinConfTesterCfgDlg::OnKillActive() {
    // A page that isn't visible, or has no specification to check, doesn't hold the user back.
    if (!IsVisible() || !HOST_CHECK(mpTestSpecification != nullptr)) {
        return true;
    }
    if (mpNetwork == nullptr) {
        ShowTesterError(LoadResourceText(NDialogText::kNoNetwork));
        return false;
    }
    // Has to precede the look at the slave: with an unreadable NCF, GetCurrentSelectedSlaveNode
    // would search the LDF and might find a node of the same name there.
    if (mIsNcfMode && !RefreshNcfDatabase()) {
        ShowTesterError(KResStr(NGeneratorText::kNcfUnreadable) + ".");
        Get(kNcfPath).SetFocus();
        return false;
    }
    const ILINSlaveNode* pNode = GetCurrentSelectedSlaveNode();
    const auto pSettings = GetIUTSettings();
    // Missing settings are let through here, since the checks further down find out the reason.
    // Settings for a slave other than the selected one are refused.
    if (pNode == nullptr || (pSettings != nullptr && !pSettings->IsSlaveNode(pNode))) {
        HandleInvalidNode(NDialogText::kNoSlaveNode);
        return false;
    }
    // From here on the settings, if there are any, match the node, so what follows only deals with
    // a slave that got none.
    if (pSettings != nullptr) {
        return true;
    }
    if (!IIUTSettings::CanIUTSettingsBeCreatedForSlaveNode(pNode, mpNetwork)) {
        HandleInvalidNode(NDialogText::kSlaveNotTestable);
        return false;
    }
    if (mpLdfBus == nullptr) {
        ShowTesterError(LoadResourceText(NDialogText::kNoLdf));
        Get(kNetwork).SetFocus();
        return false;
    }
    return true;
}

// The message comes before the refill, so that the user still sees the rejected choice while
// reading it. In NCF mode the refill reopens the file, so callers must not use a node afterwards.
void KLinConfTesterCfgDlg::HandleInvalidNode(KTextId text) {
    ShowTesterError(LoadResourceText(text));
    UpdateAvailableNodes();
    Get(kSlaveNode).SetFocus();
}

void KLinConfTesterCfgDlg::UpdateAvailableNodes() {
    InitDBNetwork();
    // The empty name keeps the rejected slave from being added to the list again.
    InitSlaveNodeCtrls({});
}

void KLinConfTesterCfgDlg::OnOK() {
    // The handlers have already written the choices into the specification, so only the node's
    // change mark remains to be set. OnCancel leaves that out.
    mNode.SetDirtyFlag(true);
    CloseNCF();
}

void KLinConfTesterCfgDlg::OnCancel() {
    CloseNCF();
}

bool KLinConfTesterCfgDlg::OnHelpInfo() {
    GUIShowHelpContext(NTesterHelp::kPage);
    return true;
}

void KLinConfTesterCfgDlg::GetAssignedBus(ISSCollection<ISSBus>& buses) const {
    if (mpNetwork != nullptr) {
        buses.push_back(mpNetwork);
    }
}

void KLinConfTesterCfgDlg::OverridePropertySheetButtonsText() {
    const KPropertySheet* pSheet = GetSheet();
    if (!HOST_CHECK(pSheet != nullptr)) {
        return;
    }
    // A dynamic_cast of null gives null, so a missing button and a control of another type both
    // end in this check.
    if (auto* pButton = dynamic_cast<IButton*>(pSheet->Find(kIdOk));
        HOST_CHECK_AS(pButton != nullptr, "NULL != pWnd")) {
        pButton->Enable(true);
        pButton->Show(true);
        pButton->SetText(LoadResourceText(NDialogText::kAcceptButton));
    }
}
