#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

namespace SlaveConformanceTester {

enum class KIUTResetType : std::uint32_t {
    kRelboxIUTReset,
    kManualIUTReset,
    kSoftwareIUTReset,
    kNoIUTReset,
    kRX3300FamilyIUTReset,
    kRM6400SystemIUTReset,
};

enum class KOutputChannelType : std::int32_t { InvalidOutputChannel, kChannel1, kChannel2 };

enum class RMModuleSelectionCriteria : std::int32_t { InvalidModuleSelectionCriteria, kDefaultModule, kModuleByName };

/// How the tester brings the slave into a defined state before a test case. An object keeps its method for life; the
/// values of a method are behind the interface that derives from this one. All times are in ms.
class IIUTInitializationSettings {
public:
    /// Empty for an unknown type.
    static boost::shared_ptr<IIUTInitializationSettings> Create(KIUTResetType type);

    virtual boost::shared_ptr<IIUTInitializationSettings> Clone() const = 0;
    virtual ~IIUTInitializationSettings() = default;
    virtual KIUTResetType GetResetType() const = 0;
};

class INoIUTResetSettings : public virtual IIUTInitializationSettings {};

class IManualIUTResetSettings : public virtual IIUTInitializationSettings {};

class ISoftwareIUTResetSettings : public virtual IIUTInitializationSettings {
public:
    virtual int GetBusIdleTime() const = 0;
    virtual void SetBusIdleTime(int time) = 0;
};

/// The methods that switch the slave's supply off and on again.
class IRelayBasedIUTResetSettings : public virtual IIUTInitializationSettings {
public:
    virtual int GetIUTInitTime() const = 0;
    virtual void SetIUTInitTime(int time) = 0;
    virtual int GetPowerOffTime() const = 0;
    virtual void SetPowerOffTime(int time) = 0;
};

class IRelboxIUTResetSettings : public virtual IRelayBasedIUTResetSettings {};

/// The methods whose hardware also supplies the slave and tells sleep from waking by the current it draws.
class IRX3300FamilyOrRM6400IUTResetSettings : public virtual IRelayBasedIUTResetSettings {
public:
    virtual double GetSupplyVoltage() const = 0;
    virtual void SetSupplyVoltage(double voltage) = 0;
    virtual bool GetAutomaticSleepAwakeDetection() const = 0;
    virtual void SetAutomaticSleepAwakeDetection(bool isOn) = 0;
    virtual double GetSleepCurrentConsumptionMax() const = 0;
    virtual void SetSleepCurrentConsumptionMax(double current) = 0;
    virtual double GetAwakeCurrentConsumptionMin() const = 0;
    virtual void SetAwakeCurrentConsumptionMin(double current) = 0;
    virtual int GetTimeToLowPowerStateInMs() const = 0;
    virtual void SetTimeToLowPowerStateInMs(int time) = 0;
};

class IRX3300FamilyResetSettingsBase : public virtual IRX3300FamilyOrRM6400IUTResetSettings {};

class IRX3300FamilyResetSettings : public virtual IRX3300FamilyResetSettingsBase {
public:
    virtual bool GetAutomaticBusLevelAdjustment() const = 0;
    virtual void SetAutomaticBusLevelAdjustment(bool isOn) = 0;
};

/// The output channel and the supplier channel are neither edited nor stored: ResolveRelayModule fills them in.
class IRM6400SystemResetSettings : public virtual IRX3300FamilyOrRM6400IUTResetSettings {
public:
    virtual KOutputChannelType GetOutputChannelType() const = 0;
    virtual void SetOutputChannelType(KOutputChannelType newValue) = 0;
    virtual const std::string& GetOutputChannel() const = 0;
    virtual void SetOutputChannel(const std::string& name) = 0;
    virtual RMModuleSelectionCriteria GetModuleSelectionCriteria() const = 0;
    virtual void SetModuleSelectionCriteria(RMModuleSelectionCriteria newCriteria) = 0;
    virtual const std::string& GetModuleName() const = 0;
    virtual void SetModuleName(const std::string& name) = 0;
    virtual const std::string& GetSupplierChannel() const = 0;
    virtual void SetSupplierChannel(const std::string& name) = 0;
};

/// The model number under which the host's test system lists the relay modules.
inline constexpr int kRM6400ModelNumber = 6400;

/// Has the host's test system find the chosen module and enters its two channels. False if there is no such module.
bool ResolveRelayModule(IRM6400SystemResetSettings& settings);

}  // namespace SlaveConformanceTester
