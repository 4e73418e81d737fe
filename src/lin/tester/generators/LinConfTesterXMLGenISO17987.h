#pragma once

#include "lin/tester/generators/LinConfTesterXMLGenLIN21AndHigherBase.h"

namespace SlaveConformanceTester {

/// For slaves of ISO 17987, and for those of LIN 2.1 and LIN 2.2 whose settings ask for its tests.
class KLinConfTesterXMLGenISO17987 final : public KLinConfTesterXMLGenLIN21AndHigherBase {
public:
    using KLinConfTesterXMLGenLIN21AndHigherBase::KLinConfTesterXMLGenLIN21AndHigherBase;

    const KTestCatalogue& GetCatalogue() const override { return kISO17987Catalogue; }

private:
    bool WriteProtocolSpecificVariables() override;
    KIUTProfile GetProfile() const override;
};

}  // namespace SlaveConformanceTester
