#pragma once

#include "lin/tester/settings/IProtocolIUTSettings.h"

namespace SlaveConformanceTester {

class KReconfigurableIUTSettings : public virtual IReconfigurableIUTSettings {
public:
    bool GetReconfigureBeforeTest() const override { return mReconfiguresBeforeTest; }
    void SetReconfigureBeforeTest(bool reconfigure) override { mReconfiguresBeforeTest = reconfigure; }

private:
    bool mReconfiguresBeforeTest = true;
};

}  // namespace SlaveConformanceTester
