/*
 * Runs the tester command in this process while a simulated user works on its settings page, and
 * checks what is saved, reported and read back. Each page test first loads a network, and
 * `RunTester` then points the command at door.cfg in the test's folder and performs the given
 * steps while the page is open. Results are read from the returned status, from the messages
 * collected in `mOutput`, and from the saved file, which is opened again or passed to a separate
 * `generate` process.
 */
#include <filesystem>

#include "host/base/InputFiles.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "host/windows/resources/TesterResources.h"
#include "lin/tester/settings/IIUTSettings.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "linhost/Commands.h"
#include "support/NetworkFixture.h"
#include "support/Process.h"
#include "support/TesterPageSteps.h"
#include "support/WindowDriver.h"

namespace {

using namespace NTesterControl;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds one configuration path for the whole test, so a second `RunTester` works with the file
// that the first one left behind.
class KTesterCommandTest : public KNetworkFixture {
protected:
    KExitStatus RunTester(const KWindowDriver::KSteps& steps) {
        KCommonOptions options;
        options.mConfigFile = mConfig.ToStdString();
        KExitStatus status{};
        // `Run` blocks while the page is open, and the steps act in the meantime. The status is
        // therefore of use only once `InModal` has returned.
        mUser.InModal([&] { status = MakeTesterCommand()->Run(options); }, steps);
        return status;
    }

