#pragma once

#include "lin/tester/generators/J2602FramePlanner.h"
#include "lin/tester/generators/XmlTestSpecificationGeneratorBase.h"

namespace SlaveConformanceTester {

/// For slaves of SAE J2602. Their frame IDs are planned from the NAD before anything is written, never reassigned.
class KLinConfTesterXMLGenJ2602 final : public KXmlTestSpecificationGeneratorBase {
public:
    KLinConfTesterXMLGenJ2602(ITestSpecification& specification, const IJ2602IUTSettings& slave);

    const KTestCatalogue& GetCatalogue() const override { return kJ2602Catalogue; }

private:
    bool PrepareGeneration() override;
    bool WriteTesterVariables() override;
    void WriteIUTVariables() override;
    bool WriteInitializationVariables() override;
    void WriteNodeAttributeVariables() override;
    bool WriteProtocolSpecificVariables() override;
    bool WriteFrameVariablesFromLdf() override;
    bool WriteFrameVariablesFromNcf() override { return WriteFrameVariablesFromLdf(); }
    bool IsReconfigurationEnabled() const override { return false; }
    std::vector<KIUTFrame> GetIUTFrames(TarnLib::KFrameKind kind, KFrameDirection direction) const override;
    KIUTProfile GetProfile() const override;

    /// A slave that starts without a DNN has to get one by software, whatever the settings say.
    bool IsDNNSoftwareSelectable() const;

    /// From the LDF, else from the NCF, else 0.
    double GetNodeAttribute(std::optional<double> TarnLib::KSlaveAttributes::* pAttribute) const;

    std::optional<KStatusFrame> FindStatusFrameAssignment() const;

    const IJ2602IUTSettings& mSlave;
    const TarnLib::ILINSlaveNode* const mNCFNode;  ///< One of the two may be null.
    const TarnLib::ILINSlaveNode* const mLDFNode;
    KJ2602FramePlan mPlan;
};

}  // namespace SlaveConformanceTester
