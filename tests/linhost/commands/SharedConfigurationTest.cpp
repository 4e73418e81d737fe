#include <filesystem>

#include "host/setup/ConfigurationFile.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "host/windows/resources/MasterResources.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/settings/IIUTSettings.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "linhost/Commands.h"
#include "linhost/bus/MasterBlock.h"
#include "support/MasterFixture.h"
#include "support/TesterPageSteps.h"

namespace {

using testing::ElementsAre;
using testing::Key;

/// The master and the tester keep their blocks in one file, and each may save while the other's window is open.
class OneConfiguration : public KMasterFixture {
protected:
    /// As a command that starts while the file isn't there: door.ldf on channel 1, and wiper.ldf on 2 if asked.
    static void Restart(bool withWiper = false) {
        CloseConfiguration();
        LoadExample("door.ldf");
        if (withWiper) {
            LoadExample("wiper.ldf", 2);
        }
    }

    KCommonOptions Options() const {
        KCommonOptions options;
        options.mConfigFile = mConfig.ToStdString();
        return options;
    }

    /// `before` runs while the page is open.
    KExitStatus RunTester(const KWindowDriver::KSteps& before) {
        KExitStatus status{};
        mUser.InModal([&] { status = MakeTesterCommand()->Run(Options()); },
                      [&] {
                          before();
                          AcceptSlaveWithNad(mUser, "Mirror", "2A");
                      });
        return status;
    }

    /// Closes the windows of the later channels, and then runs the collision table in that of door.ldf and closes it
    /// too. `before` runs while the windows are open.
    KExitStatus RunMaster(const KWindowDriver::KSteps& before) {
        const KWaitingUser user([&] {
            before();
            for (std::size_t channel = 2; channel <= GetAttachedNetworks().size(); ++channel) {
                mUser.Close();
            }
            mUser.ClickItem(NMasterView::kTree, {kCollisionTable});
            mUser.Press(KKey::kSpace);
            mUser.Close();
        });
        return MakeMasterCommand()->Run(Options());
    }

    /// Saved, then taken away again.
    std::string Take() const {
        std::string text = Contents(mConfig);
        std::filesystem::remove(mConfig.Native());
        return text;
    }

    static std::string DescribeFile() {
        std::string text;
        for (const auto* pTester : KSetup::Instance().GetItems<KLinConfTestNode>()) {
            text += "tester of " + pTester->GetTestSpecification()->GetIUTSettings()->GetSlaveNodeName() + "; ";
        }
        for (auto* pBlock : KSetup::Instance().GetItems<KImLinConfiguration>()) {
            text += "master " + std::to_string(pBlock->GetChannel()) + ' ' + DescribeStates(pBlock->GetData()) + "; ";
        }
        return text;
    }

    const NPathUtils::KPath mConfig = mFolder.File("door.cfg");
    KWindowDriver mUser;
};

TEST_F(OneConfiguration, WhicheverSavesLastKeepsTheOthersBlockAndDatabases) {
    ASSERT_EQ(RunTester([] {}), KExitStatus::kSuccess);
    const std::string testerAlone = Take();
    Restart(true);
    ASSERT_EQ(RunMaster([] {}), KExitStatus::kSuccess);
    const std::string masterAlone = Take();

    Restart();
    EXPECT_EQ(RunTester([&] { mFolder.Write("door.cfg", masterAlone); }), KExitStatus::kSuccess);
    OpenConfiguration(mConfig);
    EXPECT_THAT(GetAttachedNetworks(), ElementsAre(Key(1), Key(2)));
    const std::string both = DescribeFile();
    EXPECT_EQ(both, "tester of Mirror; master 1 1:000000 0:00 1:00000000 1:00; master 2 0:000; ");

    std::filesystem::remove(mConfig.Native());
    Restart();
    EXPECT_EQ(RunMaster([&] { mFolder.Write("door.cfg", testerAlone); }), KExitStatus::kSuccess);
    OpenConfiguration(mConfig);
    EXPECT_THAT(GetAttachedNetworks(), ElementsAre(Key(1)));
    EXPECT_EQ(DescribeFile(), "tester of Mirror; master 1 1:000000 0:00 1:00000000 1:00; ");
}

}  // namespace
