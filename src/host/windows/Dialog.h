#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/windows/Window.h"

/// One pass that moves a dialog's members into its controls, or back.
class KDataExchange {
public:
    enum class KDirection : std::uint8_t { kLoad, kSave };

    KDataExchange(KWindow& window, KDirection direction) : mWindow(window), mDirection(direction) {}

    /// Does nothing once the pass has failed.
    void ExchangeText(KControlId id, std::string& text);
    void ExchangeCheck(KControlId id, bool& isChecked);

    /// Ends the pass and puts the focus on the control that is at fault.
    void Fail(KControlId id);
    bool HasFailed() const { return mHasFailed; }
    bool IsSaving() const { return mDirection == KDirection::kSave; }

private:
    KWindow& mWindow;
    KDirection mDirection;
    bool mHasFailed = false;
};

enum class KDialogResult : std::int8_t { kNotCreated = -1, kOk = 1, kCancel = 2 };

/// A modal window. Enter is OK; Escape and the close button are Cancel. Its controls exist only during DoModal.
class KDialog : public KWindow {
public:
    explicit KDialog(KTemplateId templateId);

    KDialogResult DoModal();

protected:
    /// Lets F1 and the button show the topic.
    void SetHelp(KHelpId context, KControlId button);

    /// Runs DoDataExchange; false if that failed.
    bool UpdateData(KDataExchange::KDirection direction);

    virtual void DoDataExchange(KDataExchange& /*exchange*/) {}

    /// Fills the controls. False keeps the dialog from opening.
    virtual bool OnInitDialog() { return true; }

    /// Closes the dialog; an override refuses OK by not calling it.
    virtual void OnOK();
    virtual void OnCancel();

    bool OnHelpInfo() override;

private:
    bool OnCreate() final { return OnInitDialog(); }
    void OnClose() final { OnCancel(); }

    KDialogResult mResult = KDialogResult::kCancel;
    std::optional<KHelpId> mHelpContext;
};
