#pragma once

#include <boost/shared_ptr.hpp>

#include "lin/tester/dialogs/IUTSettingDlg.h"
#include "lin/tester/settings/ITestModuleSettings.h"

// One dialog for each kind of IUT settings. Given settings of another kind, it reports that and leaves them alone.

class KLinConfTesterIUTSettingLIN13Dlg : public KIUTSettingDlg {
public:
    explicit KLinConfTesterIUTSettingLIN13Dlg(const boost::shared_ptr<SlaveConformanceTester::IIUTSettings>& pSettings);

private:
    bool OnInitDialog() override;
    void OnOK() override;
    bool Store();

    boost::shared_ptr<SlaveConformanceTester::ILin13IUTSettings> mpIUTSettings;
};

class KLinConfTesterIUTSettingLIN20Dlg : public KIUTSettingDlg {
public:
    explicit KLinConfTesterIUTSettingLIN20Dlg(const boost::shared_ptr<SlaveConformanceTester::IIUTSettings>& pSettings);

private:
    bool OnInitDialog() override;
    void OnOK() override;
    bool Store();
    void CopyNadToFrames();

    /// The diagnostic frames are enabled exactly while these are not.
    void EnableNodeConfigurationControls(bool isEnabled);

    boost::shared_ptr<SlaveConformanceTester::ILin20IUTSettings> mpIUTSettings;
};

/// Also for LIN 2.2 and ISO 17987.
class KLinConfTesterIUTSettingLIN21Dlg : public KIUTSettingDlg {
public:
    KLinConfTesterIUTSettingLIN21Dlg(
        const boost::shared_ptr<SlaveConformanceTester::IIUTSettings>& pSettings,
        boost::shared_ptr<SlaveConformanceTester::ITestModuleSettings> pTestModuleSettings);

private:
    bool OnInitDialog() override;
    void OnOK() override;
    bool Store();
    void EnablePersistentConfigurationTypeControls(bool isSaveConfigurationSupported);
    void ShowServicesFile();
    void OnBrowseServicesFile();
    void OnEditServicesFile();

    boost::shared_ptr<SlaveConformanceTester::ILin21AndHigherIUTSettings> mpIUTSettings;
    boost::shared_ptr<SlaveConformanceTester::ITestModuleSettings> mpTestModuleSettings;

    /// A copy, so that a file chosen here reaches the settings only with OK.
    KBasedFileName mConformanceTesterServicesFileName;
};

class KLinConfTesterIUTSettingJ2602Dlg : public KIUTSettingDlg {
public:
    explicit KLinConfTesterIUTSettingJ2602Dlg(const boost::shared_ptr<SlaveConformanceTester::IIUTSettings>& pSettings);

private:
    void DoDataExchange(KDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool Store();
    void StoreCapabilities();
    void OnOverrideSleepTimeout();

    /// Writes the timeout unless it is refused.
    bool CheckSleepTimeout();

    boost::shared_ptr<SlaveConformanceTester::IJ2602IUTSettings> mpIUTSettings;
    std::uint32_t mSleepTimeout = 0;  ///< In seconds.
};
