#pragma once

#include "host/base/Check.h"
#include "lin/tester/settings/Lin20AndHigherOrJ2602IUTSettings.h"
#include "lin/tester/settings/LinDiagnosticFrameSettings.h"
#include "lin/tester/settings/ReconfigurableIUTSettings.h"

namespace SlaveConformanceTester {

class KLin20IUTSettings final : public KLin20AndHigherOrJ2602IUTSettings,
                                public KLinDiagnosticFrameSettings,
                                public KReconfigurableIUTSettings,
                                public virtual ILin20IUTSettings {
    using KLevel = KServiceSupportLevel;

public:
    using KLin20AndHigherOrJ2602IUTSettings::KLin20AndHigherOrJ2602IUTSettings;

    boost::shared_ptr<IIUTSettings> Clone() const override { return boost::make_shared<KLin20IUTSettings>(*this); }

    KLevel GetConditionalChangeNADSupportLevel() const override { return mConditionalChangeNad; }
    void SetConditionalChangeNADSupportLevel(KLevel level) override { mConditionalChangeNad = level; }
    bool IsConditionalChangeNADSupported() const override { return IsSupported(mConditionalChangeNad); }
    bool IsConditionalChangeNADResponseSupported() const override { return IsAnswered(mConditionalChangeNad); }

    KLevel GetAssignNADSupportLevel() const override { return mAssignNad; }
    void SetAssignNADSupportLevel(KLevel level) override { mAssignNad = level; }
    bool IsAssignNADSupported() const override { return IsSupported(mAssignNad); }
    bool IsAssignNADResponseSupported() const override { return IsAnswered(mAssignNad); }

    KLevel GetAssignFrameIDSupportLevel() const override { return mAssignFrameId; }
    void SetAssignFrameIDSupportLevel(KLevel level) override { mAssignFrameId = level; }
    bool IsAssignFrameIDSupported() const override { return IsSupported(mAssignFrameId); }
    bool IsAssignFrameIDResponseSupported() const override { return IsAnswered(mAssignFrameId); }

    bool IsReconfigurationPossible() const override { return IsAssignFrameIDSupported(); }

private:
    static bool IsSupported(KLevel level) {
        return HOST_CHECK_AS(level >= KLevel::kNotSupported && level <= KLevel::kWithResponse, "false") &&
               level != KLevel::kNotSupported;
    }

    static bool IsAnswered(KLevel level) { return IsSupported(level) && level == KLevel::kWithResponse; }

    KLevel mAssignNad = KLevel::kWithResponse;
    KLevel mConditionalChangeNad = KLevel::kWithResponse;
    KLevel mAssignFrameId = KLevel::kWithResponse;
};

}  // namespace SlaveConformanceTester
