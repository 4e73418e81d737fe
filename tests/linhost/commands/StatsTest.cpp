/*
 * Feeds logs to the `stats` command of linhost and checks its three forms: the short overview, the
 * full listing of `--all` and the values of `--csv`. `BusyLog` has a load that can be worked out
 * by hand, and the other logs are chosen for one condition each, such as ending within the first
 * second. A value that was not measured reads as a dash in the tables and as an empty field in the
 * CSV form.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "support/Files.h"
#include "support/LogLines.h"
#include "support/Process.h"

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// Fifty frames of 5 ms in the first second of channel 1, and then one frame on channel 5.
std::string BusyLog() {
    std::string log;
    // Frames start at 0.01, 0.03 and so on up to 0.99 s, and the last ends at 0.995 s, so all
    // fifty lie within the first second. 50 times 5 ms is 250 ms, the 25 % load expected below.
    for (int i = 0; i < 50; ++i) {
        log += FrameLogLine({.mStart = 0.01 + i * 0.02});
    }
    // This frame carries the log past the first full second, without which no load or rate would
    // be measured. Being on another channel, it leaves the fifty of channel 1 as they are.
    return log + FrameLogLine({.mStart = 1.2, .mChannel = "L5"});
}

TEST(Stats, ShowsTheWindowsRowsForTheChannelsThatHadEvents) {
    const KProcessResult result = RunLinhost({"stats", "-"}, BusyLog());
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mErrors, "");
    EXPECT_THAT(result.mOutput, StartsWith("Statistic                 LIN 1   LIN 5\n"
                                           "Bus load [%]              25.00    0.00\n"
                                           "Peak load [%]             25.00    0.00\n"
                                           "Frames [1/s]                 50       0\n"
                                           "Frames [total]               50       1\n"));
    // The header and fifteen rows. A row added to the overview changes this count.
    EXPECT_EQ(std::ranges::count(result.mOutput, '\n'), 1 + 15);
}

TEST(Stats, ListsNodeAndFrameRowsAndLeavesUnsetValuesOut) {
    const std::string ldf = SourceFile("examples/door.ldf").ToStdString();
    // The fields after the row name are current, min, max and average. Starts 0.02 s apart give a
    // cycle time of 20 in all four, while a count fills the first alone. Channel 2 had no events
    // and so must have no lines.
    EXPECT_THAT(RunLinhost({"stats", "-", "--csv", "--ldf", ldf}, BusyLog()).mOutput,
                AllOf(StartsWith("channel,index,statistic,row,current,min,max,average\n1,0,Bus load,,25,25,25,25\n"),
                      ContainsRegex("\n1,4,Frame cycle time,\\w+/0x10,20,20,20,20\n"),
                      HasSubstr("\n1,5,Frames,Unknown publisher,0,,,\n1,5,Frames,Errors,0,,,\n"),
                      HasSubstr("\n5,32,Bus awake,,,,,\n"), Not(HasSubstr("\n2,"))));
    EXPECT_THAT(RunLinhost({"stats", "-", "--all", "--ldf", ldf}, BusyLog()).mOutput,
                AllOf(ContainsRegex("\nFrame cycle time +ms( +20.00){4}\n"), ContainsRegex("\n    0x10( +20.00){4}\n"),
                      ContainsRegex("\nFrames +50( +-){3}\n"), ContainsRegex("\n\nLIN 5 +Unit +Current")));
}

TEST(Stats, EventTriggeredStatisticsReadAsAPartOfAWhole) {
    const std::string log = SourceFile("examples/door.log").ToStdString();
    const std::string ldf = SourceFile("examples/door.ldf").ToStdString();
    // The whole is kept in the place of the minimum: current 1 and minimum 2 read as "1 of 2" here
    // and as `1,2,,` in the CSV form. The word "of" belongs to the values, so the column's heading
    // must not take it on.
    EXPECT_THAT(RunLinhost({"stats", log, "--ldf", ldf, "--all"}).mOutput,
                AllOf(ContainsRegex("\nEvent-triggered responses +slots +1 +of 2 +- +-\n"),
                      ContainsRegex("\n  Window +1 +of 2 +- +-\n  Mirror( +-){4}\n  Switches +0 +of 2 +- +-\n"),
                      ContainsRegex("\nEvent-triggered collisions +slots +0 +of 2 +- +-\n"),
                      ContainsRegex("\nResolved collisions +collisions +[0-9]+ +of [0-9]+ +- +-\n"),
                      ContainsRegex("\nIllegal event-triggered responses +slots +0 +of 2 +- +-\n"),
                      Not(HasSubstr("of Minimum"))));
    EXPECT_THAT(RunLinhost({"stats", log, "--ldf", ldf, "--csv"}).mOutput,
                HasSubstr("\n1,9,Event-triggered responses,,1,2,,\n"));
}

TEST(Stats, CountsOnAfterABadLineAndAWildTimeStamp) {
    // The unreadable line is the second, hence `:2:`. The three frames around it are still
    // counted, even though the time leaps to 9e9 s and then back to 2 s, but the status reports
    // the bad line.
    const KProcessResult result =
        RunLinhost({"stats", "-", "--csv"}, FrameLogLine({1}) + "nonsense\n" + FrameLogLine({9e9}) + FrameLogLine({2}));
    EXPECT_EQ(result.mStatus, 1);
    EXPECT_THAT(result.mErrors, HasSubstr(":2: "));
    EXPECT_THAT(result.mOutput, HasSubstr("\n1,5,Frames,,3,,,\n"));
}

// Before the first full second, no load or rate has been measured, while the counts are under way.
TEST(Stats, ValuesThatWereNeverMeasuredReadAsUnsetInEveryForm) {
    const std::string log = FrameLogLine({0.1}) + FrameLogLine({0.3}) + FrameLogLine({0.5});
    const KProcessResult overview = RunLinhost({"stats", "-"}, log);
    EXPECT_THAT(overview.mErrors, HasSubstr("within its first second"));
    // Below the header, each row's title and its value in the one channel's column.
    const std::vector<std::string> lines = Lines(overview.mOutput);
    // The loop below starts at `begin() + 1`, which would be undefined for an empty vector, so the
    // test has to stop here.
    ASSERT_THAT(lines, testing::Not(testing::IsEmpty()));
    std::map<std::string, std::string> rows;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        // Titles contain blanks themselves, so the split is at the last blank of the line, and the
        // padding before it is trimmed. "Frames [total]      3" gives the key "Frames [total]" and
        // the value "3". This relies on values without blanks.
        const std::size_t value = line->find_last_of(' ') + 1;
        rows[line->substr(0, line->find_last_not_of(' ', value - 1) + 1)] = line->substr(value);
    }
    // Comparing the whole map makes a missing or an additional row fail as well as a wrong value.
    EXPECT_EQ(rows, (std::map<std::string, std::string>{
                        {"Bus load [%]", "-"},
                        {"Peak load [%]", "-"},
                        {"Frames [1/s]", "-"},
                        {"Frames [total]", "3"},
                        {"Send errors [1/s]", "-"},
                        {"Send errors [total]", "0"},
                        {"Checksum errors [1/s]", "-"},
                        {"Checksum errors [total]", "0"},
                        {"Receive errors [1/s]", "-"},
                        {"Receive errors [total]", "0"},
                        {"Sync errors [1/s]", "-"},
                        {"Sync errors [total]", "0"},
                        {"Wake-ups [1/s]", "-"},
                        {"Valid wake-ups [total]", "0"},
                        // Without a sleep-mode event the bus counts as asleep.
                        {"Bus state", "Asleep"},
                    }));
    EXPECT_THAT(RunLinhost({"stats", "-", "--csv"}, log).mOutput,
                AllOf(HasSubstr("\n1,0,Bus load,,,,,\n"), HasSubstr("\n1,3,Frame rate,,,,,\n"),
                      HasSubstr("\n1,5,Frames,,3,,,\n"), HasSubstr("\n1,24,Send error rate,,,,,\n")));
    EXPECT_THAT(RunLinhost({"stats", "-", "--all"}, log).mOutput,
                AllOf(ContainsRegex("\nBus load +%( +-){4}\n"), ContainsRegex("\nFrames( +3)( +-){3}\n")));
}

TEST(Stats, SaysWhyThereIsNothingToShow) {
    const KTempFolder folder;
    // `BusyLog` has events and lasts beyond a second, so neither of the other two reasons applies
    // and the setting alone has to account for the message.
    const std::string ini = folder.Write("off.ini", "[Debug]\nDisableLINNetworkMonitorStatistics=1\n").ToStdString();
    EXPECT_THAT(RunLinhost({"stats", "-", "--all", "--ini", ini}, BusyLog()).mErrors, HasSubstr("switched off"));
    EXPECT_THAT(RunLinhost({"stats", "-"}, "# empty\n").mErrors, HasSubstr("no LIN events"));
    // The frame ends at 0.995 s, just short of a full second, and is on channel 5, so the notice
    // can't depend on channel 1.
    EXPECT_THAT(RunLinhost({"stats", "-"}, FrameLogLine({.mStart = 0.99, .mChannel = "L5"})).mErrors,
                HasSubstr("within its first second"));
}

}  // namespace
