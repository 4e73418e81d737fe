#pragma once

#include <boost/shared_ptr.hpp>

#include "host/windows/Dialog.h"
#include "lin/tester/settings/ITesterSettings.h"

/// Edits the live tester settings. A refused OK leaves them untouched.
class KLinConfTesterSettingsDlg : public KDialog {
public:
    explicit KLinConfTesterSettingsDlg(boost::shared_ptr<SlaveConformanceTester::ITesterSettings> pTesterSettings);

protected:
    KLinConfTesterSettingsDlg(KTemplateId templateId,
                              boost::shared_ptr<SlaveConformanceTester::ITesterSettings> pTesterSettings);

    // The check boxes, as against the window's name.
    virtual void ShowSwitches(const SlaveConformanceTester::ITesterSettings& settings);
    virtual void StoreSwitches(SlaveConformanceTester::ITesterSettings& settings) const;

    virtual void UpdateScopeControls();

private:
    bool OnInitDialog() override;
    void OnOK() override;
    void UpdateTextSettingControl();
    bool StoreTextSetting();

    boost::shared_ptr<SlaveConformanceTester::ITesterSettings> mpTesterSettings;
};

class KLinConfTesterJ2602SettingsDlg : public KLinConfTesterSettingsDlg {
public:
    /// Settings of the standard type are reported and left alone.
    explicit KLinConfTesterJ2602SettingsDlg(
        const boost::shared_ptr<SlaveConformanceTester::ITesterSettings>& pTesterSettings);

private:
    void ShowSwitches(const SlaveConformanceTester::ITesterSettings& settings) override;
    void StoreSwitches(SlaveConformanceTester::ITesterSettings& settings) const override;
    void UpdateScopeControls() override;
};
