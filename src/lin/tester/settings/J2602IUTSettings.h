#pragma once

#include "lin/tester/settings/Lin21AndHigherOrJ2602IUTSettings.h"

namespace SlaveConformanceTester {

class KJ2602IUTSettings final : public KLin21AndHigherOrJ2602IUTSettings, public IJ2602IUTSettings {
public:
    using KLin21AndHigherOrJ2602IUTSettings::KLin21AndHigherOrJ2602IUTSettings;

    boost::shared_ptr<IIUTSettings> Clone() const override { return boost::make_shared<KJ2602IUTSettings>(*this); }
    KTesterSettingsType GetTesterSettingsType() const override { return KTesterSettingsType::kJ2602TesterSettings; }

    /// A node capability file lists all the NADs that the slave can be wired to, so the network's LIN description
    /// picks the one in use, even against the user. A slave that starts unconfigured has no such choice.
    std::uint8_t GetInitialNAD() const override;

    /// The initial NAD, or the first device node number for an unconfigured slave. Beside a node capability file the
    /// network's LIN description wins.
    std::uint8_t GetConfiguredNAD() const override;

    bool GetAutobaudingSupport() const override { return mSupportsAutobauding; }
    void SetAutobaudingSupport(bool isSupported) override { mSupportsAutobauding = isSupported; }
    bool GetSoftwareSelectableDNN() const override { return mHasSoftwareSelectableDnn; }
    void SetSoftwareSelectableDNN(bool isSelectable) override { mHasSoftwareSelectableDnn = isSelectable; }
    bool GetHardwareSelectableDNN() const override { return mHasHardwareSelectableDnn; }
    void SetHardwareSelectableDNN(bool isSelectable) override { mHasHardwareSelectableDnn = isSelectable; }
    bool GetAssignFrameIDSupport() const override { return mSupportsAssignFrameId; }
    void SetAssignFrameIDSupport(bool isSupported) override { mSupportsAssignFrameId = isSupported; }
    int GetIUTSleepTimeout() const override { return mSleepTimeout; }
    void SetIUTSleepTimeout(int seconds) override { mSleepTimeout = seconds; }

    void MarkValueChanged(KIUTValueId value) override { KIUTSettingsBase::MarkValueChanged(value); }
    bool IsValueChanged(KIUTValueId value) const override { return KIUTSettingsBase::IsValueChanged(value); }

private:
    int mSleepTimeout = 60;
    bool mHasHardwareSelectableDnn = true;
    bool mHasSoftwareSelectableDnn = false;
    bool mSupportsAutobauding = false;
    bool mSupportsAssignFrameId = false;
};

}  // namespace SlaveConformanceTester
