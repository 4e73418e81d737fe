/*
 * Adds only the choice of the test catalogue; the variables, frames and profile come unchanged
 * from the base class shared with later protocols.
 */
#pragma once

#include "lin/tester/generators/LinConfTesterXMLGenLIN21AndHigherBase.h"

namespace SlaveConformanceTester {

/// For slaves of LIN 2.1 and LIN 2.2.
class KLinConfTesterXMLGenLIN21 final : public KLinConfTesterXMLGenLIN21AndHigherBase {
public:
    using KLinConfTesterXMLGenLIN21AndHigherBase::KLinConfTesterXMLGenLIN21AndHigherBase;

    const KTestCatalogue& GetCatalogue() const override { return kLin21Catalogue; }
};

}  // namespace SlaveConformanceTester
