/*
 * Checks how a test specification notices edits, refuses empty parts, adapts its tester settings
 * to the slave, copies itself, and finds its services file and relay modules. A test gets a fresh
 * specification from the fixture and edits it through mSpecification, while mReadOnly is a const
 * view of the same object. The two views are not interchangeable: fetching a part through the
 * mutable one already counts as an edit. Tests that look at the modified flag therefore call
 * ResetModified() first.
 */
#include <functional>
#include <utility>

#include "host/base/IniFile.h"
#include "host/base/LINCallbacks.h"
#include "host/base/TestCallbacks.h"
#include "support/SlaveSettingsFixture.h"

using namespace SlaveConformanceTester;
using enum KIUTResetType;
using enum KTesterSettingsType;

namespace {

class TestSpecification : public KSlaveSettingsFixture {
protected:
    // Left and Right share the number 6400 while Meter has another, and Left comes first. The
    // relay module test depends on both facts, so a change to this text changes its expected
    // names.
    TestSpecification() : KSlaveSettingsFixture("[RelayModules]\nMeter=2816\nLeft = 6400\nRight=6400\n") {}

    // Has to be declared before the two references, which are bound to the object it points to.
    const boost::shared_ptr<ITestSpecification> mpSpecification = NewSpecification();
    ITestSpecification& mSpecification = *mpSpecification;
    const ITestSpecification& mReadOnly = *mpSpecification;
};

TEST_F(TestSpecification, OnlyEditingModifiesIt) {
    EXPECT_TRUE(mSpecification.IsModified());
    mSpecification.ResetModified();
    mReadOnly.CreatePersistentData();
    EXPECT_FALSE(mReadOnly.Clone()->IsModified());
    EXPECT_FALSE(mSpecification.IsModified());

    // The four getters count as edits because they hand out a part that the caller may change; the
    // specification does not wait for a real change. SetIUTSettings() takes an empty pointer, as a
    // specification may have no slave.
    const std::vector<std::function<void(ITestSpecification&)>> edits{
        [](auto& s) { s.GetIUTSettings(); },
        [](auto& s) { s.GetIUTInitializationSettings(); },
        [](auto& s) { s.GetTesterSettings(); },
        [](auto& s) { s.GetTestModuleSettings(); },
        [](auto& s) { s.SetIUTSettings({}); },
        [](auto& s) { s.SetTesterSettings(ITesterSettings::Create(kStandardTesterSettings)); },
    };
    for (const auto& edit : edits) {
        mSpecification.ResetModified();
        edit(mSpecification);
        EXPECT_TRUE(mSpecification.IsModified()) << &edit - edits.data();
        EXPECT_TRUE(mSpecification.Clone()->IsModified());
    }
}

TEST_F(TestSpecification, AnEmptyPartIsRefused) {
    const auto pTester = mReadOnly.GetTesterSettings();
    const KExpectedChecks checks{"pNewSettings != nullptr", "pNewSettings != nullptr", "pNewSettings != nullptr"};
    mSpecification.SetTesterSettings({});
    mSpecification.SetIUTInitializationSettings({});
    mSpecification.SetTestModuleSettings({});
    // Compares pointers, so the old part must still be the same object and not an equal copy.
    EXPECT_EQ(mReadOnly.GetTesterSettings(), pTester);
    EXPECT_TRUE(mReadOnly.GetIUTInitializationSettings());
    EXPECT_TRUE(mReadOnly.GetTestModuleSettings());
}

TEST_F(TestSpecification, TheTesterSettingsFollowTheSlaveAndKeepTheCommonValues) {
    // Looks the settings up again on each call, since SetIUTSettings() can replace the object. The
    // result is null while the current settings are not of the J2602 type.
    const auto j2602Tester = [&] {
        return dynamic_cast<IJ2602TesterSettings*>(mSpecification.GetTesterSettings().get());
    };
    mSpecification.GetTesterSettings()->SetTextSetting("Left trace");
    mSpecification.GetTesterSettings()->SetTextSettingEnabled(true);
    mSpecification.GetTesterSettings()->SetScopeCaptureSetting(KScopeCaptureSetting::kTriggerOnFailureWithSnapshot);

    mSpecification.SetIUTSettings(SettingsOf("J2602"));
    ASSERT_NE(j2602Tester(), nullptr);
    j2602Tester()->SetUseExternalBusload(true);
    mSpecification.SetIUTSettings({});
    // With the slave gone, converting to the type the settings already have must not lose the
    // J2602 value.
    mSpecification.SetTesterSettings(ITesterSettings::ChangeType(mReadOnly.GetTesterSettings(), kJ2602TesterSettings));
    EXPECT_TRUE(j2602Tester()->GetUseExternalBusload());

    mSpecification.SetIUTSettings(SettingsOf("Lin21"));
    EXPECT_EQ(j2602Tester(), nullptr);
    mSpecification.SetIUTSettings(SettingsOf("J2602"));
    // The value did not survive the standard settings in between, whereas the three common values
    // below came through both conversions.
    EXPECT_FALSE(j2602Tester()->GetUseExternalBusload());
    EXPECT_EQ(j2602Tester()->GetTextSetting(), "Left trace");
    EXPECT_TRUE(j2602Tester()->IsTextSettingEnabled());
    EXPECT_EQ(j2602Tester()->GetScopeCaptureSetting(), KScopeCaptureSetting::kTriggerOnFailureWithSnapshot);
}

TEST_F(TestSpecification, UnknownTypesAndMissingSourcesGiveNothing) {
    const auto pTester = mSpecification.GetTesterSettings();
    pTester->SetTextSetting("Kept");
    // The six calls below trip seven checks between them, so the list is not one entry per call.
    const KExpectedChecks checks{"pTesterSettings != nullptr",
                                 "KTesterSettingsType::kInvalidTesterSettings != newType",
                                 "false",
                                 "pNewSettings != nullptr",
                                 "pTesterSettingsBase != nullptr",
                                 "pOtherTesterSettings != nullptr",
                                 "false"};
    EXPECT_FALSE(ITesterSettings::ChangeType({}, kStandardTesterSettings));
    EXPECT_FALSE(ITesterSettings::ChangeType(pTester, kInvalidTesterSettings));
    EXPECT_FALSE(ITesterSettings::ChangeType(pTester, static_cast<KTesterSettingsType>(3)));
    pTester->CopyFrom({});
    EXPECT_EQ(pTester->GetTextSetting(), "Kept");
    ITesterSettings::Create(kJ2602TesterSettings)->CopyFrom({});
    EXPECT_FALSE(TQModules::GetLINCallbacks()->CreateIUTInitializationSettings(6));
}

TEST_F(TestSpecification, ACloneSharesNoPart) {
    mSpecification.SetIUTSettings(SettingsOf("Lin21"));
    // A reference into the specification's own part: changing it later changes the original
    // without another setter call.
    auto& reset = SetReset<IRM6400SystemResetSettings>(mSpecification, kRM6400SystemIUTReset);
    reset.SetModuleName("Left");
    mSpecification.GetTestModuleSettings()->AppendTestCaseSelection({"First", false});
    const auto pClone = mSpecification.Clone();

    mSpecification.GetIUTSettings()->SetUsesInterbyteSpaces(false);
    reset.SetModuleName("Right");
    mSpecification.GetTesterSettings()->SetTextSetting("Changed");
    mSpecification.GetTestModuleSettings()->ClearTestCaseSelections();

    EXPECT_TRUE(pClone->GetIUTSettings()->GetUsesInterbyteSpaces());
    EXPECT_EQ(dynamic_cast<IRM6400SystemResetSettings&>(*pClone->GetIUTInitializationSettings()).GetModuleName(),
              "Left");
    EXPECT_EQ(pClone->GetTesterSettings()->GetTextSetting(), "");
    EXPECT_EQ(*pClone->GetTestModuleSettings()->GetTestCaseSelections(), (KTestCaseSelections{{"First", false}}));
    EXPECT_TRUE(mReadOnly.GetTestModuleSettings()->GetTestCaseSelections()->empty());
}

TEST_F(TestSpecification, TheServicesFileIsWatchedWhileItExists) {
    const auto pModule = mSpecification.GetTestModuleSettings();
    EXPECT_EQ(pModule->GetServicesFileName().GetAbsoluteFileName(), mFolder.File("LinCTServices.ini"));
    EXPECT_FALSE(pModule->IsServicesFileUserDefined());
    // Fetching pModule set the flag. From here on the test works on pModule alone, so a new
    // modification can come from the watched file.
    mSpecification.ResetModified();
    mFolder.Write("LinCTServices.ini", "");
    EXPECT_FALSE(mSpecification.IsModified());

    const auto file = mFolder.Write("Own.ini", "");
    pModule->SetServicesFileName(KBasedFileName(file));
    EXPECT_TRUE(pModule->IsServicesFileUserDefined());
    EXPECT_FALSE(mSpecification.IsModified());
    Touch(file);
    EXPECT_TRUE(mSpecification.IsModified());
    mSpecification.ResetModified();
    EXPECT_FALSE(mSpecification.IsModified());
    std::filesystem::remove(file.Native());
    EXPECT_FALSE(mSpecification.IsModified());
}

TEST_F(TestSpecification, AnIniFileWithoutAFolderGivesNoServicesFile) {
    // Must be set before the specification is made, because the default services file is placed in
    // the ini file's folder and this path has none.
    gTessaroIniPath = NPathUtils::KPath("host.ini");
    const auto pModule = NewSpecification()->GetTestModuleSettings();
    EXPECT_TRUE(pModule->GetServicesFileName().IsEmpty());
    EXPECT_FALSE(pModule->IsServicesFileUserDefined());
}

TEST_F(TestSpecification, TheTestSystemResolvesTheRelayModule) {
    EXPECT_THAT(TQModules::GetTestCallbacks().GetRelayModuleNames(kRM6400ModelNumber),
                testing::ElementsAre("Left", "Right"));

    auto& reset = SetReset<IRM6400SystemResetSettings>(mSpecification, kRM6400SystemIUTReset);
    // The name is not used yet: without selection by name the first module of the model is taken,
    // which is Left.
    reset.SetModuleName("Right");
    ASSERT_TRUE(ResolveRelayModule(reset));
    EXPECT_EQ(reset.GetOutputChannel(), "Left_Out1");

    reset.SetModuleSelectionCriteria(RMModuleSelectionCriteria::kModuleByName);
    reset.SetOutputChannelType(KOutputChannelType::kChannel2);
    ASSERT_TRUE(ResolveRelayModule(reset));
    EXPECT_EQ(reset.GetOutputChannel(), "Right_Out2");
    EXPECT_EQ(reset.GetSupplierChannel(), "Right_Supply");

    // Meter is listed in the ini text, but under another model number, so it is not found for this
    // reset type.
    reset.SetModuleName("Meter");
    EXPECT_FALSE(ResolveRelayModule(reset));
}

}  // namespace