    const NPathUtils::KPath mConfig = mFolder.File("door.cfg");
    KWindowDriver mUser;
};

TEST_F(KTesterCommandTest, AnOverriddenNadIsSavedReopenedAndGenerated) {
    LoadExample("door.ldf");
    EXPECT_EQ(RunTester([&] { AcceptSlaveWithNad(mUser, "Mirror", "2A"); }), KExitStatus::kSuccess);
    EXPECT_THAT(mOutput.Texts(KSeverity::kInformation), ElementsAre(HasSubstr("Saved.")));
    OpenConfiguration(mConfig);
    // These steps merely look at the page, so the status is of no interest here. The slave and its
    // NAD must come from the file opened above.
    RunTester([&] {
        EXPECT_EQ(mUser.Text(kSlaveNode), "Mirror");
        mUser.ClickAndThen(kIUTSettings, [&] { EXPECT_EQ(mUser.Text(kNad), "0x2A"); });
    });

    const KProcessResult result = RunLinhost({"generate", "--config", mConfig.ToStdString()});
    ASSERT_EQ(result.mStatus, 0) << result.mErrors;
    // The NAD entered as 2A is hexadecimal, shown on the page as 0x2A and written to the generated
    // file in decimal: 2 * 16 + 10 = 42.
    EXPECT_THAT(Contents(mFolder.File("LIN_Generated_CT_Specification1.xml")),
                ContainsRegex(R"("InitialNADOverridden"[^>]*>\s*42\s)"));
}

TEST_F(KTesterCommandTest, ACancelSavesNothingSaysSoAndFails) {
    LoadExample("door.ldf");
    // Both ways out, the button and closing the window, must count as a cancel. The steps are
    // wrapped in `KSteps` because two lambdas have different types and could not share one list.
    for (const KWindowDriver::KSteps& cancel :
         {KWindowDriver::KSteps([&] { mUser.Click(kIdCancel); }), KWindowDriver::KSteps([&] { mUser.Close(); })}) {
        // Without this the second pass would still find the first one's message, and the exact
        // match below would fail.
        mOutput.Clear();
        EXPECT_EQ(RunTester([&] {
                      mUser.Choose(kSlaveNode, "Switches");
                      cancel();
                  }),
                  KExitStatus::kFailure);
        // No file existed before, so a cancel must not even create an empty one.
        EXPECT_EQ(KGetFileAttributes(mConfig), kInvalidFileAttributes);
        EXPECT_THAT(mOutput.Texts(KSeverity::kError), ElementsAre("Cancelled: the settings were not saved."));
    }

    ASSERT_EQ(RunTester([&] { AcceptSlaveWithNad(mUser, "Mirror", "2A"); }), KExitStatus::kSuccess);
    const std::string saved = Contents(mConfig);
    // The steps end without accepting the page, which counts as a cancel too. This time a saved
    // file exists, and it must keep its contents although another slave was chosen.
    EXPECT_EQ(RunTester([&] { mUser.Choose(kSlaveNode, "Window"); }), KExitStatus::kFailure);
    EXPECT_EQ(Contents(mConfig), saved);
}

TEST_F(KTesterCommandTest, AFailedSaveKeepsThePageOpenUntilTheCauseIsMendedOrTheUserCancels) {
    LoadExample("door.ldf");
    const NPathUtils::KPath folder = mFolder.File("cfg");
    KCommonOptions options;
    options.mConfigFile = mFolder.File("cfg/door.cfg").ToStdString();
    const std::string reason = options.mConfigFile + ": No such file or directory";
    for (const bool isMended : {true, false}) {
        mOutput.Clear();
        // The folder has to exist when the command starts, or it refuses to open the page at all.
        // In the second pass it is still there from the first, which `create_directory` doesn't
        // treat as an error.
        std::filesystem::create_directory(folder.Native());
        std::string message;
        KExitStatus status{};
        mUser.InModal([&] { status = MakeTesterCommand()->Run(options); },
                      [&] {
                          mUser.Choose(kSlaveNode, "Mirror");
                          // Taking the folder away behind the open page makes the save fail when
                          // OK is clicked. It also removes the file saved in the first pass.
                          std::filesystem::remove_all(folder.Native());
                          mUser.ClickAndThen(kIdOk, [&] { message = mUser.AnswerMessageBox("OK"); });
                          EXPECT_TRUE(mUser.IsOpen());
                          if (isMended) {
                              std::filesystem::create_directory(folder.Native());
                          }
                          // Accepting again retries the save, which succeeds now that the folder
                          // is back. Cancelling leaves without one.
                          mUser.Click(isMended ? kIdOk : kIdCancel);
                          EXPECT_FALSE(mUser.IsOpen());
                      });

        EXPECT_EQ(message,
                  reason + "\n\nThe settings were not saved. Mend the cause and accept them again, or cancel.");
        if (isMended) {
            EXPECT_EQ(status, KExitStatus::kSuccess);
            // The log gets the bare reason, while the message box adds the advice on what to do
            // next.
            EXPECT_THAT(mOutput.Texts(KSeverity::kError), ElementsAre(reason));
            OpenConfiguration(NPathUtils::KPath(options.mConfigFile));
            EXPECT_EQ(KSetup::Instance()
                          .GetItems<KLinConfTestNode>()
                          .at(0)
                          ->GetTestSpecification()
                          ->GetIUTSettings()
                          ->GetSlaveNodeName(),
                      "Mirror");
        } else {
            EXPECT_EQ(status, KExitStatus::kFailure);
            EXPECT_THAT(mOutput.Texts(KSeverity::kError),
                        ElementsAre(reason, "Cancelled: the settings were not saved."));
        }
    }
}

TEST_F(KTesterCommandTest, NoWindowOpensForSettingsThatCouldNotBeSaved) {
    LoadExample("door.ldf");
    KCommonOptions options;
    options.mConfigFile = mFolder.File("missing/door.cfg").ToStdString();
    // No steps are supplied, since the exception has to come before there is a page to act on.
    EXPECT_THAT([&] { MakeTesterCommand()->Run(options); },
                testing::ThrowsMessage<KFailure>(HasSubstr("door.cfg: the settings can't be saved")));
}

TEST_F(KTesterCommandTest, NoSaveWritesThroughALinkToAnInputMadeWhileTheWindowIsOpen) {
    const KInputFiles inputs;
    const std::string ldf = mFolder.File("door.ldf").ToStdString();
    const std::string text = Contents(SourceFile("examples/door.ldf"));
    LoadText(text, 1, "door");
    std::string message;
    EXPECT_EQ(RunTester([&] {
                  mUser.Choose(kSlaveNode, "Mirror");
                  // The link appears after the command has started, so a check of the output path
                  // made at the start would miss it. It has to be made when saving.
                  std::filesystem::create_symlink(ldf, mConfig.Native());
                  mUser.ClickAndThen(kIdOk, [&] { message = mUser.AnswerMessageBox("OK"); });
                  EXPECT_TRUE(mUser.IsOpen());
                  mUser.Click(kIdCancel);
              }),
              KExitStatus::kFailure);
    EXPECT_THAT(message, HasSubstr(mConfig.ToStdString() + ": the output may not be one of the inputs (" + ldf + ")"));
    // The input must be unchanged, and the link must still be a link, not replaced by a saved
    // file.
    EXPECT_EQ(Contents(mFolder.File("door.ldf")), text);
    EXPECT_TRUE(std::filesystem::is_symlink(mConfig.Native()));
}

// Uses separate processes and no fixture, as no page may open. A missing network is an error of
// usage with status 2, a missing display a failure with status 1.
TEST(KTesterUsageTest, ItNeedsANetworkAndADisplay) {
    EXPECT_EQ(RunLinhost({"tester"}).mStatus, 2);

    const KProcessResult result =
        RunLinhostWithoutDisplay({"tester", "--ldf", SourceFile("examples/door.ldf").ToStdString()});
    EXPECT_EQ(result.mStatus, 1);
    EXPECT_THAT(result.mErrors, HasSubstr("there is no display"));
}

}  // namespace
