/*
 * Runs the `simulate` command of linhost as a separate process and checks its exit status, its
 * error text and the log it produces. `SimulateDoor` puts the command and door.ldf in front of
 * what a test passes, and `Subjects` strips a log down to channel and identifier, so that order
 * and counts can be compared without time stamps. In the cases here status 1 means that the run
 * could not be carried out, and 2 that the command line was unusable.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "support/Files.h"
#include "support/LogLines.h"
#include "support/NetworkFixture.h"
#include "support/Process.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Example(std::string_view name) {
    return SourceFile("examples/" + std::string(name)).ToStdString();
}

KProcessResult SimulateDoor(std::vector<std::string> options) {
    // The fixed arguments go in front, so a test can still append further options, even a second
    // `--ldf` for another channel.
    options.insert(options.begin(), {"simulate", "--ldf", Example("door.ldf")});
    return RunLinhost(std::move(options));
}

/// The second and third word of each event: its channel, and its identifier or its kind.
std::vector<std::string> Subjects(const std::string& log) {
    std::vector<std::string> subjects;
    for (const std::string& line : Lines(log)) {
        std::string time;
        std::string channel;
        std::string subject;
        // A line with fewer than three words fails the extraction and is passed over, as is a
        // comment that begins with a lone `#`. A line that starts "0.015 Li 10" yields "Li 10".
        if (std::istringstream(line) >> time >> channel >> subject && time != "#") {
            subjects.push_back(channel.append(" ").append(subject));
        }
    }
    return subjects;
}

TEST(SimulateCommand, LogsTheFirstTableForAsLongAsItIsTold) {
    const auto result = SimulateDoor({"--seconds", "0.06", "-o", "-"});
    EXPECT_EQ(result.mStatus, 0);
    // The simulated masters are the command's own means, and no news to the user.
    EXPECT_EQ(result.mErrors, "");
    EXPECT_THAT(result.mOutput, HasSubstr("header time =  34, full time =  94"));
    // Identifier 10 comes twice because 0.06 s is long enough for the table to reach its end and
    // start over.
    EXPECT_THAT(Subjects(result.mOutput), ElementsAre("Li Baudrate", "Li SleepModeEvent", "Li SchedModChng", "Li 10",
                                                      "Li 20", "Li 21", "Li 22", "Li 30", "Li 10"));
}

TEST(SimulateCommand, RunsTheNamedTableOnTheNetworksThatHaveIt) {
    const auto result =
        SimulateDoor({"--ldf", "2=" + Example("wiper.ldf"), "--table", "Collision", "--seconds", "1", "-o", "-"});
    const auto subjects = Subjects(result.mOutput);
    // A hundred in one second is one frame per 10 ms. Identifier 10 opens the default table, so
    // its absence shows that the named table ran instead.
    EXPECT_EQ(std::ranges::count(subjects, "Li 23"), 100);
    EXPECT_EQ(std::ranges::count(subjects, "Li 10"), 0);
    EXPECT_THAT(result.mOutput, testing::ContainsRegex("L2 [0-9a-f]+ +Rx"));
}

TEST(SimulateCommand, WritesLogsThatReadBackUnchanged) {
    const KTempFolder folder;
    const auto file = [&folder](std::string_view name) { return folder.File(name).ToStdString(); };
    for (const char* pTable : {"Normal", "Configuration"}) {
        SCOPED_TRACE(pTable);
        // The two logs come from separate runs with equal options, so the comparison of their
        // sizes below also needs both runs to log the same number of events.
        for (const char* pLog : {"bus.log", "bus.rvf"}) {
            ASSERT_EQ(SimulateDoor({"--table", pTable, "--seconds", "2", "-o", file(pLog)}).mStatus, 0);
        }
        const auto result = RunLinhost({"convert", file("bus.log"), "-o", file("again.log")});
        EXPECT_EQ(result.mErrors, "");
        EXPECT_EQ(Contents(folder.File("again.log")), Contents(folder.File("bus.log")));
        EXPECT_EQ(LogObjects(Contents(folder.File("bus.rvf"))).size(),
                  Lines(Contents(folder.File("bus.log"))).size() - 1);
    }
}

TEST(SimulateCommand, SaysWhatIsWrongAndLeavesTheOutputAlone) {
    const KTempFolder folder;
    const std::string door = Example("door.ldf");
    const std::string contents = MinimalLdf();
    // This one file is the output of each case below and, in the third, the input too. It exists
    // beforehand so that truncating it would show.
    const std::string output = folder.Write("net.ldf", contents).ToStdString();
    // Cuts the text just before its schedule tables. Were that word missing, `find` would return
    // `npos` and the whole text would be kept, tables included.
    const std::string bare =
        folder.Write("bare.ldf", contents.substr(0, contents.find("Schedule_tables"))).ToStdString();
    const struct {
        std::vector<std::string> mOptions;
        int mStatus;
        const char* mpComplaint;
    } cases[] = {
        {{"--ldf", door, "--seconds", "1", "--table", "Fast"}, 1, "Normal, Collision, Configuration, Diagnostics"},
        {{"--ldf", bare, "--seconds", "1"}, 1, "no schedule table to run"},
        {{"--ldf", output, "--seconds", "1"}, 1, "may not be one of the inputs"},
        {{"--seconds", "1"}, 2, "--ldf"},
        {{"--ldf", door, "--seconds", "0"}, 2, "--seconds"},
        {{"--ldf", door, "--seconds", "nan"}, 2, "--seconds"},
        {{"--ldf", door, "--seconds", "1e30"}, 2, "--seconds"},
    };
    // Taken by value, because the cases are const and the common arguments are inserted into the
    // copy.
    for (auto [options, status, pComplaint] : cases) {
        options.insert(options.begin(), {"simulate", "-o", output});
        const auto result = RunLinhost(options);
        EXPECT_EQ(result.mStatus, status) << pComplaint;
        EXPECT_THAT(result.mErrors, HasSubstr(pComplaint));
        EXPECT_THAT(result.mErrors, testing::Not(HasSubstr("Interactive Master")));
        EXPECT_EQ(Contents(folder.File("net.ldf")), contents);
    }
}

TEST(SimulateCommand, FailsWhenTheLogCannotBeWritten) {
    // On Linux /dev/full can be opened but refuses each write with ENOSPC, so this covers a
    // failure while writing rather than while opening.
    const auto result = SimulateDoor({"--seconds", "60", "-o", "/dev/full"});
    EXPECT_EQ(result.mStatus, 1);
    EXPECT_EQ(result.mErrors, "/dev/full: No space left on device\n");
}

}  // namespace
