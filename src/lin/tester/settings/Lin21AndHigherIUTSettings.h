#pragma once

#include "lin/tester/settings/Lin21AndHigherOrJ2602IUTSettings.h"
#include "lin/tester/settings/ReconfigurableIUTSettings.h"

namespace SlaveConformanceTester {

class KLin21AndHigherIUTSettingsBase : public KLin21AndHigherOrJ2602IUTSettings,
                                       public KReconfigurableIUTSettings,
                                       public virtual ILin21AndHigherIUTSettings {
public:
    using KLin21AndHigherOrJ2602IUTSettings::KLin21AndHigherOrJ2602IUTSettings;

    bool GetConditionalChangeNADSupport() const override { return mSupportsConditionalChangeNad; }
    void SetConditionalChangeNADSupport(bool isSupported) override { mSupportsConditionalChangeNad = isSupported; }
    int GetDeviceClass() const override { return mDeviceClass; }
    void SetDeviceClass(int deviceClass) override { mDeviceClass = deviceClass; }
    void SetSaveConfigurationSupport(bool isSupported) override { mSupportsSaveConfiguration = isSupported; }
    bool GetSaveConfigurationSupport() const override { return mSupportsSaveConfiguration; }
    void SetIUTPersistentConfigurationType(KPersistentConfigurationType type) override { mConfigurationType = type; }
    KPersistentConfigurationType GetIUTPersistentConfigurationType() const override { return mConfigurationType; }

private:
    bool mSupportsConditionalChangeNad = true;
    KPersistentConfigurationType mConfigurationType = KPersistentConfigurationType::kPreconfigured;
    bool mSupportsSaveConfiguration = false;
    int mDeviceClass = 1;
};

class KLin21OrLIN22IUTSettings final : public KLin21AndHigherIUTSettingsBase, public virtual ILin21OrLin22IUTSettings {
public:
    using KLin21AndHigherIUTSettingsBase::KLin21AndHigherIUTSettingsBase;

    boost::shared_ptr<IIUTSettings> Clone() const override;

    bool UsesISO17987TestSpecification() const override { return mUsesIso17987Catalogue; }
    bool CanChangeISO17987TestSpecificationUsage() const override { return true; }
    void SetUseISO17987TestSpecification(bool isUsed) override { mUsesIso17987Catalogue = isUsed; }

private:
    bool mUsesIso17987Catalogue = false;
};

class KISO17987IUTSettings final : public KLin21AndHigherIUTSettingsBase, public virtual IISO17987IUTSettings {
public:
    using KLin21AndHigherIUTSettingsBase::KLin21AndHigherIUTSettingsBase;

    boost::shared_ptr<IIUTSettings> Clone() const override;

    bool UsesISO17987TestSpecification() const override { return true; }
    std::unique_ptr<LinFileRevision> GetDatabaseFileRevision() const override;
};

}  // namespace SlaveConformanceTester
