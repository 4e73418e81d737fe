#pragma once

#include <cstdint>

#include "lin/tester/settings/ITestModuleSettings.h"
#include "lin/tester/settings/SharedValue.h"

namespace SlaveConformanceTester {

class KTestModuleSettings final : public ITestModuleSettings {
public:
    /// Picks a test-module file that none of the testers registered by now writes to.
    KTestModuleSettings();

    boost::shared_ptr<ITestModuleSettings> Clone() const override;

    const KBasedFileName& GetTestModuleFileName() const override { return mTestModuleFile; }
    void SetTestModuleFileName(const KBasedFileName& name) override { mTestModuleFile = name; }

    const KBasedFileName& GetServicesFileName() const override { return mServicesFile; }
    void SetServicesFileName(const KBasedFileName& name) override;
    bool IsServicesFileUserDefined() const override;
    void UpdateServicesFileTime() override;
    bool HasServicesFileChanged() const override;
    void SetServicesFileStatus(KServicesFileStatus status) override { mServicesFileStatus = status; }
    KServicesFileStatus GetServicesFileStatus() const override { return mServicesFileStatus; }

    const std::string& GetMessagePrefix() const override { return mMessagePrefix; }
    void SetMessagePrefix(const std::string& prefix) override { mMessagePrefix = prefix; }

    void AppendTestCaseSelection(KTestCaseSelection selection) override;
    boost::shared_ptr<KTestCaseSelections> GetTestCaseSelections() const override { return mpTestCaseSelections.Get(); }
    void ClearTestCaseSelections() override { mpTestCaseSelections.Get()->clear(); }

private:
    KBasedFileName mTestModuleFile;
    KBasedFileName mServicesFile;
    std::int64_t mServicesFileTime = 0;
    KServicesFileStatus mServicesFileStatus = KServicesFileStatus::kComplete;
    std::string mMessagePrefix;
    KSharedValue<KTestCaseSelections> mpTestCaseSelections{KTestCaseSelections{}};
};

}  // namespace SlaveConformanceTester
