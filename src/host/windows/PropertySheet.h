#pragma once

#include "host/windows/Dialog.h"

class KPropertySheet;

/// The contents of a sheet, which provides the window and the buttons.
class KPropertyPage : public KWindow {
public:
    using KWindow::KWindow;

protected:
    /// Null while the page is in none.
    KPropertySheet* GetSheet() const { return mpSheet; }

    /// Fills the controls. False keeps the sheet from opening.
    virtual bool OnInitDialog() { return true; }

    /// Comes before OnOK. False keeps the user on the page.
    virtual bool OnKillActive() { return true; }

    virtual void OnOK() {}
    virtual void OnCancel() {}

private:
    friend KPropertySheet;

    bool OnCreate() final { return OnInitDialog(); }
    bool RequestHelp() { return OnHelpInfo(); }

    KPropertySheet* mpSheet = nullptr;
};

/// A dialog around one page, which has to outlive it.
class KPropertySheet : public KDialog {
public:
    static constexpr KControlId kHelpButton{9};

    explicit KPropertySheet(KPropertyPage& page);
    ~KPropertySheet() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnHelpInfo() override;

    /// Comes after the page's OnOK. False keeps the sheet open, and the user on the page.
    virtual bool OnApply() { return true; }

private:
    KPropertyPage& mPage;
};
