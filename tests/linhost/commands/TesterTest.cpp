#include "host/setup/ConfigurationFile.h"
#include "host/windows/resources/TesterResources.h"
#include "linhost/Commands.h"
#include "support/NetworkFixture.h"
#include "support/Process.h"
#include "support/WindowDriver.h"

namespace {

using namespace NTesterControl;
using testing::ContainsRegex;
using testing::HasSubstr;

class KTesterCommandTest : public KNetworkFixture {
protected:
    void RunTester(const KWindowDriver::KSteps& steps) {
        KCommonOptions options;
        options.mConfigFile = mConfig.ToStdString();
        mUser.InModal([&] { EXPECT_EQ(MakeTesterCommand()->Run(options), KExitStatus::kSuccess); }, steps);
    }

    const NPathUtils::KPath mConfig = mFolder.File("door.cfg");
    KWindowDriver mUser;
};

TEST_F(KTesterCommandTest, AnOverriddenNadIsSavedReopenedAndGenerated) {
    LoadExample("door.ldf");
    RunTester([&] { mUser.Click(kIdCancel); });
    EXPECT_EQ(KGetFileAttributes(mConfig), kInvalidFileAttributes);

    RunTester([&] {
        mUser.Choose(kSlaveNode, "Mirror");
        mUser.ClickAndThen(kIUTSettings, [&] {
            mUser.Click(kOverrideNad);
            mUser.Type(kNad, "2A");
            mUser.Press(KKey::kEnter);
        });
        mUser.Click(kIdOk);
    });
    OpenConfiguration(mConfig);
    RunTester([&] {
        EXPECT_EQ(mUser.Text(kSlaveNode), "Mirror");
        mUser.ClickAndThen(kIUTSettings, [&] { EXPECT_EQ(mUser.Text(kNad), "0x2A"); });
    });

    const KProcessResult result = RunLinhost({"generate", "--config", mConfig.ToStdString()});
    ASSERT_EQ(result.mStatus, 0) << result.mErrors;
    EXPECT_THAT(Contents(mFolder.File("LIN_Generated_CT_Specification1.xml")),
                ContainsRegex(R"("InitialNADOverridden"[^>]*>\s*42\s)"));
}

TEST_F(KTesterCommandTest, NoWindowOpensForSettingsThatCouldNotBeSaved) {
    LoadExample("door.ldf");
    KCommonOptions options;
    options.mConfigFile = mFolder.File("missing/door.cfg").ToStdString();
    EXPECT_THAT([&] { MakeTesterCommand()->Run(options); },
                testing::ThrowsMessage<KFailure>(HasSubstr("door.cfg: the settings can't be saved")));
}

TEST(KTesterUsageTest, ItNeedsANetworkAndADisplay) {
    EXPECT_EQ(RunLinhost({"tester"}).mStatus, 2);

    const KProcessResult result =
        RunLinhostWithoutDisplay({"tester", "--ldf", SourceFile("examples/door.ldf").ToStdString()});
    EXPECT_EQ(result.mStatus, 1);
    EXPECT_THAT(result.mErrors, HasSubstr("there is no display"));
}

}  // namespace
