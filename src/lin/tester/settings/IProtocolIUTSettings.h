#pragma once

#include <cstdint>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "lin/tester/settings/IIUTSettings.h"
#include "lin/tester/settings/LinDiagnosticFrameData.h"

class LinFileRevision;

// What the protocols add to IIUTSettings. Every settings object is exactly one of ILin13IUTSettings, ILin20IUTSettings,
// IJ2602IUTSettings, ILin21OrLin22IUTSettings and IISO17987IUTSettings.

namespace SlaveConformanceTester {

inline constexpr int kMinInitialNAD = 1;
inline constexpr int kMaxInitialNAD = 125;
inline constexpr int kMaxSupplierID = 0x7FFE;
inline constexpr int kMaxFunctionID = 0xFFFE;

/// The initial NAD of an SAE J2602 slave that has yet to be given its device node number.
inline constexpr std::uint8_t kJ2602UnconfiguredNAD = 0x6F;

/// How far a LIN 2.0 slave supports a node configuration service.
enum class KServiceSupportLevel : std::int32_t { kNotSupported = 1, kWithoutResponse = 2, kWithResponse = 3 };

constexpr KServiceSupportLevel ToSupportLevel(bool isSupported, bool isAnswered) {
    using enum KServiceSupportLevel;
    if (!isSupported) {
        return kNotSupported;
    }
    return isAnswered ? kWithResponse : kWithoutResponse;
}

/// The configuration that a slave of LIN 2.1 or later has after a reset.
enum class KPersistentConfigurationType : std::int32_t { kPreconfigured = 1, kFullyConfigured = 2, kUnconfigured = 3 };

/// The values of an SAE J2602 slave whose change by the user is remembered until the changes are accepted.
enum class KIUTValueId : std::int32_t { kAutobaudingSupport = 1, kSelectableDNN = 2, kSendsWakeUpSequences = 4 };

/// A diagnostic request that the slave answers, and that answer.
class ILinDiagnosticFrameSettings {
public:
    virtual ~ILinDiagnosticFrameSettings() = default;

    virtual void SetDiagnosticFrames(const KLinDiagnosticRequestData& request,
                                     const KLinDiagnosticResponseData& response) = 0;

    /// The stored frames themselves, not copies; never null.
    virtual boost::shared_ptr<KLinDiagnosticRequestData> GetDiagnosticRequestData() const = 0;
    virtual boost::shared_ptr<KLinDiagnosticResponseData> GetDiagnosticResponseData() const = 0;
};

class IReconfigurableIUTSettings {
public:
    virtual ~IReconfigurableIUTSettings() = default;
    virtual bool GetReconfigureBeforeTest() const = 0;
    virtual void SetReconfigureBeforeTest(bool reconfigure) = 0;
};

class ILin13IUTSettings : public virtual IIUTSettings, public virtual ILinDiagnosticFrameSettings {
public:
    /// In bit times.
    virtual void SetWakeupDelimiter(std::uint8_t length) = 0;
    virtual std::uint8_t GetWakeupDelimiter() const = 0;
};

/// The node's identification. Four of its values follow the database until a setter overrides them, and again after
/// their reset. A setter reports a value that is out of range and stores it all the same.
class ILin20AndHigherOrJ2602IUTSettings : public virtual IIUTSettings {
public:
    virtual bool IsInitialNADOverridden() const = 0;
    virtual std::uint8_t GetInitialNAD() const = 0;
    virtual std::uint8_t GetDatabaseInitialNAD() const = 0;
    virtual void SetInitialNAD(std::uint8_t newValue) = 0;
    virtual void ResetInitialNAD() = 0;

    /// The channel's LIN description wins over a node capability file.
    virtual std::uint8_t GetConfiguredNAD() const = 0;

    virtual bool IsVariantOverridden() const = 0;
    virtual std::uint8_t GetVariant() const = 0;
    virtual std::uint8_t GetDatabaseVariant() const = 0;
    virtual void SetVariant(std::uint8_t newValue) = 0;
    virtual void ResetVariant() = 0;

    virtual bool IsSupplierIDOverridden() const = 0;
    virtual int GetSupplierID() const = 0;
    virtual int GetDatabaseSupplierID() const = 0;
    virtual void SetSupplierID(int newValue) = 0;
    virtual void ResetSupplierID() = 0;

