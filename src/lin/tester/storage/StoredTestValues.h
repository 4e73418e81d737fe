#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lin/tester/settings/IIUTInitializationSettings.h"
#include "lin/tester/settings/IProtocolIUTSettings.h"
#include "lin/tester/settings/ITestModuleSettings.h"
#include "lin/tester/settings/ITesterSettings.h"

namespace SlaveConformanceTester {

/// A value of the node identification, which is restored only if the user had overridden it.
struct KStoredOverride {
    std::uint32_t mValue;
    bool mIsOverridden = false;
};

struct KStoredService {
    bool mIsSupported = false;
    bool mIsAnswered = false;  ///< LIN 2.0 only.
};

using KStoredFrame = std::array<std::uint32_t, kLinMaxDataBytes>;

/// A test specification laid out flat, as the configuration file has it: any field may hold any value of its type. The
/// defaults stand in for the lines that an older layout lacks, so they are part of the file format and differ from
/// those of new settings.
struct KStoredTestValues {
    // The test module
    KBasedFileName mTestModuleFile;
    KBasedFileName mServicesFile;
    bool mIsServicesFileUserDefined = false;

    // The tester
    KTesterSettingsType mTesterSettingsType = KTesterSettingsType::kStandardTesterSettings;
    std::string mTesterText = "Trace";
    bool mIsTesterTextEnabled = true;
    bool mTriggersScope = false;
    bool mAddsScopeSnapshot = false;
    bool mUsesExternalBusload = false;
    KScopeVerificationSetting mScopeVerification = KScopeVerificationSetting::kNoVerification;

    // The reset
    KIUTResetType mResetType = KIUTResetType::kNoIUTReset;
    std::uint32_t mPowerOffTime = 500;
    std::uint32_t mBusIdleTime = 4000;
    std::uint32_t mInitTime = 100;
    double mMaxSleepCurrent = 0.0;
    double mMinAwakeCurrent = 0.0;
    double mSupplyVoltage = 12.0;
    bool mDetectsSleep = false;
    bool mAdjustsBusLevel = false;
    std::int32_t mTimeToLowPower = 4000;
    std::string mModuleName;
    RMModuleSelectionCriteria mModuleCriteria = RMModuleSelectionCriteria::kDefaultModule;
    KOutputChannelType mOutputChannelType = KOutputChannelType::kChannel1;

    // Any slave
    KChannel mChannel = kNoChannel;
    std::string mSlaveNodeName;
    bool mUsesNcf = false;
    KBasedFileName mNcf;
    bool mSendsWakeUpSequences = false;
    bool mUsesInterbyteSpaces = false;
    bool mUsesIso17987Catalogue = false;

    // LIN 1.x and 2.0
    std::uint32_t mWakeupDelimiter = 4;
    KStoredFrame mRequest{};
    KStoredFrame mResponse{};

    // LIN 2.0 and later, and SAE J2602
    KStoredOverride mInitialNad{0xFF};
    KStoredOverride mVariant{0xFF};
    KStoredOverride mSupplierId{0xFFFF};
    KStoredOverride mFunctionId{0xFFFF};
    bool mReconfiguresBeforeTest = false;
    KStoredService mConditionalChangeNad;
    KStoredService mAssignFrameId;
    KStoredService mAssignNad;

    // LIN 2.1 and later
    std::int32_t mDeviceClass = 1;
    KPersistentConfigurationType mPersistentConfigurationType = KPersistentConfigurationType::kPreconfigured;
    bool mSupportsSaveConfiguration = false;

    // SAE J2602
    bool mSupportsAutobauding = true;
    bool mHasHardwareSelectableDnn = true;
    bool mHasSoftwareSelectableDnn = false;
    bool mSupportsJ2602AssignFrameId = false;
    bool mSupportsJ2602AssignNad = false;
    std::uint32_t mSleepTimeout = 60;
};

template <typename T>
constexpr bool IsWithin(T value, T first, T last) {
    return value >= first && value <= last;
}

constexpr bool IsValid(KIUTResetType type) {
    return type <= KIUTResetType::kRM6400SystemIUTReset;
}

constexpr bool IsValid(KScopeVerificationSetting setting) {
    using enum KScopeVerificationSetting;
    return IsWithin(setting, kNoVerification, kVerifyViaScopeWithSnapshot);
}

}  // namespace SlaveConformanceTester
