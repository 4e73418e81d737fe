/*
 * Lets the user choose how the device under test is reset and edit the values that go with the
 * method. On opening, the stored settings fill the lists, check boxes and members, and the members
 * are then written to the fields. Changing the method or the sleep detection only enables or
 * disables controls. OK reads the fields back, creates a new settings object for the chosen
 * method, fills it through whichever interfaces it implements, and hands it to the test
 * specification once every value has been accepted.
 */
#include "lin/tester/dialogs/IUTInitDlg.h"

#include <array>
#include <utility>

#include "host/base/Check.h"
#include "host/base/IniFile.h"
#include "host/base/MessageBox.h"
#include "host/base/TestCallbacks.h"
#include "host/base/texts/DialogTexts.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/dialogs/NumberExchange.h"
#include "lin/tester/dialogs/NumberFields.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;
using enum KIUTResetType;

namespace {

// Upper limits for CheckReal, which accepts the limit itself but not 0.
constexpr double kMaxSupplyVoltage = 28;
constexpr double kMaxCurrent = 2000;
constexpr KFieldRange kLowPowerTimeRange{150, 1'000'000, KFieldBase::kDecimalOnly};

/// Marks the row of a stored module that the test system no longer has.
constexpr auto kUnavailableModule = RMModuleSelectionCriteria::InvalidModuleSelectionCriteria;

/// The value if it is above 0 and at most `max`. Otherwise a disabled field gives `fallback` and an enabled one is
/// refused.
std::optional<double> CheckReal(IControl& field, double value, double max, double fallback) {
    if (value > 0 && value <= max) {
        return value;
    }
    // The user can't correct a disabled field, so whatever it holds must not block OK.
    if (!field.IsEnabled()) {
        return fallback;
    }
    PopupAppMsgBox(KResStr(NDialogText::kRealOutOfRange).Format(0.0, max));
    field.SetFocus();
    return std::nullopt;
}

/// These times have no range, but the settings keep them in an int, where a larger one would turn negative.
void ExchangeTime(KDataExchange& exchange, KControlId id, std::uint32_t& time) {
    ExchangeUnsignedText(exchange, id, "%u", time);
    // Checked only after a number was read successfully, so that a field isn't refused twice.
    // 3,000,000,000 fits the unsigned member but not an int.
    if (exchange.IsSaving() && !exchange.HasFailed() && !std::in_range<int>(time)) {
        RefuseNumber(exchange, id);
    }
}

}  // namespace

KIUTInitDlg::KIUTInitDlg(KTemplateId templateId, KSpecificationPtr pTestSpecification, bool offersHardwareResets)
    : KDialog(templateId),
      mpTestSpecification(std::move(pTestSpecification)),
      mOffersHardwareResets(offersHardwareResets),
      mOffersRelboxReset(KGetPrivateProfileIntA("LIN", "AllowRelboxForIUTResetInConformanceTester", gTessaroIniPath) ==
                         1) {
    // The later steps test the pointer again, so the dialog can still open and close without a
    // specification.
    HOST_CHECK(mpTestSpecification != nullptr);
    SetHelp(NTesterHelp::kReset, kResetHelp);
    // Which fields are enabled depends on both the method and the sleep detection, so a change of
    // either runs the same update.
    Handle(kResetMethod, KNotification::kSelectionChanged, [this] { UpdateResetControls(); });
    HandleCommand(kSleepDetection, [this] { UpdateResetControls(); });
}

// Runs in both directions, to fill the fields and to read them. The limits of the supply values
// aren't checked here but in OnOK, because they depend on which fields are enabled.
void KIUTInitDlg::DoDataExchange(KDataExchange& exchange) {
    ExchangeTime(exchange, kPowerOffTime, mPowerOffTime);
    ExchangeTime(exchange, kBusIdleTime, mBusIdleTime);
    ExchangeTime(exchange, kInitTime, mInitTime);
    ExchangeDoubleText(exchange, kSupplyVoltage, "%.2f", mSupplyVoltage);
    ExchangeDoubleText(exchange, kSleepCurrent, "%.2f", mSleepCurrent);
    ExchangeDoubleText(exchange, kAwakeCurrent, "%.2f", mAwakeCurrent);
    ExchangeUnsignedText(exchange, kLowPowerTime, "%u", mLowPowerTime);
}

