// The IUT's frames and its status frame, as the generators of all protocols see them.

#include <climits>

#include "lin/tester/generators/XmlTestSpecificationGeneratorBase.h"

using namespace TarnLib;

namespace SlaveConformanceTester {

bool KXmlTestSpecificationGeneratorBase::WriteFrameVariablesFromNcf() {
    return PrepareFrameIdReassignment() && WriteFrameVariablesFromLdf();
}

bool KXmlTestSpecificationGeneratorBase::PrepareFrameIdReassignment() {
    return mFrameIdReassignments.PrepareFrameIdReassignment(*mDBNode, mLdfBus, IsReconfigurationEnabled(), mMessages);
}

KIUTFrame KXmlTestSpecificationGeneratorBase::Describe(const ILINFrame& frame) const {
    const std::uint32_t id =
        mpNcfAccessor != nullptr ? mFrameIdReassignments.GetReassignedFrameId(frame.GetName()) : frame.GetId();
    return {&frame, {.mId = id, .mLength = frame.GetLength()}};
}

KIUTFrame KXmlTestSpecificationGeneratorBase::Describe(const ILINConfigurableFrame& entry) const {
    KIUTFrame frame = Describe(entry.GetLINFrame());
    frame.mVariables.mPosition = static_cast<std::uint32_t>(entry.GetPosition());
    frame.mVariables.mMessageId = entry.GetMessageId().value_or(KFrameVariables::kNoMessageId);
    return frame;
}

std::vector<KIUTFrame> KXmlTestSpecificationGeneratorBase::GetIUTFrames(KFrameKind kind,
                                                                        KFrameDirection direction) const {
    std::vector<KIUTFrame> frames;
    for (const ILINConfigurableFrame* pEntry : mDBNode->GetConfigurableFrames()) {
        if (IsTestFrame(pEntry->GetLINFrame(), kind) && HasDirection(pEntry->GetLINFrame(), *mDBNode, direction)) {
            frames.push_back(Describe(*pEntry));
        }
    }
    return frames;
}

std::size_t KXmlTestSpecificationGeneratorBase::CountIUTFramesWithId(KFrameKind kind, KFrameDirection direction) const {
    return GetIUTFrames(kind, direction).size();
}

void KXmlTestSpecificationGeneratorBase::WriteDiagnosticFrame(std::string_view prefix, std::int32_t firstNumber,
                                                              const KLinDiagnosticFrameData& frame) {
    for (int index = 0; index < kLinMaxDataBytes; ++index) {
        mWriter.WriteVariable(BuildIndexedName(prefix, firstNumber + index, ""), "int", "0",
                              frame.GetByte(static_cast<std::size_t>(index)));
    }
}

void KXmlTestSpecificationGeneratorBase::WriteFrameCount(std::string_view prefix, std::size_t count) {
    mWriter.WriteVariable(BuildIndexedName(prefix, kNoIndex, "Num"), "int", "0", count);
}

void KXmlTestSpecificationGeneratorBase::WriteUnconditionalFrameVariables() {
    for (const KFrameDirection direction : kFrameDirections) {
        const std::string_view prefix = direction == KFrameDirection::kPublished ? kPublishedPrefix : kSubscribedPrefix;
        const std::vector<KIUTFrame> frames = GetIUTFrames(KFrameKind::kUnconditional, direction);
        WriteFrameCount(prefix, frames.size());
        for (std::int32_t index = 0; const KIUTFrame& frame : frames) {
            mWriter.WriteIndexedVariable(prefix, index++, frame.mVariables);
        }
    }
}

bool KXmlTestSpecificationGeneratorBase::WriteStatusFrameVariables(const std::optional<KStatusFrame>& status) {
    if (!status) {
        return false;
    }
    mWriter.WriteVariable("StatusFrameID", "int", "0", status->mVariables.mId);
    mWriter.WriteVariable("StatusFrameLength", "int", "0", status->mVariables.mLength);
    mWriter.WriteVariable("StatusFrameConfigPos", "int", "0", status->mVariables.mPosition);
    mWriter.WriteVariable("StatusFrameMsgID", "int", "0", status->mVariables.mMessageId);
    mWriter.WriteVariable("StatusSignalOffset", "int", "0", status->mBitOffset);
    return true;
}

std::optional<KStatusFrame> KXmlTestSpecificationGeneratorBase::FindStatusSignal(const ILINSlaveNode& node) const {
    const ILINFrame* pFrame = GetStatusFrameOfNode(&node);
    if (pFrame == nullptr) {
        mMessages.Error(node.GetResponseErrorSignal() == nullptr ? NGeneratorText::kNoResponseErrorSignal
                                                                 : NGeneratorText::kNoStatusFrame);
        return std::nullopt;
    }
    return KStatusFrame{Describe(*pFrame), static_cast<std::uint32_t>(GetResponseErrorBitOffset(node, *pFrame))};
}

bool KXmlTestSpecificationGeneratorBase::CheckStatusSignalOffset(const KStatusFrame& status) const {
    const std::uint32_t bits = status.mVariables.mLength * CHAR_BIT;
    return status.mBitOffset < bits ||
           mMessages.Error(NGeneratorText::kStatusSignalOutsideFrame, status.mBitOffset, bits);
}

std::optional<KStatusFrame> KXmlTestSpecificationGeneratorBase::GetStatusSignalOffset(const ILINSlaveNode& node) const {
    const std::optional<KStatusFrame> status = FindStatusSignal(node);
    return status && CheckStatusSignalOffset(*status) ? status : std::nullopt;
}

std::optional<KStatusFrame> KXmlTestSpecificationGeneratorBase::FindIUTStatusFrame() const {
    std::optional<KStatusFrame> status = FindStatusSignal(*mDBNode);
    if (!status) {
        return std::nullopt;
    }
    const ILINConfigurableFrame* pEntry = FindConfigurableFrame(status->mpFrame->GetName(), *mDBNode);
    if (pEntry == nullptr) {
        mMessages.Error(NGeneratorText::kStatusFrameNotConfigurable);
        return std::nullopt;
    }
    status->mVariables = Describe(*pEntry).mVariables;
    if (status->mVariables.mId > kLinMaxSignalFrameId) {
        mMessages.Error(NGeneratorText::kStatusFrameIdTooHigh, status->mVariables.mId);
        return std::nullopt;
    }
    return CheckStatusSignalOffset(*status) ? status : std::nullopt;
}

}  // namespace SlaveConformanceTester
