/*
 * Carries the values of a stored record back into a live test specification. FillValuesInto
 * handles the test module, the reset, the tester and finally the IUT. The test module settings are
 * changed in place, while for the other three new objects are created: reset and tester settings
 * from the stored type, IUT settings from the slave that the simulation setup or the node
 * capability file has now. Values that could not be applied are either replaced by a fallback or
 * make the result false, and a lost slave leads to a warning only.
 */
#include <fmt/format.h>

#include "host/base/Check.h"
#include "host/base/WriteWindow.h"
#include "host/setup/SimulationSetup.h"
#include "lin/tester/settings/NodeDatabaseEntryAccessor.h"
#include "lin/tester/storage/PersistentTestSpecificationData.h"

// One function for each settings interface, which calls those of the interfaces it derives from. Only those that can
// meet a value which the settings must not get have a result.

namespace SlaveConformanceTester {
namespace {

// Classes 0 to 2 are accepted; anything else becomes kInvalidDeviceClass.
constexpr int kMaxDeviceClass = 2;
constexpr int kInvalidDeviceClass = -1;

// Serves the request and the response type alike. Frame needs a default constructor and SetByte,
// and must have room for all stored elements. Only the low eight bits of an element are used.
template <typename Frame>
Frame ToFrame(const KStoredFrame& stored) {
    Frame frame;
    for (std::size_t index = 0; index < stored.size(); ++index) {
        frame.SetByte(index, static_cast<std::uint8_t>(stored[index]));
    }
    return frame;
}

KServiceSupportLevel ToSupportLevel(const KStoredService& service) {
    // The namespace has to be named: inside the unnamed namespace the plain name would find only
    // this function, which takes a single argument.
    return SlaveConformanceTester::ToSupportLevel(service.mIsSupported, service.mIsAnswered);
}

void FillDiagnosticFrameSettingsInto(const KStoredTestValues& values, ILinDiagnosticFrameSettings& settings) {
    // Request and response are set in one call, so the settings don't pass through a state with
    // one old and one new frame.
    settings.SetDiagnosticFrames(ToFrame<KLinDiagnosticRequestData>(values.mRequest),
                                 ToFrame<KLinDiagnosticResponseData>(values.mResponse));
}

void FillReconfigurableIUTSettingsInto(const KStoredTestValues& values, IReconfigurableIUTSettings& settings) {
    settings.SetReconfigureBeforeTest(values.mReconfiguresBeforeTest);
}

void FillLin13IUTSettingsInto(const KStoredTestValues& values, ILin13IUTSettings& settings) {
    FillDiagnosticFrameSettingsInto(values, settings);
    settings.SetWakeupDelimiter(static_cast<std::uint8_t>(values.mWakeupDelimiter));
}

// Only overridden values are applied. For the others the new settings keep what they were created
// with: a stored variant of 5 whose flag is false, for example, has no effect. The setters are not
// called with the settings' own values, as that could turn them into overrides.
void FillLin20AndHigherOrJ2602IUTSettingsInto(const KStoredTestValues& values,
                                              ILin20AndHigherOrJ2602IUTSettings& settings) {
    if (values.mInitialNad.mIsOverridden) {
        settings.SetInitialNAD(static_cast<std::uint8_t>(values.mInitialNad.mValue));
    }
    if (values.mVariant.mIsOverridden) {
        settings.SetVariant(static_cast<std::uint8_t>(values.mVariant.mValue));
    }
    if (values.mFunctionId.mIsOverridden) {
        settings.SetFunctionID(static_cast<int>(values.mFunctionId.mValue));
    }
    if (values.mSupplierId.mIsOverridden) {
        settings.SetSupplierID(static_cast<int>(values.mSupplierId.mValue));
    }
}

// The reverse of GetLin20IUTSettingsFrom. Each service's two flags go in as one support level.
void FillLin20IUTSettingsInto(const KStoredTestValues& values, ILin20IUTSettings& settings) {
    FillLin20AndHigherOrJ2602IUTSettingsInto(values, settings);
    FillReconfigurableIUTSettingsInto(values, settings);
    FillDiagnosticFrameSettingsInto(values, settings);
    settings.SetConditionalChangeNADSupportLevel(ToSupportLevel(values.mConditionalChangeNad));
    settings.SetAssignNADSupportLevel(ToSupportLevel(values.mAssignNad));
    settings.SetAssignFrameIDSupportLevel(ToSupportLevel(values.mAssignFrameId));
}

void FillLin21AndHigherOrJ2602IUTSettingsInto(const KStoredTestValues& values,
                                              ILin21AndHigherOrJ2602IUTSettings& settings) {
    FillLin20AndHigherOrJ2602IUTSettingsInto(values, settings);
    // mIsAnswered is not used here, since these settings take the support alone.
    settings.SetAssignNADSupport(values.mAssignNad.mIsSupported);
}

void FillJ2602IUTSettingsInto(const KStoredTestValues& values, IJ2602IUTSettings& settings) {
    // Has to come first, because it also sets the assign NAD support, which is set again below
    // from the J2602 field.
    FillLin21AndHigherOrJ2602IUTSettingsInto(values, settings);
    settings.SetAutobaudingSupport(values.mSupportsAutobauding);
    settings.SetAssignFrameIDSupport(values.mSupportsJ2602AssignFrameId);
    settings.SetHardwareSelectableDNN(values.mHasHardwareSelectableDnn);
    settings.SetSoftwareSelectableDNN(values.mHasSoftwareSelectableDnn);
    settings.SetAssignNADSupport(values.mSupportsJ2602AssignNad);  // Stored twice; this one counts.
    settings.SetIUTSleepTimeout(static_cast<int>(values.mSleepTimeout));
}

// Doubtful values don't fail here but are replaced, so a slave keeps its other settings even if
// its class or configuration type can't be used.
void FillLin21OrHigherIUTSettingsInto(const KStoredTestValues& values, ILin21AndHigherIUTSettings& settings) {
    using enum KPersistentConfigurationType;
    FillLin21AndHigherOrJ2602IUTSettingsInto(values, settings);
    FillReconfigurableIUTSettingsInto(values, settings);
    // A stored class of 3 is reported by the check and set as -1; a class of 2 is set as it is.
    const bool isKnownClass = HOST_CHECK_AS(IsWithin(values.mDeviceClass, 0, kMaxDeviceClass), "false");
    settings.SetDeviceClass(isKnownClass ? values.mDeviceClass : kInvalidDeviceClass);
    settings.SetConditionalChangeNADSupport(values.mConditionalChangeNad.mIsSupported);
    settings.SetSaveConfigurationSupport(values.mSupportsSaveConfiguration);
    const KPersistentConfigurationType type = values.mPersistentConfigurationType;
    // Falls back to kPreconfigured without a report.
    settings.SetIUTPersistentConfigurationType(IsWithin(type, kPreconfigured, kUnconfigured) ? type : kPreconfigured);
}

/// Empty if the network or the slave is gone, or the slave can't be tested any more.
boost::shared_ptr<IIUTSettings> CreateSettingsForStoredSlave(const KStoredTestValues& values) {
    // The stored bus name plays no part; the channel number alone finds the network.
    const ISSBus* pBus = GetSimulationSetupBusForLinChannelNumber(values.mChannel);
    if (pBus == nullptr) {
        return {};
    }
    // The file is passed only if it is in use, because mNcf may hold the name of one that isn't.
    const KNodeDatabaseEntryAccessor entry(values.mSlaveNodeName, values.mChannel,
                                           values.mUsesNcf ? &values.mNcf : nullptr);
    return entry.GetNode() != nullptr ? IIUTSettings::CreateIUTSettings(entry.GetNode(), pBus) : nullptr;
}

/// Otherwise the tester's page would put the network's first slave in its place unnoticed.
void WarnOfLostSlave(const KStoredTestValues& values) {
    // Names the place where the slave was looked for, which is the capability file or the LDF,
    // depending on the same flag as in CreateSettingsForStoredSlave.
    const std::string place =
        values.mUsesNcf ? values.mNcf.GetAbsoluteName() : fmt::format("the LDF of channel {}", values.mChannel);
    WriteOutput(KOutputPage::kSystem, KSeverity::kWarning,
                fmt::format("There is no slave \"{}\" to be tested in {}. Saving the configuration drops its settings.",
                            values.mSlaveNodeName, place));
}

// Creates the settings, fills them and hands them over at the end. If the slave isn't found, the
// function returns before it touches the specification.
void FillIUTSettingsValuesInto(const KStoredTestValues& values, ITestSpecification& specification) {
    const boost::shared_ptr<IIUTSettings> pSettings = CreateSettingsForStoredSlave(values);
    if (!pSettings) {
        // An empty name means that the record has no slave, so nothing was lost and no warning is
        // due.
        if (!values.mSlaveNodeName.empty()) {
            WarnOfLostSlave(values);
        }
        return;
    }
    // Tells the settings about the file only if the slave came from it.
    if (values.mUsesNcf) {
        pSettings->SetNodeCapabilityFileName(values.mNcf);
    }
    // Not all settings let the catalogue be changed. Where they don't, the stored choice is
    // dropped.
    if (pSettings->CanChangeISO17987TestSpecificationUsage()) {
        pSettings->SetUseISO17987TestSpecification(values.mUsesIso17987Catalogue);
    }
    pSettings->SetUsesInterbyteSpaces(values.mUsesInterbyteSpaces);
    pSettings->SetSendsWakeUpSequences(values.mSendsWakeUpSequences);

    // Which branch is taken depends on the settings just created and not on the record, which
    // doesn't store their kind. If the slave has since moved to another protocol, the record's
    // fields for the new one are used, and these may hold defaults. The order is the same as in
    // GetIUTSettingsFrom.
    if (auto* pLin13Settings = dynamic_cast<ILin13IUTSettings*>(pSettings.get())) {
        FillLin13IUTSettingsInto(values, *pLin13Settings);
    } else if (auto* pLin20Settings = dynamic_cast<ILin20IUTSettings*>(pSettings.get())) {
        FillLin20IUTSettingsInto(values, *pLin20Settings);
    } else if (auto* pJ2602Settings = dynamic_cast<IJ2602IUTSettings*>(pSettings.get())) {
        FillJ2602IUTSettingsInto(values, *pJ2602Settings);
    } else if (auto* pLin21OrHigherSettings = dynamic_cast<ILin21AndHigherIUTSettings*>(pSettings.get());
               HOST_CHECK(pLin21OrHigherSettings != nullptr)) {
        FillLin21OrHigherIUTSettingsInto(values, *pLin21OrHigherSettings);
    }
    specification.SetIUTSettings(pSettings);
}

void FillRelayBasedIUTResetSettingsInto(const KStoredTestValues& values, IRelayBasedIUTResetSettings& settings) {
    settings.SetIUTInitTime(static_cast<int>(values.mInitTime));
    settings.SetPowerOffTime(static_cast<int>(values.mPowerOffTime));
}

void FillRX3300FamilyorRMRackIUTResetSettingsInto(const KStoredTestValues& values,
                                                  IRX3300FamilyOrRM6400IUTResetSettings& settings) {
    settings.SetSupplyVoltage(values.mSupplyVoltage);
    settings.SetAutomaticSleepAwakeDetection(values.mDetectsSleep);
    settings.SetSleepCurrentConsumptionMax(values.mMaxSleepCurrent);
    settings.SetAwakeCurrentConsumptionMin(values.mMinAwakeCurrent);
    settings.SetTimeToLowPowerStateInMs(values.mTimeToLowPower);
}

// Gives false as soon as a value is out of range. The output channel is set before the criteria
// are tested, so it stays set if they turn out to be invalid.
bool FillRM6400IUTResetSettingsInto(const KStoredTestValues& values, IRM6400SystemResetSettings& settings) {
    using enum RMModuleSelectionCriteria;
    if (!IsWithin(values.mOutputChannelType, KOutputChannelType::kChannel1, KOutputChannelType::kChannel2)) {
        return false;
    }
    settings.SetOutputChannelType(values.mOutputChannelType);
    if (!IsWithin(values.mModuleCriteria, kDefaultModule, kModuleByName)) {
        return false;
    }
    // The name matters for kModuleByName only; with other criteria the settings keep their own.
    if (values.mModuleCriteria == kModuleByName) {
        settings.SetModuleName(values.mModuleName);
    }
    settings.SetModuleSelectionCriteria(values.mModuleCriteria);
    return true;
}

bool FillIUTInitializationSettingsInto(const KStoredTestValues& values, ITestSpecification& specification) {
    // A type for which nothing can be created ends the function here, with the specification's
    // reset settings as they were.
    const auto pSettings = IIUTInitializationSettings::Create(values.mResetType);
    if (!pSettings) {
        return false;
    }
    // Handed over before the values are filled in. If the RM6400 values are refused further down,
    // the result is false but the new reset settings stay in the specification.
    specification.SetIUTInitializationSettings(pSettings);
    // Each interface is tried on its own, just as in GetIUTInitializationSettingsFrom, since one
    // object can have several.
    if (auto* pSoftware = dynamic_cast<ISoftwareIUTResetSettings*>(pSettings.get())) {
        pSoftware->SetBusIdleTime(static_cast<int>(values.mBusIdleTime));
    }
    if (auto* pRelay = dynamic_cast<IRelayBasedIUTResetSettings*>(pSettings.get())) {
        FillRelayBasedIUTResetSettingsInto(values, *pRelay);
    }
    if (auto* pSupply = dynamic_cast<IRX3300FamilyOrRM6400IUTResetSettings*>(pSettings.get())) {
        FillRX3300FamilyorRMRackIUTResetSettingsInto(values, *pSupply);
    }
    if (auto* pRX3300 = dynamic_cast<IRX3300FamilyResetSettings*>(pSettings.get())) {
        pRX3300->SetAutomaticBusLevelAdjustment(values.mAdjustsBusLevel);
    }
    auto* pRM6400 = dynamic_cast<IRM6400SystemResetSettings*>(pSettings.get());
    // Settings for other reset methods have nothing left that could be refused, so they count as
    // valid.
    return pRM6400 == nullptr || FillRM6400IUTResetSettingsInto(values, *pRM6400);
}

// A snapshot without a trigger has no counterpart in the setting: the flags false and true give
// kNoCapture, the same as false and false.
KScopeCaptureSetting GetScopeCapture(const KStoredTestValues& values) {
    using enum KScopeCaptureSetting;
    if (!values.mTriggersScope) {
        return kNoCapture;
    }
    return values.mAddsScopeSnapshot ? kTriggerOnFailureWithSnapshot : kTriggerOnFailure;
}

// Unlike the reset settings, these are handed over only when complete. With an unknown type or an
// invalid scope verification the specification keeps its former tester settings.
bool FillTesterSettingsInto(const KStoredTestValues& values, ITestSpecification& specification) {
    const auto pSettings = ITesterSettings::Create(values.mTesterSettingsType);
    if (!pSettings) {
        return false;
    }
    pSettings->SetTextSetting(values.mTesterText);
    pSettings->SetScopeCaptureSetting(GetScopeCapture(values));
    pSettings->SetTextSettingEnabled(values.mIsTesterTextEnabled);
    if (auto* pJ2602Settings = dynamic_cast<IJ2602TesterSettings*>(pSettings.get())) {
        // Tested for J2602 settings only, as the value isn't used for other testers.
        if (!IsValid(values.mScopeVerification)) {
            return false;
        }
        pJ2602Settings->SetScopeVerificationSetting(values.mScopeVerification);
        pJ2602Settings->SetUseExternalBusload(values.mUsesExternalBusload);
    }
    specification.SetTesterSettings(pSettings);
    return true;
}

void FillTestModuleSettingsInto(const KStoredTestValues& values, ITestSpecification& specification) {
    const auto pSettings = specification.GetTestModuleSettings();
    // Set in every case, even if the record holds no name, in contrast to the services file below.
    pSettings->SetTestModuleFileName(values.mTestModuleFile);
    // The default services file is that of the installation which reads the record, not of the one that wrote it.
    if (values.mIsServicesFileUserDefined) {
        pSettings->SetServicesFileName(values.mServicesFile);
    }
}

}  // namespace

bool KPersistentTestSpecificationData::FillValuesInto(
    const boost::shared_ptr<ITestSpecification>& pTestSpecification) const {
    // Without a specification there is nothing to fill, which counts as a failure.
    if (!HOST_CHECK_AS(pTestSpecification != nullptr, "pTestSpecifiation != nullptr")) {
        return false;
    }
    FillTestModuleSettingsInto(mValues, *pTestSpecification);
    // The two results are kept apart and joined at the end. Joining the calls themselves with &&
    // would skip the tester settings whenever the reset values are refused.
    const bool isResetValid = FillIUTInitializationSettingsInto(mValues, *pTestSpecification);
    const bool isTesterValid = FillTesterSettingsInto(mValues, *pTestSpecification);
    // Last, so that tester settings which don't suit the slave are converted.
    FillIUTSettingsValuesInto(mValues, *pTestSpecification);
    // The IUT step has no share in the result. A record with a lost slave but valid reset and
    // tester values gives true.
    return isResetValid && isTesterValid;
}

}  // namespace SlaveConformanceTester
