/*
 * Checks the tester nodes of a configuration together with the manager that answers questions
 * about them by LIN channel. Nodes go into the KSetup singleton and the manager comes from the
 * global callbacks, so the tests meet in shared state instead of passing objects along. A tester
 * counts as enabled through the active flags of node and network, and as started through
 * OnTesterStart(), OnTesterStop() and Reset(). The last tests save a configuration, open it again,
 * and damage its text to see the opening fail.
 */
#include <memory>

#include <boost/algorithm/string/replace.hpp>

#include "host/base/LINCallbacks.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "support/SlaveSettingsFixture.h"

using namespace SlaveConformanceTester;

namespace {

class TesterNode : public KSlaveSettingsFixture {
protected:
    static KLinConfTestNode& AddTester(ISSBus* pBus) {
        // The setup takes ownership, so the returned reference ends with Remove() or when another
        // configuration replaces the nodes.
        return KSetup::Instance().Insert(std::make_unique<KLinConfTestNode>("Tester"), pBus);
    }

    static std::string FileNameOf(const KLinConfTestNode& tester) {
        return tester.GetTestModuleFileName().GetAbsoluteFileName().GetFileName();
    }

    ILinConfTesterManager& mManager = TQModules::GetLINCallbacks()->GetConfTesterManager();
    const NPathUtils::KPath mConfiguration = mFolder.File("test.cfg");
};

TEST_F(TesterNode, NewTestersGetAFreeFileName) {
    KLinConfTestNode& first = AddTester(nullptr);
    EXPECT_EQ(FileNameOf(first), "LIN_Generated_CT_Specification1.xml");
    EXPECT_EQ(FileNameOf(AddTester(nullptr)), "LIN_Generated_CT_Specification2.xml");
    EXPECT_TRUE(mManager.IsXMLSpecNameInUse(KBasedFileName(mFolder.File("sub/../" + FileNameOf(first)))));

    KSetup::Instance().Remove(first);
    // Number 1 is free again while 2 is still taken: the lowest free number is used, not the next
    // higher one.
    EXPECT_EQ(FileNameOf(AddTester(nullptr)), "LIN_Generated_CT_Specification1.xml");
}

TEST_F(TesterNode, NewTestersGetAFreeLinNetworkOrElseTheFirst) {
    KSetup::Instance().AddBus("Body", KBusType::kCan);
    LoadText(MinimalLdf(), 2, "Second");
    // Takes network 1, so the next tester gets network 2. With both taken the answer falls back to
    // the first, and the CAN bus is passed over.
    AddTester(mManager.GetLINNetworkForNewTester());
    EXPECT_EQ(AddTester(mManager.GetLINNetworkForNewTester()).GetNetwork(), &SetupBus(2));
    EXPECT_EQ(mManager.GetLINNetworkForNewTester(), &SetupBus(1));

    CloseConfiguration();
    EXPECT_EQ(mManager.GetLINNetworkForNewTester(), nullptr);
}

TEST_F(TesterNode, ItIsEnabledOnItsChannelWhileItAndItsNetworkAre) {
    LoadText(MinimalLdf(), 2, "Second");
    AddTester(nullptr);
    KLinConfTestNode& tester = AddTester(&SetupBus(2));
    EXPECT_TRUE(mManager.IsTesterEnabledOnLINChannel(2));
    EXPECT_FALSE(mManager.IsTesterEnabledOnLINChannel(1));

    SetupBus(2).SetActive(false);
    EXPECT_FALSE(mManager.IsTesterEnabledOnLINChannel(2));
    SetupBus(2).SetActive(true);
    tester.SetActive(SetupBus(2), false);
    EXPECT_FALSE(mManager.IsTesterEnabledOnLINChannel(2));
}

TEST_F(TesterNode, TheManagerKnowsWhichTestersRun) {
    const KLinConfTestNode& tester = AddTester(&SetupBus());
    const KLinConfTestNode& loose = AddTester(nullptr);
    // A tester without a network must not be filed under a channel, and channel 0 is asked to rule
    // out a default number.
    mManager.OnTesterStart(&loose);
    EXPECT_FALSE(mManager.IsTesterStartedOnLINChannel(0));
    EXPECT_FALSE(mManager.IsTesterStartedOnLINChannel(1));

    mManager.OnTesterStart(&tester);
    // AddTester() already made the node known; registering it again succeeds and leaves it
    // started.
    EXPECT_TRUE(mManager.RegisterTester(&tester));
    EXPECT_TRUE(mManager.IsTesterStartedOnLINChannel(1));
    mManager.OnTesterStop(&tester);
    EXPECT_FALSE(mManager.IsTesterStartedOnLINChannel(1));
    mManager.OnTesterStart(&tester);
    // Reset() forgets what was started but keeps the registrations, which is why the channel still
    // has an enabled tester.
    mManager.Reset();
    EXPECT_FALSE(mManager.IsTesterStartedOnLINChannel(1));
    EXPECT_TRUE(mManager.IsTesterEnabledOnLINChannel(1));

    EXPECT_FALSE(mManager.RegisterTester(nullptr));
    EXPECT_FALSE(mManager.UnregisterTester(nullptr));
}

TEST_F(TesterNode, ANodeThatTakesAnothersPlaceStartsOutStopped) {
    const KLinConfTestNode& oldNode = AddTester(&SetupBus());
    const KLinConfTestNode& newNode = AddTester(&SetupBus());
    // newNode is known to the manager since its insertion and has to be taken out first, so that
    // the exchange is what brings it in.
    mManager.UnregisterTester(&newNode);
    mManager.OnTesterStart(&oldNode);
    mManager.ChangeTesterReference(&oldNode, &newNode);
    EXPECT_FALSE(mManager.IsTesterStartedOnLINChannel(1));
    EXPECT_FALSE(mManager.IsXMLSpecNameInUse(oldNode.GetTestModuleFileName()));
    EXPECT_TRUE(mManager.IsXMLSpecNameInUse(newNode.GetTestModuleFileName()));

    const KExpectedChecks checks{"oldNode && newNode", "oldTesterEnv"};
    mManager.ChangeTesterReference(nullptr, &oldNode);
    EXPECT_TRUE(mManager.IsXMLSpecNameInUse(oldNode.GetTestModuleFileName()));
}

TEST_F(TesterNode, ItComesBackFromTheConfigurationFileUnmodified) {
    KLinConfTestNode& tester = AddTester(&SetupBus());
    const auto pSettings = SettingsOf<ILin20IUTSettings>("Lin20");
    pSettings->SetNodeCapabilityFileName(WriteNcf("Lin20", "2.0", 0x30));
    tester.GetTestSpecification()->SetIUTSettings(pSettings);
    tester.GetTestSpecification()->GetTesterSettings()->SetTextSetting("} looks like a footer ");
    EXPECT_THROW(SaveConfiguration(mFolder.File("missing/test.cfg")), KFileError);
    EXPECT_TRUE(tester.IsModified());
    SaveConfiguration(mConfiguration);
    EXPECT_FALSE(tester.IsModified());
    // Kept to compare the whole file after a round trip, which covers the values not checked one
    // by one.
    const std::string saved = Contents(mConfiguration);

    OpenConfiguration(mConfiguration);
    const auto testers = KSetup::Instance().GetItems<KLinConfTestNode>();
    ASSERT_EQ(testers.size(), 1U);
    EXPECT_FALSE(testers[0]->IsModified());
    EXPECT_EQ(testers[0]->GetName(), "Tester");
    EXPECT_EQ(testers[0]->GetNetwork(), &SetupBus());
    SaveConfiguration(mConfiguration);
    EXPECT_EQ(Contents(mConfiguration), saved);
}

TEST_F(TesterNode, SettingsThatCannotBeRestoredFailTheConfiguration) {
    SetReset(*AddTester(&SetupBus()).GetTestSpecification(), KIUTResetType::kRM6400SystemIUTReset);
    SaveConfiguration(mConfiguration);
    // Swaps the third number of the reset line for 7. The surrounding line breaks make it match a
    // whole line; if the layout changed, nothing would be replaced and the expected exception
    // would not come.
    mFolder.Write("test.cfg", boost::replace_first_copy(Contents(mConfiguration), "\n5 1 1\n", "\n5 1 7\n"));
    EXPECT_THAT(
        [&] { OpenConfiguration(mConfiguration); },
        testing::ThrowsMessage<KFileError>(testing::ContainsRegex("test.cfg:[0-9]+: .*\"Tester\" are not valid")));
    EXPECT_FALSE(mManager.IsTesterEnabledOnLINChannel(1));
}

TEST_F(TesterNode, ARecordThatLacksALineFailsTheConfiguration) {
    AddTester(&SetupBus());
    SaveConfiguration(mConfiguration);
    // Takes out the record's last line, so the reader runs out of lines instead of meeting a bad
    // value.
    mFolder.Write("test.cfg", boost::replace_first_copy(Contents(mConfiguration), "1 4000 0 0\n", ""));
    const KExpectedChecks checks{"kTrue == ret"};
    EXPECT_THAT([&] { OpenConfiguration(mConfiguration); },
                testing::ThrowsMessage<KFileError>(testing::ContainsRegex("test.cfg:[0-9]+: a line is missing")));
}

}  // namespace
