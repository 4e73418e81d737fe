#pragma once

#include "lin/tester/settings/Lin20AndHigherOrJ2602IUTSettings.h"

namespace SlaveConformanceTester {

class KLin21AndHigherOrJ2602IUTSettings : public KLin20AndHigherOrJ2602IUTSettings,
                                          public virtual ILin21AndHigherOrJ2602IUTSettings {
public:
    using KLin20AndHigherOrJ2602IUTSettings::KLin20AndHigherOrJ2602IUTSettings;

    bool GetAssignNADSupport() const override { return mSupportsAssignNad; }
    void SetAssignNADSupport(bool isSupported) override { mSupportsAssignNad = isSupported; }

private:
    bool mSupportsAssignNad = true;
};

}  // namespace SlaveConformanceTester
