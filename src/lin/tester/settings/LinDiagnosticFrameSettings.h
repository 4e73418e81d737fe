#pragma once

#include "lin/tester/settings/IProtocolIUTSettings.h"
#include "lin/tester/settings/SharedValue.h"

namespace SlaveConformanceTester {

class KLinDiagnosticFrameSettings : public virtual ILinDiagnosticFrameSettings {
public:
    void SetDiagnosticFrames(const KLinDiagnosticRequestData& request,
                             const KLinDiagnosticResponseData& response) override {
        mpDiagnosticRequestData.Set(request);
        mpDiagnosticResponseData.Set(response);
    }

    boost::shared_ptr<KLinDiagnosticRequestData> GetDiagnosticRequestData() const override {
        return mpDiagnosticRequestData.Get();
    }

    boost::shared_ptr<KLinDiagnosticResponseData> GetDiagnosticResponseData() const override {
        return mpDiagnosticResponseData.Get();
    }

private:
    KSharedValue<KLinDiagnosticRequestData> mpDiagnosticRequestData{KLinDiagnosticRequestData{}};
    KSharedValue<KLinDiagnosticResponseData> mpDiagnosticResponseData{KLinDiagnosticResponseData{}};
};

}  // namespace SlaveConformanceTester
