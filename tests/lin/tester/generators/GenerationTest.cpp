/*
 * Checks when generation succeeds, succeeds with warnings or refuses, and which messages and
 * services file status it leaves behind. Refusals mostly go through ExpectRefusal, which also
 * compares the folder and an earlier module before and after. Some tests put several obstacles in
 * the way at once, so the single message they expect fixes the order of the checks.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "GeneratorFixture.h"

namespace {

using namespace NGeneratorText;
using namespace SlaveConformanceTester;
using testing::ElementsAre;
using testing::IsEmpty;

using Generation = KGeneratorFixture;

TEST_F(Generation, WithoutAServicesFileWarnsEightTimesAndSucceeds) {
    Choose(LoadExample("door.ldf", 2), "Window", 2);
    // The name is set before the file exists. It is written further down under the same path, so
    // the second generation finds it without a change to the specification.
    Files().SetServicesFileName(KBasedFileName(mFolder.File("late.ini")));
    // Choosing and naming files may already count as modifications. After the reset, IsModified
    // can only be true through the generation itself.
    mpSpecification->ResetModified();
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(mpSpecification->IsModified());
    ASSERT_EQ(Complaints().size(), 8U);
    EXPECT_EQ(Complaints().back(), "CT: LIN2: " + KResStr(kServiceMissing).Format("SegmentedResponse"));
    EXPECT_THAT(mOutput.Texts(KSeverity::kInformation), ElementsAre("CT: " + KResStr(kGenerated).Format(2, "Window")));
    EXPECT_EQ(Files().GetServicesFileStatus(), KServicesFileStatus::kMissingOrIncomplete);

    mFolder.Write("late.ini", Contents(SourceFile("share/LinCTServices.ini")));
    // With an empty prefix the message has to stand alone, without a leading "CT: ".
    Files().SetMessagePrefix("");
    ASSERT_TRUE(Generate());
    ASSERT_EQ(mOutput.Lines().size(), 1U);
    EXPECT_EQ(mOutput.Lines()[0].mText, KResStr(kGenerated).Format(2, "Window"));
    EXPECT_EQ(Files().GetServicesFileStatus(), KServicesFileStatus::kComplete);
}

TEST_F(Generation, TakesTheNeutralNadFromTheGeneralSectionSpelledExactly) {
    Choose(LoadExample("door.ldf"), "Window");
    std::string services = Contents(SourceFile("share/LinCTServices.ini"));
    // 30 is the length of the text searched for. If the shipped file no longer has that text, find
    // gives npos and replace throws std::out_of_range, so the test can't pass on an unchanged
    // file.
    services.replace(services.find("Neutral_MasterRequest_NAD=0xFF"), 30, "Neutral_MasterRequest_NAD=0x80");
    Files().SetServicesFileName(
        KBasedFileName(mFolder.Write("cased.ini", "[general]\nNeutral_MasterRequest_NAD=0x90\n" + services)));
    ASSERT_TRUE(Generate());
    // 128 is 0x80 from "General"; the 0x90 under "general" would give 144.
    EXPECT_EQ(Values({"Neutral_MasterRequest_NAD"}), "128");
    // The lower-case section is a user service without a service identifier, and no repeat of "General".
    EXPECT_THAT(Complaints(), ElementsAre("CT: LIN1: " + KResStr(kKeyMissing).Format("general", "SID", 0)));
    EXPECT_EQ(Files().GetServicesFileStatus(), KServicesFileStatus::kMissingOrIncomplete);
}

TEST_F(Generation, StopsSilentlyWithoutASpecificationOrAServicesFileName) {
    // Nothing has been chosen, so the callback gets a null specification.
    EXPECT_FALSE(Generate());
    EXPECT_THAT(mOutput.Lines(), IsEmpty());

    Choose(LoadExample("wiper.ldf"), "Wiper");
    Files().SetServicesFileName({});
    EXPECT_FALSE(Generate());
    EXPECT_THAT(mOutput.Lines(), IsEmpty());
    EXPECT_EQ(Files().GetServicesFileStatus(), KServicesFileStatus::kMissingOrIncomplete);
    EXPECT_EQ(KGetFileAttributes(mFile), kInvalidFileAttributes);
}

TEST_F(Generation, RefusesAnUnusableStatusFrame) {
    // Each row spoils one thing in the example. In the last one the frame ID 0x3E appears in the
    // message as decimal 62.
    for (const auto& [edits, error] : std::initializer_list<std::pair<KEdits, std::string>>{
             {{{"response_error = WindowError;", ""}}, Error(kNoResponseErrorSignal)},
             {{{"WindowError, 23;", ""}}, Error(kNoStatusFrame)},
             {{{"            WindowStatus;", ""}}, Error(kStatusFrameNotConfigurable)},
             {{{"WindowStatus: 0x20", "WindowStatus: 0x3E"}}, Error(kStatusFrameIdTooHigh, 62)},
         }) {
        SCOPED_TRACE(error);
        Choose(LoadText(Example("door.ldf", edits)), "Window");
        ExpectRefusal(error);
    }
}

TEST_F(Generation, RefusesASlaveThatIsGone) {
    Choose(LoadExample("door.ldf"), "Window");
    // Loaded without Choose: the specification still means "Window", which the newly loaded
    // network doesn't have.
    LoadExample("wiper.ldf");
    ExpectRefusal(Error(kSlaveNotFound));
    Slave().SetLINChannel(2);
    ExpectRefusal(Error(kLdfMissing));
    mpSpecification->SetIUTSettings({});
    ExpectRefusal(Error(kSlaveNotFound));

    // The file exists because the first ExpectRefusal wrote one. The slave settings are still
    // empty, which alone gave kSlaveNotFound just before, so this error shows that the file is
    // checked before the slave.
    std::filesystem::permissions(mFile.Native(), std::filesystem::perms::owner_read);
    ExpectRefusal(Error(kFileReadOnly));
}

TEST_F(Generation, RefusesTesterSettingsOfTheWrongKind) {
    Choose(LoadExample("seat.ldf"), "SeatHeater");
    mpSpecification->SetTesterSettings(ITesterSettings::Create(KTesterSettingsType::kStandardTesterSettings));
    ExpectRefusal(Error(kTesterSettingsNotJ2602));
}

TEST_F(Generation, AMissingFolderIsReportedBeforeAnythingElse) {
    Choose(LoadExample("door.ldf"), "Window");
    // The services file is missing too and would bring its own warnings. That there is just one
    // complaint shows that the folder is checked first.
    Files().SetServicesFileName(KBasedFileName(mFolder.File("none.ini")));
    Files().SetTestModuleFileName(KBasedFileName(mFolder.File("none/module.xml")));
    EXPECT_FALSE(Generate());
    EXPECT_THAT(Complaints(), ElementsAre(Error(kFileNotWritten)));
}

TEST_F(Generation, AWriteThatFailsHalfwayIsAFailure) {
    Choose(LoadExample("door.ldf"), "Window");
    // By default this signal ends the process when a write exceeds the limit. Ignored, it lets the
    // write fail with an error that the generator can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit is lowered, to 10000 bytes. The hard limit stays, because a process
    // without privileges can't raise it again and couldn't restore the original.
    const rlimit small{10000, original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    ExpectRefusal(Error(kFileNotWritten));
    // The limit holds for the whole process and is inherited by children such as xmllint, so it
    // would disturb later tests.
    setrlimit(RLIMIT_FSIZE, &original);
}

}  // namespace
