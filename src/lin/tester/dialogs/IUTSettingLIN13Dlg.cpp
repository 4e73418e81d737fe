/*
 * Shows the LIN 1.3 settings and, on OK, reads the delimiter and both frames completely before the
 * first setter is called, so that a refused field leaves the settings as they were.
 */
#include "host/base/Check.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/dialogs/IUTSettingDialogs.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;

namespace {

// The upper limit of 255 lets Store cast the delimiter to a byte without loss.
constexpr KFieldRange kDelimiterRange{3, 255, KFieldBase::kDecimalOnly};

}  // namespace

KLinConfTesterIUTSettingLIN13Dlg::KLinConfTesterIUTSettingLIN13Dlg(const boost::shared_ptr<IIUTSettings>& pSettings)
    : KIUTSettingDlg(NTesterTemplate::kLin13, NTesterHelp::kLin13, kIUTHelp),
      mpIUTSettings(boost::dynamic_pointer_cast<ILin13IUTSettings>(pSettings)) {
    HOST_CHECK(mpIUTSettings != nullptr);
}

bool KLinConfTesterIUTSettingLIN13Dlg::OnInitDialog() {
    if (HOST_CHECK(mpIUTSettings != nullptr)) {
        ShowBusBehaviour(*mpIUTSettings);
        SetEditValue(InitNumberField(kWakeUpDelimiter, kDelimiterRange), mpIUTSettings->GetWakeupDelimiter(),
                     kDelimiterRange.mBase);
        ShowDiagnosticFrames(*mpIUTSettings);
    }
    return true;
}

void KLinConfTesterIUTSettingLIN13Dlg::OnOK() {
    if (!HOST_CHECK(mpIUTSettings != nullptr) || Store()) {
        KDialog::OnOK();
    }
}

bool KLinConfTesterIUTSettingLIN13Dlg::Store() {
    const auto delimiter = GetCheckedEditValue(Get<IEdit>(kWakeUpDelimiter), kDelimiterRange);
    // The frames are read only once the delimiter has passed, so having frames implies having a
    // delimiter, which the lines below dereference without a further test.
    const auto frames = delimiter ? ReadDiagnosticFrames() : std::nullopt;
    if (!frames) {
        return false;
    }
    mpIUTSettings->SetWakeupDelimiter(static_cast<std::uint8_t>(*delimiter));
    mpIUTSettings->SetDiagnosticFrames(frames->mRequest, frames->mResponse);
    StoreBusBehaviour(*mpIUTSettings);
    return true;
}
