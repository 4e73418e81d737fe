#pragma once

#include "lin/tester/settings/IUTSettingsBase.h"
#include "lin/tester/settings/LinDiagnosticFrameSettings.h"

namespace SlaveConformanceTester {

/// For LIN 1.0 to 1.3.
class KLin13IUTSettings final : public KIUTSettingsBase,
                                public KLinDiagnosticFrameSettings,
                                public virtual ILin13IUTSettings {
public:
    using KIUTSettingsBase::KIUTSettingsBase;

    boost::shared_ptr<IIUTSettings> Clone() const override { return boost::make_shared<KLin13IUTSettings>(*this); }

    void SetWakeupDelimiter(std::uint8_t length) override { mWakeupDelimiter = length; }
    std::uint8_t GetWakeupDelimiter() const override { return mWakeupDelimiter; }

private:
    std::uint8_t mWakeupDelimiter = 4;
};

}  // namespace SlaveConformanceTester
