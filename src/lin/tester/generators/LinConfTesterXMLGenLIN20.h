#pragma once

#include "lin/tester/generators/Lin20orLin21XmlTestSpecificationGenerator.h"

namespace SlaveConformanceTester {

/// For slaves of LIN 2.0. One that can't be given frame IDs gets other test functions, and its frames are taken from
/// what it publishes and subscribes to, without positions and message IDs.
class KLinConfTesterXMLGenLIN20 final : public KLin20orLin21XmlTestSpecificationGenerator {
public:
    KLinConfTesterXMLGenLIN20(ITestSpecification& specification, const ILin20IUTSettings& slave)
        : KLin20orLin21XmlTestSpecificationGenerator(specification, slave), mSlave(slave) {}

    const KTestCatalogue& GetCatalogue() const override;

private:
    bool WriteProtocolSpecificVariables() override;
    bool IsReconfigurationEnabled() const override { return mSlave.IsReconfigurationPossible(); }
    std::vector<KIUTFrame> GetIUTFrames(TarnLib::KFrameKind kind, KFrameDirection direction) const override;
    KIUTProfile GetProfile() const override;
    std::optional<KIUTFrame> FindAssociatedFrame(const TarnLib::ILINFrame& eventFrame) const override;
    std::optional<KStatusFrame> FindStatusFrame() const override;

    void WriteServiceSupportVariables();

    const ILin20IUTSettings& mSlave;
};

}  // namespace SlaveConformanceTester
