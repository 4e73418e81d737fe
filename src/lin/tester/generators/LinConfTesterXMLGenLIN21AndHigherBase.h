#pragma once

#include "lin/tester/generators/Lin20orLin21XmlTestSpecificationGenerator.h"

namespace SlaveConformanceTester {

/// What the modules of LIN 2.1 and ISO 17987 have in common, above all the transport layer.
class KLinConfTesterXMLGenLIN21AndHigherBase : public KLin20orLin21XmlTestSpecificationGenerator {
public:
    KLinConfTesterXMLGenLIN21AndHigherBase(ITestSpecification& specification, const ILin21AndHigherIUTSettings& slave)
        : KLin20orLin21XmlTestSpecificationGenerator(specification, slave), mSlave(slave) {}

protected:
    bool WriteProtocolSpecificVariables() override;
    KIUTProfile GetProfile() const override;

private:
    bool IsReconfigurationEnabled() const final { return true; }

    // These protocols configure frames by position: only event-triggered frames and theirs keep a message ID.
    std::vector<KIUTFrame> GetIUTFrames(TarnLib::KFrameKind kind, KFrameDirection direction) const final;
    std::optional<KStatusFrame> FindStatusFrame() const final;

    void WriteTransportLayerSettings();
    void WriteTransportLayerVariables(const std::string& name, const KUserDiagnosticService* pService);
    void WriteServiceBytes(const std::string& prefix, const std::vector<std::int32_t>& bytes);

    const ILin21AndHigherIUTSettings& mSlave;
};

}  // namespace SlaveConformanceTester
