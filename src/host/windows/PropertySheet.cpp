#include "host/windows/PropertySheet.h"

#include "host/windows/Resources.h"

namespace {

constexpr KTemplateId kSheetTemplate{102};

// The page's own fields say which of them take the room of a larger sheet.
const KResources<KTemplate> kTemplates{
    {kSheetTemplate, {"", {NFields::ClientArea().Grows(), NFields::DialogButtons(KPropertySheet::kHelpButton)}}},
};

}  // namespace

KPropertySheet::KPropertySheet(KPropertyPage& page) : KDialog(kSheetTemplate), mPage(page) {
    page.mpSheet = this;
    HandleCommand(kHelpButton, [this] { OnHelpInfo(); });
}

KPropertySheet::~KPropertySheet() {
    mPage.mpSheet = nullptr;
}

bool KPropertySheet::OnInitDialog() {
    SetTitle(mPage.GetTemplate().mTitle);
    return mPage.Create(this);
}

void KPropertySheet::OnOK() {
    if (mPage.OnKillActive()) {
        mPage.OnOK();
        if (OnApply()) {
            KDialog::OnOK();
        }
    }
}

void KPropertySheet::OnCancel() {
    mPage.OnCancel();
    KDialog::OnCancel();
}

bool KPropertySheet::OnHelpInfo() {
    return mPage.RequestHelp();
}
