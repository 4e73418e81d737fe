/*
 * Describes a slave of LIN 2.0 in one of two ways, depending on whether it can be reconfigured.
 * The catalogue, the protocol variables, the frames, the associated frames and the status frame
 * all ask IsReconfigurationEnabled(), so the chosen tests and the data written for them belong
 * together. With reconfiguration the frame lookups go to the common LIN 2.x code; without it they
 * use the database node directly. A change to one of these branches usually concerns the others
 * too.
 */
#include "lin/tester/generators/LinConfTesterXMLGenLIN20.h"

using namespace TarnLib;

namespace SlaveConformanceTester {

const KTestCatalogue& KLinConfTesterXMLGenLIN20::GetCatalogue() const {
    return IsReconfigurationEnabled() ? kLin20Catalogue : kLin20NoReconfCatalogue;
}

bool KLinConfTesterXMLGenLIN20::WriteProtocolSpecificVariables() {
    if (IsReconfigurationEnabled()) {
        WriteServiceSupportVariables();
    } else {
        // The number passed is 1, whereas the generator for LIN 1.3 passes 0 for its diagnostic
        // frames.
        WriteDiagnosticFrame("DiagRequestD", 1, *mSlave.GetDiagnosticRequestData());
        WriteDiagnosticFrame("DiagResponseD", 1, *mSlave.GetDiagnosticResponseData());
    }
    // Comes last, so a failure is reported after the other variables have been written.
    return WriteNeutralMasterRequestNADVariable();
}

void KLinConfTesterXMLGenLIN20::WriteServiceSupportVariables() {
    mWriter.WriteVariable("ReconfigureBeforeTest", "int", "1", mSlave.GetReconfigureBeforeTest());
    mWriter.WriteVariable("AssignNADSupport", "int", "1", mSlave.IsAssignNADSupported());
    mWriter.WriteVariable("ConditionalChangeNADSupport", "int", "1", mSlave.IsConditionalChangeNADSupported());
    mWriter.WriteVariable("AssignFrameIDRespSupport", "int", "1", mSlave.IsAssignFrameIDResponseSupported());
    mWriter.WriteVariable("AssignNADRespSupport", "int", "1", mSlave.IsAssignNADResponseSupported());
    mWriter.WriteVariable("ConditionalChangeNADRespSupport", "int", "1",
                          mSlave.IsConditionalChangeNADResponseSupported());
}

std::vector<KIUTFrame> KLinConfTesterXMLGenLIN20::GetIUTFrames(KFrameKind kind, KFrameDirection direction) const {
    if (IsReconfigurationEnabled()) {
        return KLin20orLin21XmlTestSpecificationGenerator::GetIUTFrames(kind, direction);
    }
    // Keeps the order in which GetFrames() gives the frames, and is empty if none of them is of
    // the wanted kind.
    std::vector<KIUTFrame> frames;
    for (const ILINFrame* pFrame : GetFrames(*mDBNode, direction)) {
        if (IsTestFrame(*pFrame, kind)) {
            frames.push_back(Describe(*pFrame));
        }
    }
    return frames;
}

std::optional<KIUTFrame> KLinConfTesterXMLGenLIN20::FindAssociatedFrame(const ILINFrame& eventFrame) const {
    if (IsReconfigurationEnabled()) {
        return KLin20orLin21XmlTestSpecificationGenerator::FindAssociatedFrame(eventFrame);
    }
    // The first one, whoever publishes it.
    const ILINFrame* pFirst = eventFrame.GetAssociatedFrames().At(0);
    // A null entry means that there is no associated frame, which the caller sees as an empty
    // optional.
    return pFirst != nullptr ? std::optional(Describe(*pFirst)) : std::nullopt;
}

std::optional<KStatusFrame> KLinConfTesterXMLGenLIN20::FindStatusFrame() const {
    return IsReconfigurationEnabled() ? FindIUTStatusFrame() : GetStatusSignalOffset(*mDBNode);
}

KIUTProfile KLinConfTesterXMLGenLIN20::GetProfile() const {
    using enum KAbilities;
    // The service flags come straight from the settings and don't depend on each other: the flag
    // for a response can be set without the one for its service, and both without
    // kReconfiguration.
    return {KLin20orLin21XmlTestSpecificationGenerator::GetProfile().mAbilities |
            When(IsReconfigurationEnabled(), kReconfiguration) |
            When(mSlave.IsAssignFrameIDResponseSupported(), kAssignFrameIDResponse) |
            When(mSlave.IsAssignNADSupported(), kAssignNAD) |
            When(mSlave.IsAssignNADResponseSupported(), kAssignNADResponse) |
            When(mSlave.IsConditionalChangeNADSupported(), kChangeNAD) |
            When(mSlave.IsConditionalChangeNADResponseSupported(), kChangeNADResponse)};
}

}  // namespace SlaveConformanceTester