bool KIUTInitDlg::OnInitDialog() {
    if (HOST_CHECK(mpTestSpecification != nullptr)) {
        const auto pSettings = mpTestSpecification->GetIUTInitializationSettings();
        // Null if the stored method uses no relay module. Both list functions accept that.
        const auto* pModuleSettings = dynamic_cast<const IModuleSettings*>(pSettings.get());
        InitResetMethodList(*pSettings);
        InitModuleSelectionList(pModuleSettings);
        InitOutputChannelTypeList(pModuleSettings);
        ShowValues(*pSettings);
    }
    // Needs the method list and the check box in their final state, since it reads both.
    UpdateResetControls();
    // Comes after ShowValues, which puts the stored numbers only into the members.
    UpdateData(KDataExchange::KDirection::kLoad);
    return true;
}

void KIUTInitDlg::InitResetMethodList(const ISettings& settings) {
    struct KMethod {
        KTextId mText;
        KIUTResetType mType;
        bool mIsOffered;
    };
    const std::array methods{
        KMethod{NDialogText::kNoReset, kNoIUTReset, true},
        KMethod{NDialogText::kRX3300Reset, kRX3300FamilyIUTReset, mOffersHardwareResets},
        KMethod{NDialogText::kRM6400Reset, kRM6400SystemIUTReset, mOffersHardwareResets},
        KMethod{NDialogText::kManualReset, kManualIUTReset, true},
        KMethod{NDialogText::kSoftwareReset, kSoftwareIUTReset, true},
        KMethod{NDialogText::kRelboxReset, kRelboxIUTReset, mOffersRelboxReset},
    };
    auto& list = Get<IChoice>(kResetMethod);
    list.Clear();
    for (const KMethod& method : methods) {
        if (method.mIsOffered) {
            const int row = list.Add(LoadResourceText(method.mText), method.mType);
            // The first row is selected provisionally, until the stored method turns up. If that
            // method isn't offered here, the first row, which means no reset, stays selected.
            if (row == 0 || method.mType == settings.GetResetType()) {
                list.Select(row);
            }
        }
    }
}

void KIUTInitDlg::InitModuleSelectionList(const IModuleSettings* pSettings) {
    auto& list = Get<IChoice>(kRelayModule);
    list.Clear();
    const int defaultRow =
        list.Add(LoadResourceText(NDialogText::kDefaultRelayModule), RMModuleSelectionCriteria::kDefaultModule);
    if (pSettings == nullptr) {
        // The module names aren't requested yet. UpdateResetControls fetches them once the user
        // picks the method that needs them.
        return;
    }
    FillRelayModuleNames();
    if (pSettings->GetModuleSelectionCriteria() == RMModuleSelectionCriteria::kDefaultModule) {
        list.Select(defaultRow);
        return;
    }
    const std::string& name = pSettings->GetModuleName();
    const auto found = list.Find([&](int row) { return list.GetText(row) == name; });
    // A stored module that is no longer present still appears under its name, but marked, so that
    // StoreModule refuses it until the user picks another.
    list.Select(found ? *found : list.Add(name, kUnavailableModule));
}

void KIUTInitDlg::InitOutputChannelTypeList(const IModuleSettings* pSettings) {
    auto& list = Get<IChoice>(kOutputChannel);
    list.Clear();
    const int first = list.Add("1", KOutputChannelType::kChannel1);
    const int second = list.Add("2", KOutputChannelType::kChannel2);
    if (pSettings != nullptr) {
        // Anything other than channel 1 is shown as channel 2, which is also what StoreModule
        // falls back to without a selection.
        list.Select(pSettings->GetOutputChannelType() == KOutputChannelType::kChannel1 ? first : second);
    }
}

void KIUTInitDlg::FillRelayModuleNames() {
    auto& list = Get<IChoice>(kRelayModule);
    // One row means that only the default module is listed. The test keeps the names from being
    // added again each time the method is chosen. If no names were found, the next call asks
    // again.
    if (list.GetCount() <= 1) {
        for (const std::string& name : TQModules::GetTestCallbacks().GetRelayModuleNames(kRM6400ModelNumber)) {
            list.Add(name, RMModuleSelectionCriteria::kModuleByName);
        }
    }
}

