/*
 * Writes the module variables of a J2602 slave from a frame plan that is made before the base
 * class prepares its output. The frame variables and the status frame are then read from that
 * plan, so their IDs are the planned ones and not simply those of the files. Attributes come from
 * whichever of the LDF and NCF nodes has them.
 */
#include "lin/tester/generators/LinConfTesterXMLGenJ2602.h"

#include <utility>

using namespace TarnLib;

namespace SlaveConformanceTester {
namespace {

// The inner values are, in order, the frame ID, the length, the position and the message ID.
KIUTFrame ToIUTFrame(const KJ2602FrameAssignment& frame) {
    return {frame.mpFrame, {frame.mFrameId, frame.mpFrame->GetLength(), frame.mPosition, frame.mMessageId}};
}

}  // namespace

KLinConfTesterXMLGenJ2602::KLinConfTesterXMLGenJ2602(ITestSpecification& specification, const IJ2602IUTSettings& slave)
    : KXmlTestSpecificationGeneratorBase(specification),
      mSlave(slave),
      mNCFNode(FindSlaveNode(GetNcfDatabase(), slave.GetSlaveNodeName())),
      mLDFNode(FindSlaveNode(mLdfBus, slave.GetSlaveNodeName())) {}

// The plan comes first because GetIUTFrames and FindStatusFrameAssignment read it. If there is
// none, the base class prepares nothing.
bool KLinConfTesterXMLGenJ2602::PrepareGeneration() {
    std::optional<KJ2602FramePlan> plan =
        KJ2602FramePlanner(mLDFNode, mNCFNode, mSlave.GetInitialNAD(), mSlave.GetConfiguredNAD(), mMessages).Plan();
    if (!plan) {
        return false;
    }
    mPlan = std::move(*plan);
    return KXmlTestSpecificationGeneratorBase::PrepareGeneration();
}

bool KLinConfTesterXMLGenJ2602::WriteTesterVariables() {
    // The result of the base class is kept until the end, so that the variables below are written
    // even if it is false.
    const bool isWritten = KXmlTestSpecificationGeneratorBase::WriteTesterVariables();
    const auto* pTester = dynamic_cast<const IJ2602TesterSettings*>(mpTesterSettings.get());
    if (pTester == nullptr) {
        return mMessages.Error(NGeneratorText::kTesterSettingsNotJ2602);
    }
    const KScopeVerificationSetting verification = pTester->GetScopeVerificationSetting();
    // The snapshot setting includes the manual verification, so it sets both variables to 1.
    const bool addsSnapshot = verification == KScopeVerificationSetting::kVerifyViaScopeWithSnapshot;
    mWriter.WriteVariable("ManualVerificationViaScope", "int", "0",
                          addsSnapshot || verification == KScopeVerificationSetting::kVerifyViaScope);
    mWriter.WriteVariable("AddScopeSnapshotOnManualVerification", "int", "0", addsSnapshot);
    mWriter.WriteVariable("UseExternalBusload", "int", "0", pTester->GetUseExternalBusload());
    return isWritten;
}

void KLinConfTesterXMLGenJ2602::WriteIUTVariables() {
    mWriter.WriteVariable("IUTSleepTimeoutInSeconds", "int", "60", mSlave.GetIUTSleepTimeout());
    KXmlTestSpecificationGeneratorBase::WriteIUTVariables();
}

bool KLinConfTesterXMLGenJ2602::WriteInitializationVariables() {
    const bool isWritten = KXmlTestSpecificationGeneratorBase::WriteInitializationVariables();
    // For other reset hardware the variable is not written at all.
    if (const auto* pReset = dynamic_cast<const IRX3300FamilyResetSettings*>(mpInitializationSettings.get())) {
        mWriter.WriteVariable("AutomaticBusLevelAdjustment", "int", "0", pReset->GetAutomaticBusLevelAdjustment());
    }
    return isWritten;
}

void KLinConfTesterXMLGenJ2602::WriteNodeAttributeVariables() {
    mWriter.WriteVariable("InitialNAD", "int", "127", mSlave.GetInitialNAD());
    WriteIdentificationVariables(mSlave);
    // These three are 0 if neither file gives them.
    mWriter.WriteVariable("P2_min", "float", "0.0", GetNodeAttribute(&KSlaveAttributes::mP2Min));
    mWriter.WriteVariable("ST_min", "float", "0.0", GetNodeAttribute(&KSlaveAttributes::mStMin));
    mWriter.WriteVariable("ResponseTolerance", "float", "40.0",
                          GetNodeAttribute(&KSlaveAttributes::mResponseTolerance));
    mWriter.WriteVariable("MinBaudrate", "int", "10417", GetBitRate());
    mWriter.WriteVariable("MaxBaudrate", "int", "10417", GetBitRate());
}

bool KLinConfTesterXMLGenJ2602::WriteProtocolSpecificVariables() {
    mWriter.WriteVariable("AutobaudingSupport", "int", "1", mSlave.GetAutobaudingSupport());
    mWriter.WriteVariable("HardwareSelectableDNN", "int", "1", mSlave.GetHardwareSelectableDNN());
    // Can be 1 although the setting is off, namely when the initial NAD is the unconfigured one.
    mWriter.WriteVariable("SoftwareSelectableDNN", "int", "1", IsDNNSoftwareSelectable());
    mWriter.WriteVariable("DNNReselectionSupport", "int", "1", mPlan.mDNNReselectionSupport);
    mWriter.WriteVariable("AssignNADSupport", "int", "1", mSlave.GetAssignNADSupport());
    mWriter.WriteVariable("AssignFrameIDSupport", "int", "1", mSlave.GetAssignFrameIDSupport());
    return WriteNeutralMasterRequestNADVariable();
}

bool KLinConfTesterXMLGenJ2602::WriteFrameVariablesFromLdf() {
    WriteUnconditionalFrameVariables();
    // The count is written as 0, so the module gets no event-triggered frames for this protocol.
    WriteFrameCount(kEventFramePrefix, 0);
    return WriteStatusFrameVariables(FindStatusFrameAssignment());
}

// Replaces the lookup of the base class, so the frames come in the order of the plan. The
// direction is tested against the database node, not taken from the plan.
std::vector<KIUTFrame> KLinConfTesterXMLGenJ2602::GetIUTFrames(KFrameKind kind, KFrameDirection direction) const {
    std::vector<KIUTFrame> frames;
    for (const KJ2602FrameAssignment& frame : mPlan.mFrameAssignments) {
        if (IsTestFrame(*frame.mpFrame, kind) && HasDirection(*frame.mpFrame, *mDBNode, direction)) {
            frames.push_back(ToIUTFrame(frame));
        }
    }
    return frames;
}

KIUTProfile KLinConfTesterXMLGenJ2602::GetProfile() const {
    using enum KAbilities;
    const bool byHardware = mSlave.GetHardwareSelectableDNN();
    const bool bySoftware = IsDNNSoftwareSelectable();
    // The four conditions exclude each other and cover every case, so exactly one DNN ability is
    // chosen. An unconfigured initial NAD without hardware selection gives kSoftwareDNNOnly.
    const KAbilities dnn =
        When(!byHardware && !bySoftware, kFixedDNN) | When(byHardware && !bySoftware, kHardwareDNNOnly) |
        When(!byHardware && bySoftware, kSoftwareDNNOnly) | When(byHardware && bySoftware, kHardwareAndSoftwareDNN);
    const KAbilities clock = mSlave.GetAutobaudingSupport() ? kAutobauding : kFixedClock;
    // A changed setting marks the ability that is in force now: if autobauding was changed to off,
    // kFixedClock counts as changed.
    return {.mAbilities = KXmlTestSpecificationGeneratorBase::GetProfile().mAbilities | dnn | clock,
            .mChanged = When(mSlave.IsValueChanged(KIUTValueId::kSelectableDNN), dnn) |
                        When(mSlave.IsValueChanged(KIUTValueId::kAutobaudingSupport), clock) |
                        When(mSlave.IsValueChanged(KIUTValueId::kSendsWakeUpSequences), kWakeUp)};
}

bool KLinConfTesterXMLGenJ2602::IsDNNSoftwareSelectable() const {
    return mSlave.GetSoftwareSelectableDNN() || mSlave.GetInitialNAD() == kJ2602UnconfiguredNAD;
}

double KLinConfTesterXMLGenJ2602::GetNodeAttribute(std::optional<double> KSlaveAttributes::* pAttribute) const {
    for (const ILINSlaveNode* pNode : {mLDFNode, mNCFNode}) {
        // Tests whether the attribute is present, not its value, so a 0 in the LDF is taken and
        // the NCF is not asked.
        if (pNode != nullptr && pNode->GetAttributes().*pAttribute) {
            return *(pNode->GetAttributes().*pAttribute);
        }
    }
    return 0;
}

std::optional<KStatusFrame> KLinConfTesterXMLGenJ2602::FindStatusFrameAssignment() const {
    // The LDF is preferred only if it names a response error signal. Otherwise the database node
    // is used.
    const bool isInLdf = mLDFNode != nullptr && mLDFNode->GetResponseErrorSignal() != nullptr;
    const std::optional<KStatusFrame> status = GetStatusSignalOffset(isInLdf ? *mLDFNode : *mDBNode);
    if (!status) {
        return std::nullopt;
    }
    for (const KJ2602FrameAssignment& frame : mPlan.mFrameAssignments) {
        // Compared by name, because the plan may hold the NCF's frame object while the signal was
        // found in the LDF.
        if (frame.mpFrame->GetName() == status->mpFrame->GetName()) {
            return KStatusFrame{ToIUTFrame(frame), status->mBitOffset};
        }
    }
    // The signal exists, but its frame did not get into the plan.
    mMessages.Error(NGeneratorText::kNoStatusFrame);
    return std::nullopt;
}

}  // namespace SlaveConformanceTester
