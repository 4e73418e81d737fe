#include "lin/tester/generators/CatalogueWriter.h"

namespace SlaveConformanceTester {

void KCatalogueWriter::WriteTestGroups() {
    for (const KTestGroup& group : mCatalogue.mGroups) {
        WriteTestGroup(group);
    }
}

void KCatalogueWriter::WriteTestGroup(const KTestGroup& group) {
    mWriter.Open("testgroup", {{"title", group.mTitle}, {"ident", group.mIdent}});
    for (const KTestCase& row : group.mRows) {
        if (row.mpSubgroup != nullptr) {
            WriteTestGroup(*row.mpSubgroup);
        } else {
            WriteTestCase(row);
        }
    }
    mWriter.Close("testgroup");
}

void KCatalogueWriter::WriteTestCase(const KTestCase& testCase) {
    const std::string title = BuildTestCaseTitle(testCase);
    mWriter.Open("tasltestcase",
                 {{"title", title}, {"ident", testCase.mIdent}, {"name", BuildTestFunctionName(testCase)}});
    mWriter.WriteParameter("TestcaseNr", "string", testCase.mIdent);
    if (mCatalogue.mHasDescriptions) {
        mWriter.WriteParameter("TestCaseDescription", "string", "");
    }
    for (const auto& [name, value] : testCase.mParameters) {
        if (!name.empty()) {
            mWriter.WriteParameter(name, "int", value);
        }
    }
    for (const KAbilities needs : testCase.mNeeds) {
        AddTestCaseSelection(title, needs);
    }
    mWriter.Close("tasltestcase");
}

void KCatalogueWriter::AddTestCaseSelection(const std::string& title, KAbilities needs) {
    const bool isRunnable = Includes(mProfile.mAbilities, needs);
    if (!isRunnable || (needs != KAbilities::kNone && Includes(mProfile.mChanged, needs))) {
        mSettings.AppendTestCaseSelection({title, isRunnable});
    }
}

std::string KCatalogueWriter::BuildTestFunctionName(const KTestCase& testCase) const {
    return std::string(testCase.mFunction).append(mCatalogue.mFunctionSuffix);
}

std::string KCatalogueWriter::BuildTestCaseTitle(const KTestCase& testCase) const {
    const bool isClass2 = !testCase.mClass2Title.empty() && Includes(mProfile.mAbilities, KAbilities::kDeviceClass2);
    return std::string(isClass2 ? testCase.mClass2Title : testCase.mTitle).append(mCatalogue.mTitleSuffix);
}

}  // namespace SlaveConformanceTester