// A settings object may implement several of these interfaces, so each is tried on its own.
// Members whose interface is absent keep the value they had.
void KIUTInitDlg::ShowValues(const ISettings& settings) {
    if (const auto* pSupply = dynamic_cast<const ISupplySettings*>(&settings)) {
        SetChecked(kSleepDetection, pSupply->GetAutomaticSleepAwakeDetection());
        mSupplyVoltage = pSupply->GetSupplyVoltage();
        mSleepCurrent = pSupply->GetSleepCurrentConsumptionMax();
        mAwakeCurrent = pSupply->GetAwakeCurrentConsumptionMin();
        mLowPowerTime = static_cast<std::uint32_t>(pSupply->GetTimeToLowPowerStateInMs());
    }
    // The check box exists only in some templates, so the control has to be looked for before it
    // is used.
    if (const auto* pInterface = dynamic_cast<const IRX3300FamilyResetSettings*>(&settings);
        pInterface != nullptr && HasBusLevelAdjustment()) {
        SetChecked(kBusLevelAdjustment, pInterface->GetAutomaticBusLevelAdjustment());
    }
    if (const auto* pRelay = dynamic_cast<const IRelayBasedIUTResetSettings*>(&settings)) {
        mPowerOffTime = static_cast<std::uint32_t>(pRelay->GetPowerOffTime());
        mInitTime = static_cast<std::uint32_t>(pRelay->GetIUTInitTime());
    }
    if (const auto* pSoftware = dynamic_cast<const ISoftwareIUTResetSettings*>(&settings)) {
        mBusIdleTime = static_cast<std::uint32_t>(pSoftware->GetBusIdleTime());
    }
}

void KIUTInitDlg::UpdateResetControls() {
    const bool usesInterface = GetSelectedMethod() == kRX3300FamilyIUTReset;
    const bool usesModule = GetSelectedMethod() == kRM6400SystemIUTReset;
    const bool supplies = usesInterface || usesModule;
    Enable(kSupplyVoltage, supplies);
    Enable(kSleepDetection, supplies);
    for (const KControlId field : {kSleepCurrent, kAwakeCurrent, kLowPowerTime}) {
        // The current limits and the low power time matter only when sleep is detected
        // automatically, so they need a supplying method and the check box together.
        Enable(field, supplies && IsChecked(kSleepDetection));
    }
    Enable(kRelayModule, usesModule);
    Enable(kOutputChannel, usesModule);
    if (usesModule) {
        FillRelayModuleNames();
    }
    if (HasBusLevelAdjustment()) {
        Enable(kBusLevelAdjustment, usesInterface);
    }
}

KIUTResetType KIUTInitDlg::GetSelectedMethod() const {
    // No selection counts as no reset.
    return Get<IChoice>(kResetMethod).GetSelectedData<KIUTResetType>().value_or(kNoIUTReset);
}

bool KIUTInitDlg::HasBusLevelAdjustment() const {
    return Find(kBusLevelAdjustment) != nullptr;
}

void KIUTInitDlg::OnOK() {
    if (!UpdateData(KDataExchange::KDirection::kSave)) {
        return;
    }
    if (HOST_CHECK(mpTestSpecification != nullptr)) {
        // A fresh object is filled instead of the stored one. If a value is refused, it is
        // dropped, the dialog stays open and the specification keeps its previous settings.
        const auto pSettings = ISettings::Create(GetSelectedMethod());
        if (!StoreCheckedValues(*pSettings)) {
            return;
        }
        // Nothing in this step can be refused any more, so it comes after the checks.
        StoreUncheckedValues(*pSettings);
        mpTestSpecification->SetIUTInitializationSettings(pSettings);
    }
    KDialog::OnOK();
}

bool KIUTInitDlg::StoreCheckedValues(ISettings& settings) {
    auto* pSupply = dynamic_cast<ISupplySettings*>(&settings);
    auto* pModule = dynamic_cast<IModuleSettings*>(&settings);
    // Methods without a supply have nothing to check. Otherwise the chain ends at the first
    // refused value, so the user sees one message and the focus stays on that field.
    return pSupply == nullptr ||
           (StoreSupply(*pSupply) && (pModule == nullptr || StoreModule(*pModule)) && StoreLowPowerTime(*pSupply));
}

