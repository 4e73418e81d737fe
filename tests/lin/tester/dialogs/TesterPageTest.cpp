/*
 * Works the conformance tester's configuration page as a user would, then checks the tester, its
 * test specification and the messages. The steps given to OnPage run while the page is open;
 * without a click on OK in them the page is left unconfirmed. A chosen slave or NCF reaches the
 * specification at once, so the tests read it through Slave() with the page still open, whereas
 * another network reaches the tester only with OK. Messages pile up in mMessages until they are
 * taken, and Accept and ExpectRefused count them, so earlier ones must be taken first.
 */
#include <filesystem>

#include "TesterPageFixture.h"
#include "host/setup/Networks.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KTesterPageTest : public KTesterPageFixture {
protected:
    // The page starts out on the LDF for a new slave, so the NCF option is clicked before
    // browsing.
    void ChooseNcf(const NPathUtils::KPath& file) {
        mUser.Click(kUseNcf);
        mUser.ClickAndChooseFile(kBrowseNcf, file);
    }

    /// A copy of an NCF of Lin21, at `place` in the test's folder. Returns the whole path.
    std::string PlaceNcf(const std::string& place) {
        // WriteNcf picks its own file name, so the file is copied to get the name and folders a
        // test needs. The folders must exist before the copy, and the place must be unused, as
        // copy_file does not overwrite.
        const NPathUtils::KPath file = mFolder.File(place);
        std::filesystem::create_directories(file.GetFolder().Native());
        std::filesystem::copy_file(WriteNcf("Lin21", "2.1", 0x30).GetAbsoluteFileName().Native(), file.Native());
        return file.ToStdString();
    }
};

TEST_F(KTesterPageTest, EachProtocolGetsItsOwnDialogsAndChoices) {
    // What the page must offer for one slave. mpDialog is looked for both in the title of the
    // settings dialog and in the caption of its help message, so a 2.2 and an ISO 17987 slave both
    // have to reach the LIN 2.1 dialog. The ISO box can be changed for the 2.2 slave alone; for
    // the ISO slave it is ticked but locked.
    struct KCase {
        const char* mpSlave;
        const char* mpProtocol;
        const char* mpDialog;
        bool mHasTesterSettings;
        bool mCanChooseIso;
        bool mUsesIso;
    };
    OnPage([&] {
        EXPECT_EQ(mUser.Text(kSlaveNode), "Lin13") << "the first that can be tested";
        EXPECT_FALSE(mUser.IsVisible(kNcfPath));
        for (const KCase& slave :
             {KCase{"Lin13", "1.3", "LIN 1.3", false, false, false},
              KCase{"Lin20", "2.0", "LIN 2.0", true, false, false}, KCase{"Lin22", "2.2", "LIN 2.1", true, true, false},
              KCase{"Iso", "ISO17987:2015", "LIN 2.1", true, false, true},
              KCase{"J2602", "J2602_1_1.0", "J2602", true, false, false}}) {
            SCOPED_TRACE(slave.mpSlave);
            mUser.Choose(kSlaveNode, slave.mpSlave);
            EXPECT_EQ(mUser.Text(kProtocol), slave.mpProtocol);
            EXPECT_EQ(mUser.IsEnabled(kTesterSettings), slave.mHasTesterSettings);
            EXPECT_EQ(mUser.IsEnabled(kUseIso17987), slave.mCanChooseIso);
            EXPECT_EQ(mUser.IsChecked(kUseIso17987), slave.mUsesIso);
            mUser.ClickAndThen(kIUTSettings, [&] {
                EXPECT_THAT(mUser.Title(), HasSubstr(slave.mpDialog));
                mUser.Press(KKey::kF1);
                // Emptying the boxes here keeps one slave's help from being taken for the next
                // one's, and leaves none for the check of the page's own help below. at(0) throws
                // if F1 brought no message.
                EXPECT_THAT(std::exchange(mMessages.mBoxes, {}).at(0).mCaption, HasSubstr(slave.mpDialog));
            });
        }
        mUser.Press(KKey::kF1);
        mUser.Click(KPropertySheet::kHelpButton);
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Choose the network"), HasSubstr("Choose the network")));
    });
    // The last slave of the loop stays in the specification although the page was never confirmed.
    EXPECT_EQ(Slave().GetSlaveNodeName(), "J2602") << "Cancel takes nothing back";
}

