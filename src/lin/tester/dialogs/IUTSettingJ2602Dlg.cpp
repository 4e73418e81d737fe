/*
 * Shows and stores the J2602 settings, with a NAD range of their own and a sleep timeout that
 * counts as overridden when it isn't 60 s. The timeout travels through mSleepTimeout: OnInitDialog
 * loads it into the member and then into the field, and OnOK brings the field back into the member
 * before Store checks it. Store then writes the timeout, the identification and finally the
 * capabilities, which can't be refused any more.
 */
#include "host/base/Check.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/dialogs/IUTSettingDialogs.h"
#include "lin/tester/dialogs/NumberExchange.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;

namespace {

// Replaces the default range in BindIdentification and is used again in Store, so that both checks
// of the NAD agree.
constexpr KFieldRange kJ2602NadRange{0x60, 0x6F};

// In seconds.
constexpr KFieldRange kSleepTimeoutRange{4, 120, KFieldBase::kDecimalOnly};
constexpr std::uint32_t kUsualSleepTimeout = 60;

}  // namespace

KLinConfTesterIUTSettingJ2602Dlg::KLinConfTesterIUTSettingJ2602Dlg(const boost::shared_ptr<IIUTSettings>& pSettings)
    : KIUTSettingDlg(NTesterTemplate::kJ2602, NTesterHelp::kJ2602, kJ2602Help),
      mpIUTSettings(boost::dynamic_pointer_cast<IJ2602IUTSettings>(pSettings)) {
    if (HOST_CHECK(mpIUTSettings != nullptr)) {
        BindIdentification(*mpIUTSettings, kJ2602NadRange);
    }
    HandleCommand(kOverrideSleepTimeout, [this] { OnOverrideSleepTimeout(); });
}

void KLinConfTesterIUTSettingJ2602Dlg::DoDataExchange(KDataExchange& exchange) {
    ExchangeUnsignedText(exchange, kSleepTimeout, "%u", mSleepTimeout);
}

bool KLinConfTesterIUTSettingJ2602Dlg::OnInitDialog() {
    if (HOST_CHECK(mpIUTSettings != nullptr)) {
        const IJ2602IUTSettings& settings = *mpIUTSettings;
        SetChecked(kWakeUpSequences, settings.GetSendsWakeUpSequences());
        mSleepTimeout = static_cast<std::uint32_t>(settings.GetIUTSleepTimeout());
        // Derived from the number alone: 45 ticks the box, 60 doesn't, even if 60 was once typed
        // in as an override.
        SetChecked(kOverrideSleepTimeout, mSleepTimeout != kUsualSleepTimeout);
        OnOverrideSleepTimeout();
        ShowIdentification(settings);
        SetChecked(kAutobauding, settings.GetAutobaudingSupport());
        SetChecked(kHardwareDnn, settings.GetHardwareSelectableDNN());
        SetChecked(kSoftwareDnn, settings.GetSoftwareSelectableDNN());
        SetChecked(kAssignNad, settings.GetAssignNADSupport());
        SetChecked(kAssignFrameId, settings.GetAssignFrameIDSupport());
    }
    // Comes after mSleepTimeout has been set, because it overwrites the field with the member.
    // Without a tick both are 60 by then.
    UpdateData(KDataExchange::KDirection::kLoad);
    return true;
}

void KLinConfTesterIUTSettingJ2602Dlg::OnOverrideSleepTimeout() {
    auto& field = Get<IEdit>(kSleepTimeout);
    const bool isOverridden = IsChecked(kOverrideSleepTimeout);
    if (!isOverridden) {
        SetEditValue(field, kUsualSleepTimeout, KFieldBase::kDecimalOnly);
    }
    field.SetReadOnly(!isOverridden);
}

void KLinConfTesterIUTSettingJ2602Dlg::OnOK() {
    // The save has to come first: Store checks mSleepTimeout, not the text in the field. With
    // settings of another kind nothing is stored and the dialog just closes.
    if (UpdateData(KDataExchange::KDirection::kSave) && (!HOST_CHECK(mpIUTSettings != nullptr) || Store())) {
        KDialog::OnOK();
    }
}

bool KLinConfTesterIUTSettingJ2602Dlg::Store() {
    // Unlike in the other dialogs, the NAD and the variant have to be valid even where they come from the database.
    if (!CheckEditValueRange(Get<IEdit>(kNad), kJ2602NadRange) ||
        !CheckEditValueRange(Get<IEdit>(kVariant), kByteRange) || !CheckSleepTimeout() ||
        !StoreIdentification(*mpIUTSettings)) {
        return false;
    }
    StoreCapabilities();
    return true;
}

// Works on the member that UpdateData has filled. With 4 to 120 allowed, 3 brings the message and
// the focus, and the dialog stays open.
bool KLinConfTesterIUTSettingJ2602Dlg::CheckSleepTimeout() {
    if (!kSleepTimeoutRange.Contains(mSleepTimeout)) {
        ShowRangeMessage(kSleepTimeoutRange);
        Get(kSleepTimeout).SetFocus();
        return false;
    }
    mpIUTSettings->SetIUTSleepTimeout(static_cast<int>(mSleepTimeout));
    return true;
}

void KLinConfTesterIUTSettingJ2602Dlg::StoreCapabilities() {
    IJ2602IUTSettings& settings = *mpIUTSettings;
    // Each comparison precedes its write, since afterwards box and settings would agree and no
    // change would be marked.
    if (IsChecked(kWakeUpSequences) != settings.GetSendsWakeUpSequences()) {
        settings.MarkValueChanged(KIUTValueId::kSendsWakeUpSequences);
        settings.SetSendsWakeUpSequences(IsChecked(kWakeUpSequences));
    }
    if (IsChecked(kAutobauding) != settings.GetAutobaudingSupport()) {
        settings.MarkValueChanged(KIUTValueId::kAutobaudingSupport);
        settings.SetAutobaudingSupport(IsChecked(kAutobauding));
    }
    // Both DNN boxes share one mark, so a change in either writes both; the unchanged one just
    // gets its old value again.
    if (IsChecked(kHardwareDnn) != settings.GetHardwareSelectableDNN() ||
        IsChecked(kSoftwareDnn) != settings.GetSoftwareSelectableDNN()) {
        settings.MarkValueChanged(KIUTValueId::kSelectableDNN);
        settings.SetHardwareSelectableDNN(IsChecked(kHardwareDnn));
        settings.SetSoftwareSelectableDNN(IsChecked(kSoftwareDnn));
    }
    settings.SetAssignFrameIDSupport(IsChecked(kAssignFrameId));
    settings.SetAssignNADSupport(IsChecked(kAssignNad));
}
