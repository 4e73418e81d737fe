#pragma once

#include "lin/tester/generators/XmlTestSpecificationGeneratorBase.h"

namespace SlaveConformanceTester {

/// The node attributes and frame variables of LIN 2.0 and later.
class KLin20orLin21XmlTestSpecificationGenerator : public KXmlTestSpecificationGeneratorBase {
protected:
    KLin20orLin21XmlTestSpecificationGenerator(ITestSpecification& specification,
                                               const ILin20AndHigherOrJ2602IUTSettings& slave)
        : KXmlTestSpecificationGeneratorBase(specification), mSlave(slave) {}

    void WriteNodeAttributeVariables() final;
    bool WriteFrameVariablesFromLdf() final;

    /// The first of the associated frames that is a configurable frame of the IUT.
    virtual std::optional<KIUTFrame> FindAssociatedFrame(const TarnLib::ILINFrame& eventFrame) const;

    virtual std::optional<KStatusFrame> FindStatusFrame() const = 0;

private:
    void WriteEventTriggeredFrameVariables();

    const ILin20AndHigherOrJ2602IUTSettings& mSlave;
};

}  // namespace SlaveConformanceTester