TEST_F(KTesterPageTest, AnotherNetworkBringsItsFirstSlaveAndOkMovesTheTester) {
    LoadExample("door.ldf", 2);
    // Only picks the network; the slave list must then hold the nodes of door.ldf, with the first
    // one selected. Used once without OK and once with it.
    const KSteps chooseDoor = [&] {
        mUser.Choose(kNetwork, SetupBus(2).GetName());
        EXPECT_THAT(mUser.Rows(kSlaveNode), ElementsAre("Window", "Mirror", "Switches"));
    };
    // Left without OK, so the tester must stay on its first network and must not count as changed.
    OnPage(chooseDoor);
    EXPECT_EQ(mTester.GetNetwork(), &SetupBus(1));
    EXPECT_FALSE(mTester.GetDirtyFlag());

    OnPage([&] {
        chooseDoor();
        mUser.Click(kUseIso17987);
        Accept();
    });
    EXPECT_THAT(mTester.GetBuses(), ElementsAre(&SetupBus(2)));
    EXPECT_TRUE(mTester.GetDirtyFlag());
    EXPECT_EQ(Slave().GetSlaveNodeName(), "Window");
    OnPage([&] { EXPECT_TRUE(mUser.IsChecked(kUseIso17987)); });

    // Moves the tester behind the page's back. The ISO tick was stored with the settings for
    // Window, so it must not turn up again on the first network.
    mTester.Detach(SetupBus(2));
    mTester.Attach(SetupBus(1));
    OnPage([&] { EXPECT_FALSE(mUser.IsChecked(kUseIso17987)) << "the settings have been replaced"; });
}

TEST_F(KTesterPageTest, OkNeedsANetworkAndASlaveThatCanBeTested) {
    mTester.Detach(SetupBus());
    OnPage([&] {
        const std::string network = SetupBus().GetName();
        // The empty row stands for no network. It is chosen again after the real one, to show that
        // the way back works and that a slave's name alone then creates no settings.
        EXPECT_THAT(mUser.Rows(kNetwork), ElementsAre(network, ""));
        mUser.Choose(kNetwork, network);
        mUser.Choose(kNetwork, "");
        mUser.Choose(kSlaveNode, "Lin20");
        EXPECT_EQ(mSpecification.GetIUTSettings(), nullptr);
        // This refusal leaves the focus on OK, unlike those about the slave, which move it to the
        // slave list.
        ExpectRefused(kIdOk, "on no network");

        mUser.Choose(kNetwork, network);
        mUser.Choose(kSlaveNode, "Oem");
        EXPECT_FALSE(mUser.IsEnabled(kIUTSettings) || mUser.IsEnabled(kResetSettings));
        // The refusal also clears the slave, which is why a second OK complains of a missing slave
        // instead.
        ExpectRefused(kSlaveNode, "no conformance tests");
        EXPECT_EQ(mUser.Text(kSlaveNode), "");
        ExpectRefused(kSlaveNode, "No slave node");
    });
}

TEST_F(KTesterPageTest, AStoredSlaveThatIsGoneIsShownButRefused) {
    mSpecification.SetIUTSettings(SettingsOf("Lin22"));
    // The new network has only Lin220, which begins with the stored name Lin22. A search that
    // accepts a matching start would wrongly settle on it.
    LoadText(R"(LIN_description_file; LIN_protocol_version = "1.3"; LIN_language_version = "1.3";
                LIN_speed = 19.2 kbps; Nodes { Master: M, 5 ms, 0.1 ms; Slaves: Lin220; } Signals { } Frames { })");
    OnPage([&] {
        // The stored name is added after the real nodes so that the user sees what was set, but it
        // has no settings behind it. The refused OK then drops it from the list.
        EXPECT_THAT(mUser.Rows(kSlaveNode), ElementsAre("Lin220", "Lin22"));
        EXPECT_EQ(mUser.Text(kSlaveNode), "Lin22");
        EXPECT_EQ(mSpecification.GetIUTSettings(), nullptr);
        ExpectRefused(kSlaveNode, "No slave node");
        EXPECT_THAT(mUser.Rows(kSlaveNode), ElementsAre("Lin220"));
    });
}

