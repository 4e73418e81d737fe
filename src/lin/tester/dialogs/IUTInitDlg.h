#pragma once

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "host/windows/Dialog.h"
#include "lin/tester/settings/ITestSpecification.h"

/// Chooses how the slave is reset. OK replaces the specification's reset settings by new ones, once all checks have
/// passed, so that values which the dialog doesn't show return to their defaults.
class KIUTInitDlg : public KDialog {
protected:
    using KSpecificationPtr = boost::shared_ptr<SlaveConformanceTester::ITestSpecification>;

    KIUTInitDlg(KTemplateId templateId, KSpecificationPtr pTestSpecification, bool offersHardwareResets);

    KSpecificationPtr mpTestSpecification;

private:
    using ISettings = SlaveConformanceTester::IIUTInitializationSettings;
    using ISupplySettings = SlaveConformanceTester::IRX3300FamilyOrRM6400IUTResetSettings;
    using IModuleSettings = SlaveConformanceTester::IRM6400SystemResetSettings;

    static constexpr double kDefaultSupplyVoltage = 12;
    static constexpr std::uint32_t kDefaultLowPowerTime = 4000;

    void DoDataExchange(KDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

    void InitResetMethodList(const ISettings& settings);

    /// Both take null for another method, and then select nothing.
    void InitModuleSelectionList(const IModuleSettings* pSettings);
    void InitOutputChannelTypeList(const IModuleSettings* pSettings);

    void FillRelayModuleNames();
    void ShowValues(const ISettings& settings);
    void UpdateResetControls();
    SlaveConformanceTester::KIUTResetType GetSelectedMethod() const;

    /// Only the SAE J2602 template has that box.
    bool HasBusLevelAdjustment() const;

    bool StoreCheckedValues(ISettings& settings);
    bool StoreSupply(ISupplySettings& settings);
    bool StoreModule(IModuleSettings& settings);
    bool StoreLowPowerTime(ISupplySettings& settings);
    void StoreUncheckedValues(ISettings& settings) const;

    bool mOffersHardwareResets;
    bool mOffersRelboxReset;

    // Times in ms, the voltage in V, currents in mA. A value that the present method lacks starts out as here.
    std::uint32_t mPowerOffTime = 500;
    std::uint32_t mBusIdleTime = 4000;
    std::uint32_t mInitTime = 100;
    std::uint32_t mLowPowerTime = kDefaultLowPowerTime;
    double mSupplyVoltage = kDefaultSupplyVoltage;
    double mSleepCurrent = 0;
    double mAwakeCurrent = 0;
};

class KLinConfTesterIUTInitDlg : public KIUTInitDlg {
public:
    KLinConfTesterIUTInitDlg(KSpecificationPtr pTestSpecification, bool offersHardwareResets);
};

class KLinConfTesterJ2602IUTInitDlg : public KIUTInitDlg {
public:
    KLinConfTesterJ2602IUTInitDlg(KSpecificationPtr pTestSpecification, bool offersHardwareResets);
};
