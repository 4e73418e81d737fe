#pragma once

#include "lin/tester/generators/XmlTestSpecificationGeneratorBase.h"

namespace SlaveConformanceTester {

/// For slaves of LIN 1.0 to LIN 1.3, which have no node configuration and no status frame.
class KLinConfTesterXMLGenLIN13 final : public KXmlTestSpecificationGeneratorBase {
public:
    KLinConfTesterXMLGenLIN13(ITestSpecification& specification, const ILin13IUTSettings& slave);

    const KTestCatalogue& GetCatalogue() const override { return kLin13Catalogue; }

private:
    bool WriteTesterVariables() override;
    void WriteIUTVariables() override;
    void WriteNodeAttributeVariables() override;
    bool WriteProtocolSpecificVariables() override;
    bool WriteFrameVariablesFromLdf() override;

    /// Only checks that the frames are those of the LDF; it writes none.
    bool WriteFrameVariablesFromNcf() override { return PrepareFrameIdReassignment(); }

    bool IsReconfigurationEnabled() const override { return false; }
    KIUTProfile GetProfile() const override;

    void WriteFrame(std::string_view prefix, std::int32_t index, const TarnLib::ILINFrame& frame);
    void WriteEventTriggeredFrame(std::int32_t index, const TarnLib::ILINFrame& frame);

    const ILin13IUTSettings& mSlave;
    const std::int32_t mBaudrate;  ///< In bit/s; that of the LDF even if the IUT has an NCF.
};

}  // namespace SlaveConformanceTester