TEST_F(KTesterPageTest, ANamesakeInAnotherCaseDoesNotTakeTheStoredSlavesPlace) {
    mSpecification.SetIUTSettings(SettingsOf("Lin22"));
    // LIN22 is put into the list of slaves next to Lin22, so a lookup that ignores case could pick
    // the wrong one and store its name.
    ChangeNetwork("Slaves: Oem", "Slaves: LIN22, Oem");
    OnPage([&] { EXPECT_EQ(mUser.Text(kSlaveNode), "Lin22"); });
    EXPECT_EQ(Slave().GetSlaveNodeName(), "Lin22");
}

TEST_F(KTesterPageTest, AnNcfOfTheSameProtocolKeepsTheSettingsAndIsShownAgain) {
    const KBasedFileName ncf = WriteNcf("Lin21", "2.1", 0x30);
    OnPage([&] {
        mUser.Choose(kSlaveNode, "Lin21");
        // Serves as a mark on the settings made from the LDF. It must survive the choice of the
        // NCF, while the initial NAD is taken from the file.
        Slave().SetSendsWakeUpSequences(false);
        mUser.Click(kUseNcf);
        EXPECT_FALSE(mUser.IsEnabled(kEditNcf));
        mUser.ClickAndChooseFile(kBrowseNcf, ncf.GetAbsoluteFileName());
        Accept();
    });
    EXPECT_FALSE(Slave().GetSendsWakeUpSequences());
    EXPECT_EQ(Slave<ILin21AndHigherIUTSettings>().GetInitialNAD(), 0x30);
    OnPage([&] {
        EXPECT_TRUE(mUser.IsChecked(kUseNcf) && mUser.IsEnabled(kEditNcf));
        EXPECT_THAT(mUser.Rows(kSlaveNode), ElementsAre("Lin21"));
        mUser.Focus(kNcfPath);
        // Typing must change nothing, since the path can only be set by browsing.
        mUser.Type(kNcfPath, "x");
        EXPECT_EQ(mUser.Text(kNcfPath), ncf.GetAbsoluteName());
    });
}

TEST_F(KTesterPageTest, ALongNcfPathLosesItsFoldersFirstAndShowsAllOfItAsTooltip) {
    const std::string name = "Window lifter 2024-11.ncf";
    const std::string path =
        PlaceNcf("projects/body electronics/door modules/front left/conformance/capability files/supplier A/" + name);
    // Stricter than ExpectShortened alone: at this width the cut has to fall within the folders,
    // so the file name stays whole.
    const auto expectShortened = [&] {
        ExpectShortened(kNcfPath, path);
        EXPECT_THAT(mUser.Text(kNcfPath), testing::EndsWith("/" + name));
    };
    OnPage([&] {
        mUser.Resize(kRoomForTheName, kHigh);
        mUser.Choose(kSlaveNode, "Lin21");
        ChooseNcf(NPathUtils::KPath(path));
        expectShortened();
        Accept();
    });
    // The stored name must be the full path, not the shortened text that the field showed when OK
    // was clicked.
    EXPECT_EQ(Slave().GetNodeCapabilityFileName()->GetAbsoluteName(), path);
    OnPage([&] {
        mUser.Resize(kRoomForTheName, kHigh);
        expectShortened();
        mUser.Focus(kNcfPath);
        EXPECT_EQ(mUser.Text(kNcfPath), path);
        mUser.Focus(kSlaveNode);
        expectShortened();
    });
}

