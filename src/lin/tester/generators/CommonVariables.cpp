// The variables about the tester, the IUT and its reset that every test module has.

#include "host/base/Check.h"
#include "lin/tester/generators/XmlTestSpecificationGeneratorBase.h"

namespace SlaveConformanceTester {
namespace {

constexpr std::string_view kUndefined = "Undefined";

/// For a bench that can't measure when the IUT falls asleep.
constexpr int kAssumedTimeToLowPowerInMs = 4000;

std::string_view GetDatabaseName(const TarnLib::ILINBus* pBus) {
    return pBus != nullptr ? pBus->GetName() : kUndefined;
}

}  // namespace

bool KXmlTestSpecificationGeneratorBase::WriteTesterVariables() {
    WriteHeaderTimingVariables();
    WriteReportVariables();
    return true;
}

void KXmlTestSpecificationGeneratorBase::WriteHeaderTimingVariables() {
    mWriter.WriteVariable("LINChannel", "int", "1", mpIUTSettings->GetLINChannel());
    mWriter.WriteVariable("SyncBreakLengthDft", "int", "18", 18);
    mWriter.WriteVariable("SyncDelLengthDft", "int", "2", 2);
    mWriter.WriteVariable("HdrInterbyteDft", "int", "0", 0);
}

void KXmlTestSpecificationGeneratorBase::WriteReportVariables() {
    mWriter.WriteVariable("AddTraceDataToReport", "int", "1", mpTesterSettings->IsTextSettingEnabled());
    if (mpTesterSettings->IsTextSettingEnabled()) {
        mWriter.WriteVariable("TraceWindowName", "string", "Trace", mpTesterSettings->GetTextSetting());
    }
    using enum KScopeCaptureSetting;
    const KScopeCaptureSetting capture = mpTesterSettings->GetScopeCaptureSetting();
    const bool triggers = capture == kTriggerOnFailure || capture == kTriggerOnFailureWithSnapshot;
    HOST_CHECK_AS(triggers || capture == kNoCapture, "false");
    mWriter.WriteVariable("TriggerScopeOnFailure", "int", "0", triggers);
    mWriter.WriteVariable("AddScopeSnapshotToReport", "int", "0", capture == kTriggerOnFailureWithSnapshot);
}

void KXmlTestSpecificationGeneratorBase::WriteIUTVariables() {
    mWriter.WriteVariable("IUTName", "string", kUndefined, mpIUTSettings->GetSlaveNodeName());
    mWriter.WriteVariable("LDFName", "string", kUndefined, GetDatabaseName(mLdfBus));
    mWriter.WriteVariable("NCFName", "string", kUndefined, GetDatabaseName(GetNcfDatabase()));
    mWriter.WriteVariable("UsesInterbyteSpaces", "int", "1", mpIUTSettings->GetUsesInterbyteSpaces());
    mWriter.WriteVariable("SendsWakeUpSequencies", "int", "1", mpIUTSettings->GetSendsWakeUpSequences());
}

bool KXmlTestSpecificationGeneratorBase::WriteInitializationVariables() {
    IIUTInitializationSettings* pReset = mpInitializationSettings.get();
    const auto* pSoftware = dynamic_cast<const ISoftwareIUTResetSettings*>(pReset);
    const auto* pRelay = dynamic_cast<const IRelayBasedIUTResetSettings*>(pReset);
    const auto* pSupply = dynamic_cast<const IRX3300FamilyOrRM6400IUTResetSettings*>(pReset);
    auto* pModule = dynamic_cast<IRM6400SystemResetSettings*>(pReset);

    mWriter.WriteVariable("HWInit", "int", "3", static_cast<std::uint32_t>(pReset->GetResetType()));
    mWriter.WriteVariable("PowerOffTime", "int", "0", pRelay != nullptr ? pRelay->GetPowerOffTime() : 0);
    mWriter.WriteVariable("WaitForBusIdleTime", "int", "0", pSoftware != nullptr ? pSoftware->GetBusIdleTime() : 0);
    mWriter.WriteVariable("IUTInitTime", "int", "0", pRelay != nullptr ? pRelay->GetIUTInitTime() : 0);
    if (pSupply != nullptr) {
        mWriter.WriteVariable("AutomaticSleepAwakeDetection", "int", "0", pSupply->GetAutomaticSleepAwakeDetection());
        mWriter.WriteVariable("SupplyVoltage", "float", "12", pSupply->GetSupplyVoltage());
        mWriter.WriteVariable("SleepCurrentConsumptionMax", "float", "-1.0", pSupply->GetSleepCurrentConsumptionMax());
        mWriter.WriteVariable("AwakeCurrentConsumptionMin", "float", "-1.0", pSupply->GetAwakeCurrentConsumptionMin());
    }
    mWriter.WriteVariable("TimeToLowPowerStateInMs", "int", "1000",
                          pSupply != nullptr ? pSupply->GetTimeToLowPowerStateInMs() : kAssumedTimeToLowPowerInMs);
    return pModule == nullptr || WriteResetVariables(*pModule);
}

bool KXmlTestSpecificationGeneratorBase::WriteResetVariables(IRM6400SystemResetSettings& reset) {
    if (!ResolveRelayModule(reset)) {
        return mMessages.Error(NGeneratorText::kRelayModuleMissing);
    }
    mWriter.WriteVariable("RM6400_Name", "string", kUndefined, reset.GetModuleName());
    mWriter.WriteVariable("RM6400_SupplierChannel", "string", kUndefined, reset.GetSupplierChannel());
    mWriter.WriteVariable("RM6400_OutChannel", "string", kUndefined, reset.GetOutputChannel());
    return true;
}

void KXmlTestSpecificationGeneratorBase::WriteIdentificationVariables(const ILin20AndHigherOrJ2602IUTSettings& slave) {
    mWriter.WriteVariable("ConfiguredNAD", "int", "127", slave.GetConfiguredNAD());
    mWriter.WriteVariable("SupplierID", "int", "32767", static_cast<std::uint32_t>(slave.GetSupplierID()));
    mWriter.WriteVariable("FunctionID", "int", "65535", static_cast<std::uint32_t>(slave.GetFunctionID()));
    mWriter.WriteVariable("Variant", "int", "255", slave.GetDatabaseVariant());
    mWriter.WriteVariable("VariantOverridden", "int", "255", slave.GetVariant());
}

bool KXmlTestSpecificationGeneratorBase::WriteNeutralMasterRequestNADVariable() {
    std::int32_t nad = 0;
    if (!mServicesFile.ReadNeutralMasterRequestNAD(nad)) {
        mpTestModuleSettings->SetServicesFileStatus(KServicesFileStatus::kMissingOrIncomplete);
    }
    if (!mServicesFile.HasPath()) {
        return false;
    }
    mWriter.WriteVariable("Neutral_MasterRequest_NAD", "int", "0xFF", nad);
    return true;
}

}  // namespace SlaveConformanceTester
