/*
 * Runs the `trace` command of linhost on the example logs and on short ones built with
 * `FrameLogLine`, and checks the table, the CSV form, the filters and the decoding of frames. Most
 * patterns accept any number of blanks between columns, so that widths can change, while a few
 * tests compare the output exactly. A log with an unreadable line gives status 1, and an unknown
 * column or kind of event gives 2. One test also calls the printer's own description of its
 * columns, to hold the help and the README to the same sentence.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "linhost/commands/TracePrinter.h"
#include "support/Files.h"
#include "support/LogLines.h"
#include "support/Process.h"

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

std::string DoorLdf() {
    return SourceFile("examples/door.ldf").ToStdString();
}

TEST(Trace, ShowsTheLogAsAnAlignedTable) {
    const KProcessResult result =
        RunLinhost({"trace", SourceFile("examples/door.log").ToStdString(), "--ldf", DoorLdf()});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mErrors, "");
    const std::vector<std::string> lines = Lines(result.mOutput);
    // Guards the access to `lines[0]` and makes sure that there are rows to search.
    ASSERT_GT(lines.size(), 10);
    EXPECT_THAT(lines[0], ContainsRegex("^Time +Chn +ID +Name +Event type +Dir +DLC +Data +Checksum +Sender$"));
    // Name and type must both match, so that a row of another kind that mentions the same frame
    // isn't taken for it.
    const auto mirror = std::ranges::find_if(lines, [](const std::string& line) {
        return line.find("MirrorStatus") != std::string::npos && line.find("Unconditional") != std::string::npos;
    });
    ASSERT_NE(mirror, lines.end());
    // The PID is the identifier with two parity bits on top: for 0x21 the lower is 1 and the upper
    // 0, so 0x21 + 0x40 = 0x61. The enhanced checksum covers the PID as well: 61, 80, 78 and FE
    // add up with carry to 59, whose inverse is A6.
    EXPECT_THAT(*mirror,
                ContainsRegex("^0\\.223829124 +LIN 1 +21 \\(PID: 61\\) +MirrorStatus +LIN Frame \\(Unconditional\\)"
                              " +Rx +3 +80 78 FE +A6 \"Enhanced\" +Mirror \\(real\\)$"));
    // A cell must start at the same offset as its heading, which the patterns above can't tell
    // because they accept any number of blanks.
    for (const std::string_view header : {"Event type", "Checksum"}) {
        EXPECT_EQ(lines[0].find(header), mirror->find(header == "Checksum" ? "A6" : "LIN Frame")) << header;
    }
    // The last condition rules out terminal escape sequences in captured output.
    EXPECT_THAT(result.mOutput, AllOf(HasSubstr("MasterReq (\"Go-to-Sleep\")"), HasSubstr("CSError (Invalid checksum)"),
                                      HasSubstr("RcvError (Invalid response)"), Not(HasSubstr("\033["))));
}

TEST(Trace, NamedColumnsAndTheGapsThatWaitForTheNextFrame) {
    // Each frame lasts 5 ms and is shown at its end, so the three run from 10 to 15, 20 to 25 and
    // 25 to 30 ms. Slot delay counts from one start to the next, 10 and then 5 ms, and stays blank
    // for the last frame, which has no successor. Bus idle counts from the previous end to the
    // start, 20 - 15 = 5 and 25 - 25 = 0 ms, and is blank for the first.
    const std::string log = FrameLogLine({0.010}) + FrameLogLine({0.020}) + FrameLogLine({0.025, "20", "00"});
    const KProcessResult result = RunLinhost({"trace", "-", "--columns", "time,id,slot-delay,bus-idle"}, log);
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_THAT(Lines(result.mOutput),
                testing::ElementsAre(ContainsRegex("^Time +ID +Slot delay +Bus idle$"),
                                     ContainsRegex("^0\\.015000000 +10 \\(PID: 50\\) +10\\.000 ms$"),
                                     ContainsRegex("^0\\.025000000 +10 \\(PID: 50\\) +5\\.000 ms +5\\.000 ms$"),
                                     ContainsRegex("^0\\.030000000 +20 \\(PID: 20\\) +0\\.000 ms$")));

    const KProcessResult unknown = RunLinhost({"trace", "-", "--columns", "time,colour"}, log);
    EXPECT_EQ(unknown.mStatus, 2);
    EXPECT_THAT(unknown.mErrors, HasSubstr("colour: no such column"));
    EXPECT_THAT(RunLinhost({"trace", "--help"}).mOutput, AllOf(HasSubstr("slot-delay"), HasSubstr("bus-idle")));
}

// The README can't be drawn from the module's list, so it has to say what the help says.
TEST(Trace, TheHelpAndTheReadmeNameTheColumnsThatWaitForTheNextEvent) {
    // The sentence is spelled out once, so a change in the list of waiting columns shows up here
    // and not merely as a mismatch with the help or the README.
    const std::string sentence = DescribeColumnsOfNextEvent();
    EXPECT_EQ(sentence, "The columns slot-delay and interframe wait for the next event of their channel.");
    EXPECT_THAT(RunLinhost({"trace", "--help"}).mOutput, HasSubstr("\n" + sentence + "\n"));

    std::string readme = Contents(SourceFile("README.md"));
    // The README may set column names in backticks and wrap the sentence over several lines. With
    // the backticks gone and newlines turned into blanks it can be found as plain text.
    std::erase(readme, '`');
    std::ranges::replace(readme, '\n', ' ');
    EXPECT_THAT(readme, HasSubstr(sentence));
}

TEST(Trace, LeavesOutEventsThatShowNothingButTimeAndChannel) {
    // Of these four events just the frame remains. The `DlcInfo` line names an identifier in the
    // log and is dropped all the same.
    const std::string log = "   0.000000000 Li              Baudrate    19200\n" + FrameLogLine({0.010}) +
                            "   0.015000000 Li 10           DlcInfo   1\n"
                            "   1.000000000 Li              Statistic 1 0.091 0 0 6 6 2\n";
    const KProcessResult result = RunLinhost({"trace", "-", "--columns", "time,channel,id"}, log);
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_THAT(Lines(result.mOutput), testing::ElementsAre(ContainsRegex("^Time +Chn +ID$"),
                                                            ContainsRegex("^0\\.015000000 +LIN 1 +10 \\(PID: 50\\)$")));
}

TEST(Trace, CommaSeparatedValuesAreQuotedWhereNeeded) {
    // With `--dec` the numbers are decimal and padded to three places, so 3c becomes " 60", and
    // the padding stays inside the quotes. Quotation marks within a field are doubled, as CSV
    // requires.
    const KProcessResult result = RunLinhost({"trace", "-", "--csv", "--dec", "--columns", "id,name,checksum"},
                                             FrameLogLine({0.01, "3c", "00 ff ff ff ff ff ff ff"}));
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mOutput,
              "id,name,checksum\n\" 60 (PID:  60)\",\"MasterReq (\"\"Go-to-Sleep\"\")\","
              "\"177 \"\"Classic\"\"\"\n");
}

TEST(Trace, SaysSoWhenTheLogHasNoLinEvents) {
    // Covers both forms, as `--expand` keeps the table. The CSV form still prints its header for
    // an empty log, whereas the table prints nothing, and the notice goes to the error stream so
    // that it can't mix with the data.
    for (const bool isCsv : {false, true}) {
        const KProcessResult result = RunLinhost({"trace", "-", "--columns", "time", isCsv ? "--csv" : "--expand"},
                                                 "# numbers: dec\n\n# nothing else\n");
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_EQ(result.mErrors, "The log has no LIN events.\n");
        EXPECT_EQ(result.mOutput, isCsv ? "time\n" : "");
    }
}

TEST(Trace, BadLinesAreNamedAndSkipped) {
    // The unreadable line comes second, and input from a pipe is reported as `<stdin>`. The frame
    // before it must still be printed.
    const KProcessResult result = RunLinhost({"trace", "-", "--columns", "time"}, FrameLogLine({0.01}) + "nonsense\n");
    EXPECT_EQ(result.mStatus, 1);
    EXPECT_THAT(result.mErrors, StartsWith("<stdin>:2: "));
    EXPECT_EQ(result.mOutput, "Time\n0.015000000\n");
}

TEST(Trace, HidesKindsOfEventsAndExpandsFrames) {
    const std::string log = SourceFile("examples/door.log").ToStdString();
    const KProcessResult hidden = RunLinhost({"trace", log, "--hide", "frames,states"});
    EXPECT_EQ(hidden.mStatus, 0);
    // A go-to-sleep command goes with the wake-ups.
    EXPECT_THAT(hidden.mOutput, AllOf(Not(HasSubstr("LIN Frame (Unconditional)")), Not(HasSubstr("Schedule Change")),
                                      Not(HasSubstr("Disturbance event")), HasSubstr("CSError"), HasSubstr("Wake-up"),
                                      HasSubstr("LIN Frame (Network Management)")));
    // Shows that the log does contain such an event, without which its absence above would prove
    // nothing.
    EXPECT_THAT(RunLinhost({"trace", log}).mOutput, HasSubstr("Disturbance event"));
    // The help names all that goes with the states.
    EXPECT_THAT(RunLinhost({"trace", "--help"}).mOutput,
                HasSubstr("\n  states              sleep-mode and schedule changes, timeouts, bit disturbances\n"));
    EXPECT_EQ(RunLinhost({"trace", log, "--hide", "noise"}).mStatus, 2);

    const KProcessResult expanded =
        RunLinhost({"trace", log, "--ldf", DoorLdf(), "--expand", "--columns", "time,name"});
    // Expanded signals follow their frame on lines of their own, indented by four blanks.
    EXPECT_THAT(expanded.mOutput, ContainsRegex("DoorCommand\n    WindowMove +\\w+"));
}

// Every node-configuration request, answer and refusal, and the J2602 resets, as the trace names and decodes them.
TEST(Trace, DecodesEveryNodeConfigurationServiceAndTheJ2602Resets) {
    // Builds the `channel=path` form of `--ldf`, which gives each of the three channels its own
    // network description.
    const auto ldf = [](std::string_view channel, std::string_view name) {
        return fmt::format("{}={}", channel, SourceFile(fmt::format("examples/{}.ldf", name)).ToStdString());
    };
    const KProcessResult result =
        RunLinhost({"trace", SourceFile("examples/services.log").ToStdString(), "--ldf", ldf("1", "door"), "--ldf",
                    ldf("2", "seat"), "--ldf", ldf("3", "climate"), "--expand", "--columns", "channel,name,type"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mErrors, "");
    // The output is compared in full, so a change to any name, decoded value or column width needs
    // the stored text to be updated with it.
    EXPECT_EQ(result.mOutput, Contents(SourceFile("tests/linhost/commands/ServicesExpanded.txt")));
}

// Files in use map signals that their Signals section never declares. They load, and the frame keeps its other
// signals where the file puts them.
TEST(Trace, AFrameThatMapsAnUndeclaredSignalLoadsWithAWarning) {
    const KTempFolder folder;
    constexpr std::string_view kLights = R"(LIN_description_file;
LIN_protocol_version = "2.1";
LIN_speed = 19.2 kbps;
Nodes { Master: Body, 5 ms, 0.1 ms; Slaves: Lamp; }
Signals { Dimming: 8, 0x40, Body, Lamp; }
Frames {
    LightCommand: 0x10, Body, 2 {
        InternalLightsRequest, 0;
        Dimming, 8;
    }
}
Schedule_tables { Normal { LightCommand delay 10 ms; } }
)";
    const std::string ldf = folder.Write("lights.ldf", kLights).ToStdString();
    const std::string warning = ldf + ":8: unknown signal 'InternalLightsRequest' is skipped\n";
    // 0.01 s is the length of the one 10 ms slot, enough for a single `LightCommand`.
    const KProcessResult simulated = RunLinhost({"simulate", "--ldf", ldf, "--seconds", "0.01", "-o", "-"});
    EXPECT_EQ(simulated.mStatus, 0);
    EXPECT_THAT(simulated.mErrors, HasSubstr(warning));
    // `Dimming` sits at bit 8 with the initial value 0x40, so it fills the second byte. No known
    // signal covers the first byte, whose bits are sent as ones.
    EXPECT_THAT(simulated.mOutput, ContainsRegex(" Li 10 +Tx +2 ff 40 "));

    // The simulated log is the input here, so both commands read the same description and must
    // give the same warning.
    const KProcessResult traced =
        RunLinhost({"trace", "-", "--ldf", ldf, "--expand", "--columns", "name,data"}, simulated.mOutput);
    EXPECT_EQ(traced.mStatus, 0);
    EXPECT_EQ(traced.mErrors, warning);
    // The pattern leaves no room for a line between the frame and `Dimming`, so the skipped signal
    // must not be listed.
    EXPECT_THAT(traced.mOutput, ContainsRegex("\nLightCommand +FF 40\n +Dimming +40\n"));
}

TEST(Trace, ShowsTheMessagesOfTheTransportLayerWhenAsked) {
    const std::string log = SourceFile("examples/door.log").ToStdString();
    const std::vector<std::string> columns{"--columns", "id,dlc,data,source,destination"};
    std::vector<std::string> arguments{"trace", log, "--ldf", DoorLdf(), columns[0], columns[1]};
    EXPECT_THAT(RunLinhost(arguments).mOutput, Not(HasSubstr("(Master)")));
    // The same arguments with one more switch, so the rows checked next are due to `--transport`
    // alone.
    arguments.emplace_back("--transport");
    // The answer has 11 bytes, more than the 8 that a LIN frame can hold, so its row is a message
    // put together from several frames. Source and destination change places between the request
    // on 3C and the answer on 3D.
    EXPECT_THAT(RunLinhost(arguments).mOutput, AllOf(ContainsRegex("\n3C +3 +22 F1 90 +\\(Master\\) +0A\n"),
                                                     ContainsRegex("\n3D +11 +62 F1 90 57 49 4E 2D 30 30 34 32 +0A "
                                                                   "+\\(Master\\)\n")));
}

TEST(Trace, EndsQuietlyWhenTheReaderHasEnough) {
    std::string log;
    // At well over ten characters a row, 20000 rows exceed a usual pipe buffer of 64 KiB, so
    // `trace` is still writing when `head` leaves.
    for (int index = 0; index < 20000; ++index) {
        log += FrameLogLine({0.01 * index});
    }
    const KTempFolder folder;
    const NPathUtils::KPath file = folder.Write("long.log", log);
    // Without `pipefail` the shell would return the status of `head`, and a `trace` that failed or
    // was ended by SIGPIPE would go unnoticed.
    const KProcessResult result = RunProcess({"bash", "-c",
                                              fmt::format("set -o pipefail; '{}' trace '{}' | head -n 2",
                                                          BuiltFile("bin/linhost").ToStdString(), file.ToStdString())});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mErrors, "");
    EXPECT_EQ(std::ranges::count(result.mOutput, '\n'), 2);
}

}  // namespace
