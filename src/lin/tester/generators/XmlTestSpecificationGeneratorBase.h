#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lin/tester/generators/CatalogueWriter.h"
#include "lin/tester/generators/FrameIdReassignment.h"
#include "lin/tester/generators/FrameQueries.h"
#include "lin/tester/generators/GeneratorMessages.h"
#include "lin/tester/generators/ILINXmlGenerator.h"
#include "lin/tester/generators/ServicesFile.h"
#include "lin/tester/generators/TestModuleWriter.h"
#include "lin/tester/settings/IProtocolIUTSettings.h"
#include "lin/tester/settings/ITestSpecification.h"

namespace SlaveConformanceTester {

/// A frame of the IUT, and what the module says about it.
struct KIUTFrame {
    const TarnLib::ILINFrame* mpFrame = nullptr;
    KFrameVariables mVariables;
};

/// The frame with the IUT's response error signal.
struct KStatusFrame : KIUTFrame {
    std::uint32_t mBitOffset = 0;
};

/// Fixes the order of a module's parts and writes those that all protocols share. A step that gives false has reported
/// why, and ends the generation.
class KXmlTestSpecificationGeneratorBase : public ILINXmlGenerator {
public:
    bool Generate() final;

protected:
    // What the names of the frame variables begin with.
    static constexpr std::string_view kPublishedPrefix = "FramePubUC";
    static constexpr std::string_view kSubscribedPrefix = "FrameSubUC";
    static constexpr std::string_view kEventFramePrefix = "FramePubETF";
    static constexpr std::string_view kAssociatedPrefix = "FrameETFAssoc";

    /// The specification must have IUT settings. The generator keeps all its parts alive.
    explicit KXmlTestSpecificationGeneratorBase(ITestSpecification& specification);

    // The steps, in the order of their calls.
    virtual bool PrepareGeneration();
    virtual bool WriteTesterVariables();
    virtual void WriteIUTVariables();
    virtual bool WriteInitializationVariables();
    virtual void WriteNodeAttributeVariables() = 0;
    virtual bool WriteProtocolSpecificVariables() = 0;
    virtual bool WriteFrameVariablesFromLdf() = 0;

    /// Reassigns the frame IDs, then writes as for an LDF.
    virtual bool WriteFrameVariablesFromNcf();

    /// Whether the tests may give the IUT's frames other IDs.
    virtual bool IsReconfigurationEnabled() const = 0;

    /// Those of the node's configurable frames. Counts and variables are both made from this list.
    virtual std::vector<KIUTFrame> GetIUTFrames(TarnLib::KFrameKind kind, KFrameDirection direction) const;

    /// What follows from the frames and the settings of any protocol.
    virtual KIUTProfile GetProfile() const;

    void WriteHeaderTimingVariables();
    void WriteIdentificationVariables(const ILin20AndHigherOrJ2602IUTSettings& slave);

    /// False, without a message, only if the services file has no name.
    bool WriteNeutralMasterRequestNADVariable();

    /// One variable for each byte, numbered from `firstNumber`.
    void WriteDiagnosticFrame(std::string_view prefix, std::int32_t firstNumber, const KLinDiagnosticFrameData& frame);

    void WriteUnconditionalFrameVariables();
    void WriteFrameCount(std::string_view prefix, std::size_t count);

    /// False without a frame.
    bool WriteStatusFrameVariables(const std::optional<KStatusFrame>& status);

    bool PrepareFrameIdReassignment();

    /// The ID is the reassigned one if the IUT has an NCF.
    KIUTFrame Describe(const TarnLib::ILINFrame& frame) const;
    KIUTFrame Describe(const TarnLib::ILINConfigurableFrame& entry) const;

    /// The node's status frame, whether or not it is configurable. Nothing after an error.
    std::optional<KStatusFrame> GetStatusSignalOffset(const TarnLib::ILINSlaveNode& node) const;

    /// The IUT's status frame, which has to be configurable and to have the ID of a signal frame.
    std::optional<KStatusFrame> FindIUTStatusFrame() const;

    /// Null if the IUT has no NCF.
    const TarnLib::ILINBus* GetNcfDatabase() const;

    /// In bit/s, from the file that describes the IUT.
    double GetBitRate() const;

    const boost::shared_ptr<const IIUTSettings> mpIUTSettings;
    const boost::shared_ptr<const ITesterSettings> mpTesterSettings;
    const boost::shared_ptr<IIUTInitializationSettings> mpInitializationSettings;
    const boost::shared_ptr<ITestModuleSettings> mpTestModuleSettings;

    const boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> mpNcfAccessor;
    const TarnLib::ILINBus* const mLdfBus;  ///< May be null if the IUT has an NCF.

    /// That of the NCF if there is one. No step runs without it.
    const TarnLib::ILINSlaveNode* const mDBNode;

    const KGeneratorMessages mMessages;
    KTestModuleWriter mWriter;
    KServicesFile mServicesFile;

private:
    bool WritePreparation();
    void WriteTestModuleStartFunction();
    void WriteTestGroups();
    void WriteTestModuleStopFunction();
    void WriteReportVariables();
    bool WriteResetVariables(IRM6400SystemResetSettings& reset);

    KServicesFile OpenServicesFile() const;
    std::size_t CountIUTFramesWithId(TarnLib::KFrameKind kind, KFrameDirection direction) const;
    std::optional<KStatusFrame> FindStatusSignal(const TarnLib::ILINSlaveNode& node) const;
    bool CheckStatusSignalOffset(const KStatusFrame& status) const;

    KFrameIdReassignments mFrameIdReassignments;
};

}  // namespace SlaveConformanceTester
