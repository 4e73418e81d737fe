#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

namespace SlaveConformanceTester {

enum class KTesterSettingsType : std::int32_t { kInvalidTesterSettings, kStandardTesterSettings, kJ2602TesterSettings };

/// What the oscilloscope does when a test case fails.
enum class KScopeCaptureSetting : std::int32_t {
    kInvalidScopeCaptureSetting,
    kNoCapture,
    kTriggerOnFailure,
    kTriggerOnFailureWithSnapshot,
};

/// How the oscilloscope helps with the steps of the SAE J2602 catalogue that a person has to verify.
enum class KScopeVerificationSetting : std::int32_t {
    kInvalidScopeVerificationSetting,
    kNoVerification,
    kVerifyViaScope,
    kVerifyViaScopeWithSnapshot,
};

/// The settings of the tester itself: what goes into the report besides the verdicts.
class ITesterSettings {
public:
    /// Empty for an invalid type.
    static boost::shared_ptr<ITesterSettings> Create(KTesterSettingsType type);

    /// New settings that carry over what the two types have in common. Empty without settings or a valid type.
    static boost::shared_ptr<ITesterSettings> ChangeType(
        const boost::shared_ptr<const ITesterSettings>& pTesterSettings, KTesterSettingsType newType);

    virtual KTesterSettingsType GetType() const = 0;
    virtual boost::shared_ptr<ITesterSettings> Clone() const = 0;

    /// The name of the trace window whose lines go into the report.
    virtual const std::string& GetTextSetting() const = 0;
    virtual void SetTextSetting(const std::string& text) = 0;

    /// Whether the report gets trace lines at all.
    virtual bool IsTextSettingEnabled() const = 0;
    virtual void SetTextSettingEnabled(bool isEnabled) = 0;

    virtual KScopeCaptureSetting GetScopeCaptureSetting() const = 0;
    virtual void SetScopeCaptureSetting(KScopeCaptureSetting newSetting) = 0;

    /// Takes over the values that both objects have.
    virtual void CopyFrom(const boost::shared_ptr<const ITesterSettings>& pOtherTesterSettings) = 0;

    virtual ~ITesterSettings() = default;
};

class IJ2602TesterSettings : public virtual ITesterSettings {
public:
    virtual KScopeVerificationSetting GetScopeVerificationSetting() const = 0;
    virtual void SetScopeVerificationSetting(KScopeVerificationSetting newValue) = 0;
    virtual bool GetUseExternalBusload() const = 0;
    virtual void SetUseExternalBusload(bool isUsed) = 0;
};

}  // namespace SlaveConformanceTester
