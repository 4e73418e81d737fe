#pragma once

#include "lin/tester/generators/TestModuleWriter.h"
#include "lin/tester/generators/catalogues/TestCatalogue.h"
#include "lin/tester/settings/ITestModuleSettings.h"

namespace SlaveConformanceTester {

/// What a catalogue is held against.
struct KIUTProfile {
    KAbilities mAbilities = KAbilities::kNone;

    /// Those whose setting the user has just changed. A runnable case that hangs on one is selected anew.
    KAbilities mChanged = KAbilities::kNone;
};

/// Writes every case of a catalogue, runnable or not, and notes in the settings which ones the IUT can't run.
class KCatalogueWriter {
public:
    KCatalogueWriter(const KTestCatalogue& catalogue, KIUTProfile profile, KTestModuleWriter& writer,
                     ITestModuleSettings& settings)
        : mCatalogue(catalogue), mProfile(profile), mWriter(writer), mSettings(settings) {}

    void WriteTestGroups();

private:
    void WriteTestGroup(const KTestGroup& group);
    void WriteTestCase(const KTestCase& testCase);
    void AddTestCaseSelection(const std::string& title, KAbilities needs);
    std::string BuildTestFunctionName(const KTestCase& testCase) const;
    std::string BuildTestCaseTitle(const KTestCase& testCase) const;

    const KTestCatalogue& mCatalogue;
    KIUTProfile mProfile;
    KTestModuleWriter& mWriter;
    ITestModuleSettings& mSettings;
};

}  // namespace SlaveConformanceTester
