#include "host/windows/Dialog.h"

#include "host/windows/Resources.h"

void KDataExchange::ExchangeText(KControlId id, std::string& text) {
    if (mHasFailed) {
        return;
    }
    if (mDirection == KDirection::kLoad) {
        mWindow.SetText(id, text);
    } else {
        text = mWindow.Get<ITextControl>(id).GetText();
    }
}

void KDataExchange::ExchangeCheck(KControlId id, bool& isChecked) {
    if (mHasFailed) {
        return;
    }
    if (mDirection == KDirection::kLoad) {
        mWindow.SetChecked(id, isChecked);
    } else {
        isChecked = mWindow.IsChecked(id);
    }
}

void KDataExchange::Fail(KControlId id) {
    mHasFailed = true;
    mWindow.Get(id).SetFocus();
}

KDialog::KDialog(KTemplateId templateId) : KWindow(templateId) {
    HandleCommand(kIdOk, [this] { OnOK(); });
    HandleCommand(kIdCancel, [this] { OnCancel(); });
}

KDialogResult KDialog::DoModal() {
    mResult = KDialogResult::kCancel;
    return RunModal() ? mResult : KDialogResult::kNotCreated;
}

void KDialog::SetHelp(KHelpId context, KControlId button) {
    mHelpContext = context;
    HandleCommand(button, [this] { OnHelpInfo(); });
}

bool KDialog::UpdateData(KDataExchange::KDirection direction) {
    KDataExchange exchange(*this, direction);
    DoDataExchange(exchange);
    return !exchange.HasFailed();
}

void KDialog::OnOK() {
    mResult = KDialogResult::kOk;
    Hide();
}

void KDialog::OnCancel() {
    Hide();
}

bool KDialog::OnHelpInfo() {
    if (mHelpContext) {
        GUIShowHelpContext(*mHelpContext);
    }
    return mHelpContext.has_value();
}