    virtual bool IsFunctionIDOverridden() const = 0;
    virtual int GetFunctionID() const = 0;
    virtual int GetDatabaseFunctionID() const = 0;
    virtual void SetFunctionID(int newValue) = 0;
    virtual void ResetFunctionID() = 0;

    /// As the database gives them; 0 where it has none.
    virtual double GetP2Min() const = 0;
    virtual double GetSTMin() const = 0;
};

class ILin20IUTSettings : public virtual ILin20AndHigherOrJ2602IUTSettings,
                          public virtual IReconfigurableIUTSettings,
                          public virtual ILinDiagnosticFrameSettings {
public:
    virtual KServiceSupportLevel GetConditionalChangeNADSupportLevel() const = 0;
    virtual void SetConditionalChangeNADSupportLevel(KServiceSupportLevel level) = 0;
    virtual bool IsConditionalChangeNADSupported() const = 0;
    virtual bool IsConditionalChangeNADResponseSupported() const = 0;

    virtual KServiceSupportLevel GetAssignNADSupportLevel() const = 0;
    virtual void SetAssignNADSupportLevel(KServiceSupportLevel level) = 0;
    virtual bool IsAssignNADSupported() const = 0;
    virtual bool IsAssignNADResponseSupported() const = 0;

    virtual KServiceSupportLevel GetAssignFrameIDSupportLevel() const = 0;
    virtual void SetAssignFrameIDSupportLevel(KServiceSupportLevel level) = 0;
    virtual bool IsAssignFrameIDSupported() const = 0;
    virtual bool IsAssignFrameIDResponseSupported() const = 0;

    /// Whether the tester can give the slave's frames other identifiers.
    virtual bool IsReconfigurationPossible() const = 0;
};

class ILin21AndHigherOrJ2602IUTSettings : public virtual ILin20AndHigherOrJ2602IUTSettings {
public:
    virtual bool GetAssignNADSupport() const = 0;
    virtual void SetAssignNADSupport(bool isSupported) = 0;
};

class IJ2602IUTSettings : public virtual ILin21AndHigherOrJ2602IUTSettings {
public:
    virtual bool GetAutobaudingSupport() const = 0;
    virtual void SetAutobaudingSupport(bool isSupported) = 0;

    /// The DNN is the device node number, the low four bits of the NAD.
    virtual bool GetSoftwareSelectableDNN() const = 0;
    virtual void SetSoftwareSelectableDNN(bool isSelectable) = 0;
    virtual bool GetHardwareSelectableDNN() const = 0;
    virtual void SetHardwareSelectableDNN(bool isSelectable) = 0;

    virtual bool GetAssignFrameIDSupport() const = 0;
    virtual void SetAssignFrameIDSupport(bool isSupported) = 0;

    /// In seconds.
    virtual int GetIUTSleepTimeout() const = 0;
    virtual void SetIUTSleepTimeout(int seconds) = 0;

    virtual void MarkValueChanged(KIUTValueId value) = 0;
    virtual bool IsValueChanged(KIUTValueId value) const = 0;
};

class ILin21AndHigherIUTSettings : public virtual ILin21AndHigherOrJ2602IUTSettings,
                                   public virtual IReconfigurableIUTSettings {
public:
    virtual bool GetConditionalChangeNADSupport() const = 0;
    virtual void SetConditionalChangeNADSupport(bool isSupported) = 0;
    virtual int GetDeviceClass() const = 0;
    virtual void SetDeviceClass(int deviceClass) = 0;
    virtual void SetSaveConfigurationSupport(bool isSupported) = 0;
    virtual bool GetSaveConfigurationSupport() const = 0;
    virtual void SetIUTPersistentConfigurationType(KPersistentConfigurationType type) = 0;
    virtual KPersistentConfigurationType GetIUTPersistentConfigurationType() const = 0;
};

class ILin21OrLin22IUTSettings : public virtual ILin21AndHigherIUTSettings {};

class IISO17987IUTSettings : public virtual ILin21AndHigherIUTSettings {
public:
    /// The revision of the file that describes the node; null if it states none that can be read.
    virtual std::unique_ptr<LinFileRevision> GetDatabaseFileRevision() const = 0;
};

}  // namespace SlaveConformanceTester
