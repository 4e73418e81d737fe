#include <boost/make_shared.hpp>

#include "host/base/Check.h"
#include "host/base/TestCallbacks.h"
#include "lin/tester/settings/IIUTInitializationSettings.h"

namespace SlaveConformanceTester {
namespace {

using enum KIUTResetType;

/// Gives the class of one reset method its type and its copy.
template <typename Settings, KIUTResetType kType>
class KIUTInitializationSettingsBase : public virtual IIUTInitializationSettings {
public:
    boost::shared_ptr<IIUTInitializationSettings> Clone() const override {
        return boost::make_shared<Settings>(static_cast<const Settings&>(*this));
    }

    KIUTResetType GetResetType() const override { return kType; }
};

class KNoIUTResetSettings final : public KIUTInitializationSettingsBase<KNoIUTResetSettings, kNoIUTReset>,
                                  public virtual INoIUTResetSettings {};

class KManualIUTResetSettings final : public KIUTInitializationSettingsBase<KManualIUTResetSettings, kManualIUTReset>,
                                      public virtual IManualIUTResetSettings {};

class KSoftwareIUTResetSettings final
    : public KIUTInitializationSettingsBase<KSoftwareIUTResetSettings, kSoftwareIUTReset>,
      public virtual ISoftwareIUTResetSettings {
public:
    int GetBusIdleTime() const override { return mBusIdleTime; }
    void SetBusIdleTime(int time) override { mBusIdleTime = time; }

private:
    int mBusIdleTime = 4000;
};

class KRelayBasedIUTResetSettingsBase : public virtual IRelayBasedIUTResetSettings {
public:
    int GetIUTInitTime() const override { return mInitTime; }
    void SetIUTInitTime(int time) override { mInitTime = time; }
    int GetPowerOffTime() const override { return mPowerOffTime; }
    void SetPowerOffTime(int time) override { mPowerOffTime = time; }

private:
    int mInitTime = 100;
    int mPowerOffTime = 500;
};

class KRelboxIUTResetSettings final : public KIUTInitializationSettingsBase<KRelboxIUTResetSettings, kRelboxIUTReset>,
                                      public KRelayBasedIUTResetSettingsBase,
                                      public virtual IRelboxIUTResetSettings {};

class KRX3300FamilyOrRM6400IUTResetSettingsBase : public KRelayBasedIUTResetSettingsBase,
                                                  public virtual IRX3300FamilyOrRM6400IUTResetSettings {
public:
    double GetSupplyVoltage() const override { return mSupplyVoltage; }
    void SetSupplyVoltage(double voltage) override { mSupplyVoltage = voltage; }
    bool GetAutomaticSleepAwakeDetection() const override { return mDetectsSleep; }
    void SetAutomaticSleepAwakeDetection(bool isOn) override { mDetectsSleep = isOn; }
    double GetSleepCurrentConsumptionMax() const override { return mMaxSleepCurrent; }
    void SetSleepCurrentConsumptionMax(double current) override { mMaxSleepCurrent = current; }
    double GetAwakeCurrentConsumptionMin() const override { return mMinAwakeCurrent; }
    void SetAwakeCurrentConsumptionMin(double current) override { mMinAwakeCurrent = current; }
    int GetTimeToLowPowerStateInMs() const override { return mTimeToLowPower; }
    void SetTimeToLowPowerStateInMs(int time) override { mTimeToLowPower = time; }

private:
    double mSupplyVoltage = 12.0;
    bool mDetectsSleep = false;
    double mMinAwakeCurrent = 0.0;
    double mMaxSleepCurrent = 0.0;
    int mTimeToLowPower = 4000;
};

class KRX3300FamilyResetSettings final
    : public KIUTInitializationSettingsBase<KRX3300FamilyResetSettings, kRX3300FamilyIUTReset>,
      public KRX3300FamilyOrRM6400IUTResetSettingsBase,
      public virtual IRX3300FamilyResetSettings {
public:
    bool GetAutomaticBusLevelAdjustment() const override { return mAdjustsBusLevel; }
    void SetAutomaticBusLevelAdjustment(bool isOn) override { mAdjustsBusLevel = isOn; }

private:
    bool mAdjustsBusLevel = false;
};

class KRM6400SystemResetSettings final
    : public KIUTInitializationSettingsBase<KRM6400SystemResetSettings, kRM6400SystemIUTReset>,
      public KRX3300FamilyOrRM6400IUTResetSettingsBase,
      public virtual IRM6400SystemResetSettings {
public:
    KOutputChannelType GetOutputChannelType() const override { return mOutputChannelType; }

    void SetOutputChannelType(KOutputChannelType newValue) override {
        HOST_CHECK(newValue != KOutputChannelType::InvalidOutputChannel);
        mOutputChannelType = newValue;
    }

    const std::string& GetOutputChannel() const override { return mOutputChannel; }
    void SetOutputChannel(const std::string& name) override { mOutputChannel = name; }
    RMModuleSelectionCriteria GetModuleSelectionCriteria() const override { return mCriteria; }

    void SetModuleSelectionCriteria(RMModuleSelectionCriteria newCriteria) override {
        HOST_CHECK(newCriteria != RMModuleSelectionCriteria::InvalidModuleSelectionCriteria);
        mCriteria = newCriteria;
    }

    const std::string& GetModuleName() const override { return mModuleName; }
    void SetModuleName(const std::string& name) override { mModuleName = name; }
    const std::string& GetSupplierChannel() const override { return mSupplierChannel; }
    void SetSupplierChannel(const std::string& name) override { mSupplierChannel = name; }

private:
    KOutputChannelType mOutputChannelType = KOutputChannelType::kChannel1;
    RMModuleSelectionCriteria mCriteria = RMModuleSelectionCriteria::kDefaultModule;
    std::string mModuleName;
    std::string mOutputChannel;
    std::string mSupplierChannel;
};

}  // namespace

boost::shared_ptr<IIUTInitializationSettings> IIUTInitializationSettings::Create(KIUTResetType type) {
    switch (type) {
        case kRelboxIUTReset:
            return boost::make_shared<KRelboxIUTResetSettings>();
        case kManualIUTReset:
            return boost::make_shared<KManualIUTResetSettings>();
        case kSoftwareIUTReset:
            return boost::make_shared<KSoftwareIUTResetSettings>();
        case kNoIUTReset:
            return boost::make_shared<KNoIUTResetSettings>();
        case kRX3300FamilyIUTReset:
            return boost::make_shared<KRX3300FamilyResetSettings>();
        case kRM6400SystemIUTReset:
            return boost::make_shared<KRM6400SystemResetSettings>();
    }
    HOST_REPORT("false");
    return {};
}

bool ResolveRelayModule(IRM6400SystemResetSettings& settings) {
    std::optional<std::string> name;
    if (settings.GetModuleSelectionCriteria() != RMModuleSelectionCriteria::kDefaultModule) {
        name = settings.GetModuleName();
    }
    const auto channels = TQModules::GetTestCallbacks().ResolveRelayModule(
        kRM6400ModelNumber, name, static_cast<int>(settings.GetOutputChannelType()));
    if (channels) {
        settings.SetOutputChannel(channels->mOutputChannel);
        settings.SetSupplierChannel(channels->mSupplierChannel);
    }
    return channels.has_value();
}

}  // namespace SlaveConformanceTester
