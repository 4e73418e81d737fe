/*
 * Writes the variables that describe a LIN 2.0 or later slave: its attributes from the settings,
 * then its unconditional, event-triggered and status frames. Derived classes supply the status
 * frame and may change how an associated frame is found.
 */
#include "lin/tester/generators/Lin20orLin21XmlTestSpecificationGenerator.h"

using namespace TarnLib;

namespace SlaveConformanceTester {

void KLin20orLin21XmlTestSpecificationGenerator::WriteNodeAttributeVariables() {
    // The NAD of the database and the one in the settings are both written, as they may differ.
    mWriter.WriteVariable("InitialNAD", "int", "127", mSlave.GetDatabaseInitialNAD());
    mWriter.WriteVariable("InitialNADOverridden", "int", "127", mSlave.GetInitialNAD());
    WriteIdentificationVariables(mSlave);
    mWriter.WriteVariable("P2_min", "float", "0.0", mSlave.GetP2Min());
    mWriter.WriteVariable("ST_min", "float", "0.0", mSlave.GetSTMin());
    mWriter.WriteVariable("MinBaudrate", "int", "19200", GetBitRate());
    mWriter.WriteVariable("MaxBaudrate", "int", "19200", GetBitRate());
}

// Only the status frame decides the result.
bool KLin20orLin21XmlTestSpecificationGenerator::WriteFrameVariablesFromLdf() {
    WriteUnconditionalFrameVariables();
    WriteEventTriggeredFrameVariables();
    return WriteStatusFrameVariables(FindStatusFrame());
}

void KLin20orLin21XmlTestSpecificationGenerator::WriteEventTriggeredFrameVariables() {
    const std::vector<KIUTFrame> frames = GetIUTFrames(KFrameKind::kEventTriggered, KFrameDirection::kPublished);
    WriteFrameCount(kEventFramePrefix, frames.size());
    for (std::int32_t index = 0; const KIUTFrame& frame : frames) {
        mWriter.WriteIndexedVariable(kEventFramePrefix, index, frame.mVariables);
        // The associated frame takes the index of its event-triggered frame. If the second of
        // three has none, the associated variables have the indices 0 and 2, so the pairs still
        // match.
        if (const std::optional<KIUTFrame> associated = FindAssociatedFrame(*frame.mpFrame)) {
            mWriter.WriteIndexedVariable(kAssociatedPrefix, index, associated->mVariables);
        }
        ++index;
    }
}

std::optional<KIUTFrame> KLin20orLin21XmlTestSpecificationGenerator::FindAssociatedFrame(
    const ILINFrame& eventFrame) const {
    for (const ILINFrame* pFrame : eventFrame.GetAssociatedFrames()) {
        if (const ILINConfigurableFrame* pEntry = FindConfigurableFrame(pFrame->GetName(), *mDBNode)) {
            return Describe(*pEntry);
        }
    }
    // The event-triggered frame is still written and counted.
    return std::nullopt;
}

}  // namespace SlaveConformanceTester