bool KIUTInitDlg::StoreSupply(ISupplySettings& settings) {
    // Passes an accepted value to the setter and tells whether there was one. The calls below are
    // joined by &&, so a refused voltage leaves both currents unchecked.
    const auto store = [&](void (ISupplySettings::*pSetter)(double), std::optional<double> value) {
        if (value) {
            (settings.*pSetter)(*value);
        }
        return value.has_value();
    };
    return store(&ISupplySettings::SetSupplyVoltage,
                 CheckReal(Get(kSupplyVoltage), mSupplyVoltage, kMaxSupplyVoltage, kDefaultSupplyVoltage)) &&
           store(&ISupplySettings::SetSleepCurrentConsumptionMax,
                 CheckReal(Get(kSleepCurrent), mSleepCurrent, kMaxCurrent, 0)) &&
           store(&ISupplySettings::SetAwakeCurrentConsumptionMin,
                 CheckReal(Get(kAwakeCurrent), mAwakeCurrent, kMaxCurrent, 0));
}

bool KIUTInitDlg::StoreModule(IModuleSettings& settings) {
    auto& modules = Get<IChoice>(kRelayModule);
    const auto criteria =
        modules.GetSelectedData<RMModuleSelectionCriteria>().value_or(RMModuleSelectionCriteria::kDefaultModule);
    // The marked row only displays a stored name and can't be saved.
    if (criteria == kUnavailableModule) {
        PopupAppMsgBox(LoadResourceText(NDialogText::kRelayModuleUnavailable));
        modules.SetFocus();
        return false;
    }
    settings.SetModuleSelectionCriteria(criteria);
    // Only a module chosen by name needs its name stored. The default module is described by the
    // criterion alone.
    if (criteria == RMModuleSelectionCriteria::kModuleByName) {
        settings.SetModuleName(modules.GetSelectedText());
    }
    settings.SetOutputChannelType(
        Get<IChoice>(kOutputChannel).GetSelectedData<KOutputChannelType>().value_or(KOutputChannelType::kChannel2));
    return true;
}

bool KIUTInitDlg::StoreLowPowerTime(ISupplySettings& settings) {
    const bool isValid = kLowPowerTimeRange.Contains(mLowPowerTime);
    // An invalid time is refused only where the user can correct it. With sleep detection off, 100
    // is replaced by kDefaultLowPowerTime, while a valid 200 is kept although the field is
    // disabled.
    if (IControl& field = Get(kLowPowerTime); !isValid && field.IsEnabled()) {
        ShowRangeMessage(kLowPowerTimeRange);
        field.SetFocus();
        return false;
    }
    settings.SetTimeToLowPowerStateInMs(static_cast<int>(isValid ? mLowPowerTime : kDefaultLowPowerTime));
    return true;
}

// The casts to int can't turn these times negative, because ExchangeTime has already refused
// larger values on saving.
void KIUTInitDlg::StoreUncheckedValues(ISettings& settings) const {
    if (auto* pRelay = dynamic_cast<IRelayBasedIUTResetSettings*>(&settings)) {
        pRelay->SetIUTInitTime(static_cast<int>(mInitTime));
        pRelay->SetPowerOffTime(static_cast<int>(mPowerOffTime));
    }
    if (auto* pSupply = dynamic_cast<ISupplySettings*>(&settings)) {
        pSupply->SetAutomaticSleepAwakeDetection(IsChecked(kSleepDetection));
    }
    if (auto* pInterface = dynamic_cast<IRX3300FamilyResetSettings*>(&settings);
        pInterface != nullptr && HasBusLevelAdjustment()) {
        pInterface->SetAutomaticBusLevelAdjustment(IsChecked(kBusLevelAdjustment));
    }
    if (auto* pSoftware = dynamic_cast<ISoftwareIUTResetSettings*>(&settings)) {
        pSoftware->SetBusIdleTime(static_cast<int>(mBusIdleTime));
    }
}

KLinConfTesterIUTInitDlg::KLinConfTesterIUTInitDlg(KSpecificationPtr pTestSpecification, bool offersHardwareResets)
    : KIUTInitDlg(NTesterTemplate::kReset, std::move(pTestSpecification), offersHardwareResets) {
    // The parameter has been moved into the base class by now, so the member is used. This dialog
    // also expects the specification to have IUT settings.
    if (mpTestSpecification != nullptr) {
        const auto pIUTSettings = mpTestSpecification->GetIUTSettings();
        HOST_CHECK(pIUTSettings != nullptr);
    }
}

// Differs from the dialog above in its template, and doesn't ask for the IUT settings.
KLinConfTesterJ2602IUTInitDlg::KLinConfTesterJ2602IUTInitDlg(KSpecificationPtr pTestSpecification,
                                                             bool offersHardwareResets)
    : KIUTInitDlg(NTesterTemplate::kJ2602Reset, std::move(pTestSpecification), offersHardwareResets) {}