TEST_F(KTesterPageTest, AFileNameWiderThanTheFieldLosesItsStartAndAWiderPageShowsMore) {
    const std::string name = "window-slave-front-left-v2.ncf";
    const std::string path = PlaceNcf("home/user/projects/ecu/" + name);
    OnPage([&] {
        mUser.Choose(kSlaveNode, "Lin21");
        EXPECT_EQ(mUser.ToolTip(kNcfPath), "") << "no NCF yet";
        ChooseNcf(NPathUtils::KPath(path));
        ExpectShortened(kNcfPath, path);
        // At the page's initial size not even the file name fits, so no folder and no slash may be
        // left.
        EXPECT_THAT(mUser.Text(kNcfPath), testing::Not(HasSubstr("/"))) << "the folders went first";
        // Goes from 400 pixels up in steps of 40 and leaves the window wide. The next check
        // narrows it again itself, so that the path has to be shortened once the focus moves on.
        ExpectWideningShowsMore(kNcfPath, path);
        ExpectWholeWhileInField(kNcfPath, kSlaveNode, path);
        Accept();
    });
    EXPECT_EQ(Slave().GetNodeCapabilityFileName()->GetAbsoluteName(), path);
}

TEST_F(KTesterPageTest, TheSameNameWithAnotherProtocolGetsSettingsOfThatKind) {
    const KBasedFileName ncf = WriteNcf("Lin21", "2.0", 0x30);
    OnPage([&] {
        mUser.Choose(kSlaveNode, "Lin21");
        ChooseNcf(ncf.GetAbsoluteFileName());
        // Slave() throws if the settings are of another kind, so these two calls also check that
        // the file's protocol 2.0 replaces the 2.1 settings and that going back to the LDF
        // restores the kind.
        EXPECT_TRUE(Slave<ILin20IUTSettings>().IsNodeCapabilityFileUsed());
        mUser.Click(kUseLdf);
        EXPECT_FALSE(Slave<ILin21OrLin22IUTSettings>().IsNodeCapabilityFileUsed());
    });
}

TEST_F(KTesterPageTest, AnNcfThatCannotBeReadOffersTheEditorAndIsRefused) {
    OnPage([&] {
        mUser.Click(kUseNcf);
        // No file has been chosen yet, and that is refused in the same words as a broken one.
        ExpectRefused(kNcfPath, "could not be read");
        // Yes to the offer of the editor leads to a second message, hence the two texts expected
        // below. Both are taken there, because ExpectRefused allows just one.
        mMessages.mAnswerToQuestions = KMessageBoxAnswer::kYes;
        ChooseNcf(mFolder.Write("broken.ncf", "node"));
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("open it in the editor"), HasSubstr("LogEditor")));
        EXPECT_EQ(mSpecification.GetIUTSettings(), nullptr);
        ExpectRefused(kNcfPath, "could not be read");

        // A readable file ends the refusals, and its node becomes the slave without a choice in
        // the list.
        mUser.ClickAndChooseFile(kBrowseNcf, WriteNcf("Spare", "2.2", 0x30).GetAbsoluteFileName());
        EXPECT_EQ(mUser.Text(kSlaveNode), "Spare");
        Accept();
    });
}

TEST_F(KTesterPageTest, ANodeThatIsNoTesterIsReportedAndThePageDoesNothing) {
    // The conditions that must fail, in this order, when the page is given a node of another type.
    // The object is created before the dialog so that it is there for the first of them.
    const KExpectedChecks checks{"linConfTesterNode != nullptr", "mpTestSpecification != nullptr",
                                 "mpTestSpecification != nullptr"};
    KProgrammedNode node("Other");
    // OnPage would open the page for mTester, so the dialog is created here for the other node.
    mUser.InModal([&] { TQModules::GetLINCallbacks()->CreateConfTesterCfgDlg(node)->Configure(); },
                  [&] { mUser.Click(kIUTSettings); });
}

}  // namespace
