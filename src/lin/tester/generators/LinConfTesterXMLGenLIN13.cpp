/*
 * Supplies the parts of a test specification that are particular to slaves of LIN 1.x: the
 * tester's timing limits, the node attributes, the diagnostic bytes and the frame variables. The
 * baud rate is fixed once in the constructor, and both the written variables and the ability flags
 * of the profile take it from there, so that they agree. The frame variables come from one walk
 * over the bus of the LDF, with a separate numbering for published, subscribed and event-triggered
 * frames.
 */
#include "lin/tester/generators/LinConfTesterXMLGenLIN13.h"

#include "host/base/Saturate.h"

using namespace TarnLib;

namespace SlaveConformanceTester {
namespace {

constexpr std::int32_t kDefaultBaudrate = 19200;

// Turns kbit/s into bit/s. GetProfile() compares the result for equality, so a rate that came out
// one too small, such as 10416 for 10.417, would lose its ability flag.
std::int32_t GetWholeBaudrate(const ILINBus& bus) {
    // In binary, 8.04 * 1000 falls just short of 8040.
    constexpr double kRoundingError = 1e-6;
    return SaturatingCast<std::int32_t>(bus.GetSpeed() * 1000 + kRoundingError);
}

}  // namespace

// The base class is constructed before the members, so mLdfBus can already be read here. Without
// an LDF the rate is 19200.
KLinConfTesterXMLGenLIN13::KLinConfTesterXMLGenLIN13(ITestSpecification& specification, const ILin13IUTSettings& slave)
    : KXmlTestSpecificationGeneratorBase(specification),
      mSlave(slave),
      mBaudrate(mLdfBus != nullptr ? GetWholeBaudrate(*mLdfBus) : kDefaultBaudrate) {}

bool KLinConfTesterXMLGenLIN13::WriteTesterVariables() {
    WriteHeaderTimingVariables();
    mWriter.WriteVariable("SyncBreakLengthMin", "int", "13", 13);
    mWriter.WriteVariable("SyncBreakLengthMax", "int", "26", 26);
    mWriter.WriteVariable("SyncBreakLength20", "int", "20", 20);
    mWriter.WriteVariable("SyncDelLengthMin", "int", "1", 1);
    mWriter.WriteVariable("SyncDelLengthMax", "int", "16", 16);
    mWriter.WriteVariable("SyncDelLength10", "int", "10", 10);
    // Gives 1 for exactly LIN 1.3; a slave of any earlier version gets 0.
    mWriter.WriteVariable("IUTVersion_1_3", "int", "1",
                          mSlave.GetDatabaseProtocolVersion() == LINBaseProtocolVersion::k1_3);
    return true;
}

void KLinConfTesterXMLGenLIN13::WriteIUTVariables() {
    // Extends the variables of the base class instead of replacing them, so this call has to stay.
    KXmlTestSpecificationGeneratorBase::WriteIUTVariables();
    mWriter.WriteVariable("WakeupDelimiter", "int", "4", mSlave.GetWakeupDelimiter());
}

void KLinConfTesterXMLGenLIN13::WriteNodeAttributeVariables() {
    // A node without an initial NAD of its own uses the configured one: with a NAD of 5, both
    // variables are 5.
    mWriter.WriteVariable("InitialNAD", "int", "127", mDBNode->GetAttributes().mInitialNad.value_or(mDBNode->GetNAD()));
    mWriter.WriteVariable("ConfiguredNAD", "int", "127", mDBNode->GetNAD());
    // The minimum and the maximum are the same number, as only one rate is known here.
    mWriter.WriteVariable("MaxBaudrate", "int", "19200", mBaudrate);
    mWriter.WriteVariable("MinBaudrate", "int", "19200", mBaudrate);
}

bool KLinConfTesterXMLGenLIN13::WriteProtocolSpecificVariables() {
    if (!WriteNeutralMasterRequestNADVariable()) {
        return false;
    }
    WriteDiagnosticFrame("DiagnosticDataByte", 0, *mSlave.GetDiagnosticResponseData());
    WriteDiagnosticFrame("MasterReqDataByte", 0, *mSlave.GetDiagnosticRequestData());
    return true;
}

// Unlike the later protocols: in the order of the bus, the counts last, and with every event-triggered frame.
bool KLinConfTesterXMLGenLIN13::WriteFrameVariablesFromLdf() {
    // Each kind counts from 0 without gaps. A bus with the order published, subscribed, published
    // gives the published indices 0 and 1 and the subscribed index 0, and the counts written at
    // the end are 2 and 1.
    std::int32_t published = 0;
    std::int32_t subscribed = 0;
    std::int32_t eventTriggered = 0;
    for (const ILINFrame* pFrame : mLdfBus->GetFrames()) {
        const bool isUnconditional = IsTestFrame(*pFrame, KFrameKind::kUnconditional);
        if (isUnconditional && HasDirection(*pFrame, *mDBNode, KFrameDirection::kPublished)) {
            WriteFrame(kPublishedPrefix, published++, *pFrame);
        } else if (isUnconditional && HasDirection(*pFrame, *mDBNode, KFrameDirection::kSubscribed)) {
            WriteFrame(kSubscribedPrefix, subscribed++, *pFrame);
        } else if (IsTestFrame(*pFrame, KFrameKind::kEventTriggered)) {
            WriteEventTriggeredFrame(eventTriggered++, *pFrame);
        }
    }
    WriteFrameCount(kPublishedPrefix, published);
    WriteFrameCount(kSubscribedPrefix, subscribed);
    WriteFrameCount(kEventFramePrefix, eventTriggered);
    return true;
}

void KLinConfTesterXMLGenLIN13::WriteFrame(std::string_view prefix, std::int32_t index, const ILINFrame& frame) {
    mWriter.WriteVariable(BuildIndexedName(prefix, index, "ID"), "int", "0", frame.GetId());
    mWriter.WriteVariable(BuildIndexedName(prefix, index, "Length"), "int", "8", frame.GetLength());
}

void KLinConfTesterXMLGenLIN13::WriteEventTriggeredFrame(std::int32_t index, const ILINFrame& frame) {
    WriteFrame(kEventFramePrefix, index, frame);
    // The associated frame takes the index of its event-triggered frame, which is what pairs the
    // two. Only the first one that the IUT publishes is written. If there is none, that index has
    // no associated variables, so the associated numbering can have gaps.
    for (const ILINFrame* pAssociated : frame.GetAssociatedFrames()) {
        if (HasDirection(*pAssociated, *mDBNode, KFrameDirection::kPublished)) {
            WriteFrame(kAssociatedPrefix, index, *pAssociated);
            return;
        }
    }
}

KIUTProfile KLinConfTesterXMLGenLIN13::GetProfile() const {
    using enum KAbilities;
    // The comparisons are exact, so at most one of the four rate flags is set; a bus with 4800
    // bit/s sets none of them.
    return {KXmlTestSpecificationGeneratorBase::GetProfile().mAbilities | When(mBaudrate == 2400, kBaud2400) |
            When(mBaudrate == 9600, kBaud9600) | When(mBaudrate == 10417, kBaud10417) |
            When(mBaudrate == 19200, kBaud19200)};
}

}  // namespace SlaveConformanceTester
