#pragma once

#include <cstdint>
#include <string_view>

#include <boost/shared_ptr.hpp>

namespace TarnLib {
class ILINBus;
class ILINFrame;
class ILINSlaveNode;
}  // namespace TarnLib

namespace SlaveConformanceTester {

class IIUTSettings;
class INodeCapabilityFileDatabaseAccessor;
class ITestSpecification;
struct KTestCatalogue;

enum class KTestGenerationCheckResult : std::int32_t {
    kGenerationCheckOk = 0,
    kOutputFileReadOnly = 1,
    kNcfWithoutDatabase = 3,
    kLdfDatabaseMissing = 4,
    kIUTNodeNotFound = 5,
    kIUTNodeMissingInLdf = 6,
    kNcfStatusFrameMissing = 8,
    kLdfStatusFrameMissing = 9,
    kStatusFrameNameConflict = 10,
    kResponseErrorBitOffsetConflict = 11,
};

/// Turns a test specification into the XML test module that the host's test environment runs. A generator serves one
/// generation. All messages go to the write window.
class ILINXmlGenerator {
public:
    /// Checks the specification and writes its module, with the host's background tasks suspended. After a failure an
    /// earlier module is as it was. The specification counts as modified afterwards.
    static bool GenerateXMLControlFile(const boost::shared_ptr<ITestSpecification>& pTestSpecification);

    /// For a specification that has passed the checks. No file is touched before Generate.
    static boost::shared_ptr<ILINXmlGenerator> CreateXMLFileGenerator(
        const boost::shared_ptr<ITestSpecification>& pTestSpecification);

    /// Gives the first problem found, and no message.
    static KTestGenerationCheckResult PerformPreGenerationChecks(
        const boost::shared_ptr<ITestSpecification>& pTestSpecification);
    static KTestGenerationCheckResult PerformPreGenerationDatabaseChecks(
        const boost::shared_ptr<IIUTSettings>& pIUTSettings);

    /// The two files have to agree on where the node reports its response errors.
    static KTestGenerationCheckResult CheckForConflictBetweenNcfAndLdf(
        std::string_view nodeName, const boost::shared_ptr<INodeCapabilityFileDatabaseAccessor>& pNcfAccessor,
        const TarnLib::ILINBus* pLdfDatabase);

    static void OutputPreGenerationCheckErrorToWriteWindow(std::string_view prefix, KTestGenerationCheckResult result);

    /// `text` has no full stop: it gets one, and a piece of advice after that.
    static void NotifyErrorOnGeneratingXMLSpec(std::string_view prefix, std::string_view text);
    static void NotifyWarningOnGeneratingXMLSpec(std::string_view prefix, std::string_view text);

    /// The first published frame that carries the node's response error signal, or null.
    static const TarnLib::ILINFrame* GetStatusFrameOfNode(const TarnLib::ILINSlaveNode* pSlaveNode);

    virtual ~ILINXmlGenerator() = default;

    /// True once the whole file is in place.
    virtual bool Generate() = 0;

    virtual const KTestCatalogue& GetCatalogue() const = 0;
};

}  // namespace SlaveConformanceTester
