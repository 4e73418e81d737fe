/*
 * Looks for reasons why a test specification can't be generated and turns the one it finds into a
 * message. The checks run from the output file to the settings and the databases, and end in a
 * comparison of NCF and LDF if both are there. Each check returns at the first problem, so their
 * order decides which of several problems the user is told about. The result code is the only link
 * between the checks and the message.
 */
#include <algorithm>
#include <array>

#include "host/base/Check.h"
#include "host/base/texts/GeneratorTexts.h"
#include "lin/tester/generators/FrameQueries.h"
#include "lin/tester/generators/ILINXmlGenerator.h"
#include "lin/tester/settings/ITestSpecification.h"

namespace SlaveConformanceTester {
namespace {

using enum KTestGenerationCheckResult;

struct KCheckText {
    KTestGenerationCheckResult mResult;
    KTextId mText;
};

// A new result code needs a row here, or the user gets the general text for unknown errors.
// Success has no row, as it is filtered out before the search.
constexpr std::array kCheckTexts{
    KCheckText{kOutputFileReadOnly, NGeneratorText::kFileReadOnly},
    KCheckText{kNcfWithoutDatabase, NGeneratorText::kNcfUnreadable},
    KCheckText{kLdfDatabaseMissing, NGeneratorText::kLdfMissing},
    KCheckText{kIUTNodeNotFound, NGeneratorText::kSlaveNotFound},
    KCheckText{kIUTNodeMissingInLdf, NGeneratorText::kSlaveNotInLdf},
    KCheckText{kNcfStatusFrameMissing, NGeneratorText::kNoStatusFrameInNcf},
    KCheckText{kLdfStatusFrameMissing, NGeneratorText::kNoStatusFrameInLdf},
    KCheckText{kStatusFrameNameConflict, NGeneratorText::kStatusFramesDiffer},
    KCheckText{kResponseErrorBitOffsetConflict, NGeneratorText::kStatusOffsetsDiffer},
};

}  // namespace

KTestGenerationCheckResult ILINXmlGenerator::PerformPreGenerationChecks(
    const boost::shared_ptr<ITestSpecification>& pTestSpecification) {
    if (!HOST_CHECK(pTestSpecification != nullptr)) {
        return kIUTNodeNotFound;
    }
    const int attributes =
        KGetFileAttributes(pTestSpecification->GetTestModuleSettings()->GetTestModuleFileName().GetAbsoluteFileName());
    // A file without attributes, such as one that doesn't exist yet, is no obstacle. That value
    // has to be ruled out first, because its bits say nothing about read-only.
    if (attributes != kInvalidFileAttributes && (attributes & kFileAttributeReadOnly) != 0) {
        return kOutputFileReadOnly;
    }
    return PerformPreGenerationDatabaseChecks(pTestSpecification->GetIUTSettings());
}

KTestGenerationCheckResult ILINXmlGenerator::PerformPreGenerationDatabaseChecks(
    const boost::shared_ptr<IIUTSettings>& pIUTSettings) {
    if (pIUTSettings == nullptr) {
        return kIUTNodeNotFound;
    }
    const std::string& name = pIUTSettings->GetSlaveNodeName();
    const TarnLib::ILINBus* pLdfBus = pIUTSettings->GetLINBus();
    // Without an NCF the LDF is the only source of the slave, so it must be there. With an NCF it
    // is optional.
    if (!pIUTSettings->IsNodeCapabilityFileUsed()) {
        if (pLdfBus == nullptr) {
            return kLdfDatabaseMissing;
        }
        return FindSlaveNode(pLdfBus, name) != nullptr ? kGenerationCheckOk : kIUTNodeNotFound;
    }
    // The accessor is held until the end of the method, while its bus is in use.
    const auto pNcfAccessor = pIUTSettings->CreateNodeCapabilityFileDatabaseAccessor();
    if (!HOST_CHECK(pNcfAccessor != nullptr) || pNcfAccessor->GetLINBus() == nullptr) {
        return kNcfWithoutDatabase;
    }
    // Checked before the LDF is considered, so a slave that the NCF doesn't know gives this result
    // with or without an LDF.
    if (FindSlaveNode(pNcfAccessor->GetLINBus(), name) == nullptr) {
        return kIUTNodeNotFound;
    }
    return pLdfBus != nullptr ? CheckForConflictBetweenNcfAndLdf(name, pNcfAccessor, pLdfBus) : kGenerationCheckOk;
}

KTestGenerationCheckResult ILINXmlGenerator::CheckForConflictBetweenNcfAndLdf(
    std::string_view nodeName, const boost::shared_ptr<INodeCapabilityFileDatabaseAccessor>& pNcfAccessor,
    const TarnLib::ILINBus* pLdfDatabase) {
    if (!HOST_CHECK(pLdfDatabase != nullptr)) {
        return kLdfDatabaseMissing;
    }
    if (!HOST_CHECK(pNcfAccessor != nullptr)) {
        return kNcfWithoutDatabase;
    }
    const TarnLib::ILINBus* pNcfDatabase = pNcfAccessor->GetLINBus();
    HOST_CHECK(pNcfDatabase != nullptr);
    const TarnLib::ILINSlaveNode* pNcfNode = FindSlaveNode(pNcfDatabase, nodeName);
    const TarnLib::ILINSlaveNode* pLdfNode = FindSlaveNode(pLdfDatabase, nodeName);
    // The NCF takes precedence: a node missing in both gives kIUTNodeNotFound.
    if (pNcfNode == nullptr || pLdfNode == nullptr) {
        return pNcfNode == nullptr ? kIUTNodeNotFound : kIUTNodeMissingInLdf;
    }
    const TarnLib::ILINFrame* pLdfFrame = GetStatusFrameOfNode(pLdfNode);
    const TarnLib::ILINFrame* pNcfFrame = GetStatusFrameOfNode(pNcfNode);
    // Here the LDF takes precedence: if neither has a status frame, the result is
    // kLdfStatusFrameMissing.
    if (pLdfFrame == nullptr || pNcfFrame == nullptr) {
        return pLdfFrame == nullptr ? kLdfStatusFrameMissing : kNcfStatusFrameMissing;
    }
    // The names come first, as bit offsets can only be compared within the same frame.
    if (pLdfFrame->GetName() != pNcfFrame->GetName()) {
        return kStatusFrameNameConflict;
    }
    // Each offset is determined from its own node and frame. If the signal is at bit 0 in the NCF
    // and at bit 8 in the LDF, the result is a conflict although the frames have the same name.
    return GetResponseErrorBitOffset(*pNcfNode, *pNcfFrame) == GetResponseErrorBitOffset(*pLdfNode, *pLdfFrame)
               ? kGenerationCheckOk
               : kResponseErrorBitOffsetConflict;
}

void ILINXmlGenerator::OutputPreGenerationCheckErrorToWriteWindow(std::string_view prefix,
                                                                  KTestGenerationCheckResult result) {
    if (result == kGenerationCheckOk) {
        return;
    }
    // The search compares the result codes only, so the order of the rows doesn't matter.
    const auto* const pRow = std::ranges::find(kCheckTexts, result, &KCheckText::mResult);
    NotifyErrorOnGeneratingXMLSpec(
        prefix, pRow != kCheckTexts.end() ? LoadResourceText(pRow->mText)
                                          : "Unknown error encountered during generation of the test specification!");
}

}  // namespace SlaveConformanceTester
