/*
 * Collects the values of a live test specification into a flat record that can be stored.
 * CreateFromTestSpecification starts with a record of defaults and passes it through four groups
 * of settings: IUT, reset, tester and test module. Within a group, dynamic casts find out which
 * interfaces the settings object has, and each function writes just the fields its interface
 * knows. Fields of other interfaces keep their defaults, so the record alone doesn't tell which
 * kind of IUT settings it came from. The settings are taken as const and are only read.
 */
#include <boost/make_shared.hpp>

#include "host/base/Check.h"
#include "lin/base/Initialization.h"
#include "lin/tester/storage/PersistentTestSpecificationData.h"

// One function for each settings interface, which calls those of the interfaces it derives from.

namespace SlaveConformanceTester {
namespace {

// The size of the stored frame sets the number of bytes, so the diagnostic frame must have at
// least that many.
KStoredFrame ToStoredFrame(const KLinDiagnosticFrameData& frame) {
    KStoredFrame stored;
    for (std::size_t index = 0; index < stored.size(); ++index) {
        stored[index] = frame.GetByte(index);
    }
    return stored;
}

// Both getters must return a frame, as the results are dereferenced at once.
void GetDiagnosticFrameSettingsFrom(const ILinDiagnosticFrameSettings& settings, KStoredTestValues& values) {
    values.mRequest = ToStoredFrame(*settings.GetDiagnosticRequestData());
    values.mResponse = ToStoredFrame(*settings.GetDiagnosticResponseData());
}

void GetReconfigurableIUTSettingsFrom(const IReconfigurableIUTSettings& settings, KStoredTestValues& values) {
    values.mReconfiguresBeforeTest = settings.GetReconfigureBeforeTest();
}

void GetLin13IUTSettingsFrom(const ILin13IUTSettings& settings, KStoredTestValues& values) {
    GetDiagnosticFrameSettingsFrom(settings, values);
    values.mWakeupDelimiter = settings.GetWakeupDelimiter();
}

// Each pair is filled by position, the value first and the override flag second. The value is
// stored even if it isn't overridden, but FillLin20AndHigherOrJ2602IUTSettingsInto then ignores
// it. The identifiers are kept unsigned and cast back to int on the way into the settings.
void GetLin20AndHigherOrJ2602IUTSettingsFrom(const ILin20AndHigherOrJ2602IUTSettings& settings,
                                             KStoredTestValues& values) {
    values.mInitialNad = {settings.GetInitialNAD(), settings.IsInitialNADOverridden()};
    values.mVariant = {settings.GetVariant(), settings.IsVariantOverridden()};
    values.mFunctionId = {static_cast<std::uint32_t>(settings.GetFunctionID()), settings.IsFunctionIDOverridden()};
    values.mSupplierId = {static_cast<std::uint32_t>(settings.GetSupplierID()), settings.IsSupplierIDOverridden()};
}

// Calls the functions of three base interfaces, then adds the services that LIN 2.0 describes with
// two facts each: whether the slave supports the service and whether it answers it. ToSupportLevel
// joins the two again when the settings are filled.
void GetLin20IUTSettingsFrom(const ILin20IUTSettings& settings, KStoredTestValues& values) {
    GetLin20AndHigherOrJ2602IUTSettingsFrom(settings, values);
    GetReconfigurableIUTSettingsFrom(settings, values);
    GetDiagnosticFrameSettingsFrom(settings, values);
    values.mConditionalChangeNad = {settings.IsConditionalChangeNADSupported(),
                                    settings.IsConditionalChangeNADResponseSupported()};
    values.mAssignNad = {settings.IsAssignNADSupported(), settings.IsAssignNADResponseSupported()};
    values.mAssignFrameId = {settings.IsAssignFrameIDSupported(), settings.IsAssignFrameIDResponseSupported()};
}

void GetLin21AndHigherOrJ2602IUTSettingsFrom(const ILin21AndHigherOrJ2602IUTSettings& settings,
                                             KStoredTestValues& values) {
    GetLin20AndHigherOrJ2602IUTSettingsFrom(settings, values);
    // Sets only half of the pair. These interfaces are asked for support alone, so mIsAnswered
    // keeps its default.
    values.mAssignNad.mIsSupported = settings.GetAssignNADSupport();
}

void GetJ2602IUTSettingsFrom(const IJ2602IUTSettings& settings, KStoredTestValues& values) {
    GetLin21AndHigherOrJ2602IUTSettingsFrom(settings, values);
    values.mSupportsAutobauding = settings.GetAutobaudingSupport();
    values.mHasSoftwareSelectableDnn = settings.GetSoftwareSelectableDNN();
    values.mHasHardwareSelectableDnn = settings.GetHardwareSelectableDNN();
    values.mSupportsJ2602AssignFrameId = settings.GetAssignFrameIDSupport();
    // The base function has already stored an assign NAD support in mAssignNad. This second field
    // has a place of its own in the layout 7 line and is the one applied last to J2602 settings.
    values.mSupportsJ2602AssignNad = settings.GetAssignNADSupport();
    values.mSleepTimeout = static_cast<std::uint32_t>(settings.GetIUTSleepTimeout());
}

void GetLin21AndHigherIUTSettingsFrom(const ILin21AndHigherIUTSettings& settings, KStoredTestValues& values) {
    GetLin21AndHigherOrJ2602IUTSettingsFrom(settings, values);
    GetReconfigurableIUTSettingsFrom(settings, values);
    // As with assign NAD, only the support is stored and mIsAnswered keeps its default.
    values.mConditionalChangeNad.mIsSupported = settings.GetConditionalChangeNADSupport();
    values.mAssignFrameId.mIsSupported = true;  // Mandatory from LIN 2.1 on.
    // Stored unchecked; FillLin21OrHigherIUTSettingsInto tests the range when the value comes
    // back.
    values.mDeviceClass = settings.GetDeviceClass();
    values.mPersistentConfigurationType = settings.GetIUTPersistentConfigurationType();
    values.mSupportsSaveConfiguration = settings.GetSaveConfigurationSupport();
}

// Stores what all IUT settings have in common, then hands over to the one function that fits the
// protocol of the slave.
void GetIUTSettingsFrom(const IIUTSettings& settings, KStoredTestValues& values) {
    values.mChannel = settings.GetLINChannel();
    values.mSlaveNodeName = settings.GetSlaveNodeName();
    values.mUsesNcf = settings.IsNodeCapabilityFileUsed();
    values.mUsesIso17987Catalogue = settings.UsesISO17987TestSpecification();
    // The name is stored whether or not the file is in use, as mUsesNcf tells the two cases apart.
    // Without a name the record keeps its default.
    if (const auto pNCFFileName = settings.GetNodeCapabilityFileName()) {
        values.mNcf = *pNCFFileName;
    }
    values.mSendsWakeUpSequences = settings.GetSendsWakeUpSequences();
    values.mUsesInterbyteSpaces = settings.GetUsesInterbyteSpaces();

    // The first matching interface wins and the rest aren't tried. The last branch checks its
    // cast: settings of none of the four kinds are reported by HOST_CHECK, and the record then has
    // the common values only.
    if (const auto* pLin13Settings = dynamic_cast<const ILin13IUTSettings*>(&settings)) {
        GetLin13IUTSettingsFrom(*pLin13Settings, values);
    } else if (const auto* pLin20Settings = dynamic_cast<const ILin20IUTSettings*>(&settings)) {
        GetLin20IUTSettingsFrom(*pLin20Settings, values);
    } else if (const auto* pJ2602Settings = dynamic_cast<const IJ2602IUTSettings*>(&settings)) {
        GetJ2602IUTSettingsFrom(*pJ2602Settings, values);
    } else if (const auto* pLin21OrHigherSettings = dynamic_cast<const ILin21AndHigherIUTSettings*>(&settings);
               HOST_CHECK(pLin21OrHigherSettings != nullptr)) {
        GetLin21AndHigherIUTSettingsFrom(*pLin21OrHigherSettings, values);
    }
}

void GetRelayBasedIUTResetSettingsFrom(const IRelayBasedIUTResetSettings& settings, KStoredTestValues& values) {
    values.mInitTime = static_cast<std::uint32_t>(settings.GetIUTInitTime());
    values.mPowerOffTime = static_cast<std::uint32_t>(settings.GetPowerOffTime());
}

// Supply values shared by the RX3300 family and the RM6400. What only one of them has is stored by
// the caller.
void GetRX3300FamilyOrRM6400IUTResetSettingsFrom(const IRX3300FamilyOrRM6400IUTResetSettings& settings,
                                                 KStoredTestValues& values) {
    values.mSupplyVoltage = settings.GetSupplyVoltage();
    values.mDetectsSleep = settings.GetAutomaticSleepAwakeDetection();
    values.mMaxSleepCurrent = settings.GetSleepCurrentConsumptionMax();
    values.mMinAwakeCurrent = settings.GetAwakeCurrentConsumptionMin();
    values.mTimeToLowPower = settings.GetTimeToLowPowerStateInMs();
}

/// The reset methods combine their interfaces freely, so each one is asked for.
void GetIUTInitializationSettingsFrom(const IIUTInitializationSettings& settings, KStoredTestValues& values) {
    // Decides on reading which kind of reset settings is created, and so which of the values below
    // are used again.
    values.mResetType = settings.GetResetType();
    // These are separate ifs and not a chain, since one object can match several. Settings with
    // both the relay and the supply interface, for example, fill the times and the currents.
    if (const auto* pSoftware = dynamic_cast<const ISoftwareIUTResetSettings*>(&settings)) {
        values.mBusIdleTime = static_cast<std::uint32_t>(pSoftware->GetBusIdleTime());
    }
    if (const auto* pRelay = dynamic_cast<const IRelayBasedIUTResetSettings*>(&settings)) {
        GetRelayBasedIUTResetSettingsFrom(*pRelay, values);
    }
    if (const auto* pSupply = dynamic_cast<const IRX3300FamilyOrRM6400IUTResetSettings*>(&settings)) {
        GetRX3300FamilyOrRM6400IUTResetSettingsFrom(*pSupply, values);
    }
    if (const auto* pRX3300 = dynamic_cast<const IRX3300FamilyResetSettings*>(&settings)) {
        values.mAdjustsBusLevel = pRX3300->GetAutomaticBusLevelAdjustment();
    }
    if (const auto* pRM6400 = dynamic_cast<const IRM6400SystemResetSettings*>(&settings)) {
        // Stored for all criteria, but its line in the file is left out for kDefaultModule.
        values.mModuleName = pRM6400->GetModuleName();
        values.mModuleCriteria = pRM6400->GetModuleSelectionCriteria();
        values.mOutputChannelType = pRM6400->GetOutputChannelType();
    }
}

void GetTesterSettingsFrom(const ITesterSettings& settings, KStoredTestValues& values) {
    using enum KScopeCaptureSetting;
    values.mTesterSettingsType = settings.GetType();
    values.mTesterText = settings.GetTextSetting();
    values.mIsTesterTextEnabled = settings.IsTextSettingEnabled();

    // Splits one setting into two flags: kNoCapture gives false and false, kTriggerOnFailure true
    // and false, kTriggerOnFailureWithSnapshot true and true. GetScopeCapture joins them again. A
    // value out of range is reported and leaves both flags at their defaults.
    const KScopeCaptureSetting capture = settings.GetScopeCaptureSetting();
    if (HOST_CHECK_AS(IsWithin(capture, kNoCapture, kTriggerOnFailureWithSnapshot), "false")) {
        values.mTriggersScope = capture != kNoCapture;
        values.mAddsScopeSnapshot = capture == kTriggerOnFailureWithSnapshot;
    }
    if (const auto* pJ2602Settings = dynamic_cast<const IJ2602TesterSettings*>(&settings)) {
        // An invalid setting must not get into the record, because FillTesterSettingsInto would
        // refuse it and with it all tester settings. The default stays instead.
        if (HOST_CHECK_AS(IsValid(pJ2602Settings->GetScopeVerificationSetting()), "false")) {
            values.mScopeVerification = pJ2602Settings->GetScopeVerificationSetting();
        }
        values.mUsesExternalBusload = pJ2602Settings->GetUseExternalBusload();
    }
}

void GetTestModuleSettingsFrom(const ITestModuleSettings& settings, KStoredTestValues& values) {
    values.mTestModuleFile = settings.GetTestModuleFileName();
    // The name is stored for a default file too. The flag in the next line decides whether it is
    // used on reading.
    values.mServicesFile = settings.GetServicesFileName();
    values.mIsServicesFileUserDefined = settings.IsServicesFileUserDefined();
}

}  // namespace

boost::shared_ptr<KPersistentTestSpecificationData> KPersistentTestSpecificationData::CreateFromTestSpecification(
    const boost::shared_ptr<const ITestSpecification>& pTestSpecification) {
    TQAssertInitializedLinDll();
    auto pData = boost::make_shared<KPersistentTestSpecificationData>();
    // Without a specification the caller still gets a record, with nothing but defaults in it.
    if (HOST_CHECK(pTestSpecification != nullptr)) {
        // The IUT settings are optional: a specification without a slave leaves the slave name and
        // the channel at their defaults. The other three are dereferenced unasked, so a
        // specification must have them.
        if (const auto pIUTSettings = pTestSpecification->GetIUTSettings()) {
            GetIUTSettingsFrom(*pIUTSettings, pData->mValues);
        }
        GetIUTInitializationSettingsFrom(*pTestSpecification->GetIUTInitializationSettings(), pData->mValues);
        GetTesterSettingsFrom(*pTestSpecification->GetTesterSettings(), pData->mValues);
        GetTestModuleSettingsFrom(*pTestSpecification->GetTestModuleSettings(), pData->mValues);
    }
    return pData;
}

}  // namespace SlaveConformanceTester
