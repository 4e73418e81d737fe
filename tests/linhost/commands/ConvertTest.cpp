/*
 * Runs the launcher's convert command on text logs and checks what it writes, what it reports and
 * what it leaves alone. Run feeds a log through standard input and returns the content of the
 * output, while mResult keeps the status and the messages of that run for further checks. Two
 * rules recur: standard output receives the lines that could be read even if others were bad,
 * whereas a file is replaced only if the whole log was read. A log or file that fails gives status
 * 1.
 */
#include <filesystem>
#include <map>

#include <boost/algorithm/string/replace.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "host/log/Ravel.h"
#include "support/Files.h"
#include "support/LogLines.h"
#include "support/Process.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Gives the tests a folder of their own and the door example. Text output is compared with
// mEvents, since convert writes no comments from the input but begins with the line that tells the
// number base.
class Convert : public testing::Test {
protected:
    /// Converts standard input to the file `name`, or to standard output for "-", and gives what that holds
    /// afterwards.
    std::string Run(std::string_view log, std::vector<std::string> options = {}, std::string_view name = "out.log") {
        const bool isStandardOutput = name == "-";
        // The fixed arguments go in front, so the options of a test follow them.
        options.insert(options.begin(),
                       {"convert", "-", "-o", isStandardOutput ? "-" : mFolder.File(name).ToStdString()});
        mResult = RunLinhost(options, log);
        // After a failed run this is what the file held before, which the tests of failures rely
        // on.
        return isStandardOutput ? mResult.mOutput : Contents(mFolder.File(name));
    }

    KTempFolder mFolder;
    KProcessResult mResult{};
    const std::string mLdf = SourceFile("examples/door.ldf").ToStdString();
    const std::string mExample = Contents(SourceFile("examples/door.log"));
    // Initialised from mExample and therefore declared after it. The example must contain this
    // line, or substr throws.
    const std::string mEvents = mExample.substr(mExample.find("# numbers: hex\n"));
};

TEST_F(Convert, TheExampleComesBackFromEveryForm) {
    EXPECT_EQ(Run(mExample), mEvents);
    EXPECT_EQ(mResult.mStatus, 0);
    EXPECT_EQ(mResult.mOutput + mResult.mErrors, "");

    const std::string named = Run(mExample, {"--ldf", mLdf, "--dec", "--symbolic"});
    for (const char* pText : {"# numbers: dec\n", "Li DoorCommand    Tx     3 253  64 248 ", "Li 43           DlcInfo",
                              "Li WindowStatus CSErr Rx  4 180", "Li DoorEvents TransmErr    header",
                              "Li MirrorStatus 3 RcvError: ", "char = 120  StateReason = 37   ShortError",
                              "Li SwitchesStatus 5 ShortOrSlowResponse: NumRespBytes = 3   254  68  82 Slow",
                              "Rx       128  SOF", "Header =  33 Disturbing header = 255\n"}) {
        EXPECT_THAT(named, HasSubstr(pText));
    }
    // Names and decimal numbers are turned back into the original text; the LDF is needed again to
    // resolve the names.
    EXPECT_EQ(Run(named, {"--ldf", mLdf}), mEvents);

    // One input with a byte order mark, a decimal part with LF and a hex part with CR LF. The
    // second heading switches the number base in mid-file and is not copied, so the expected text
    // has it once.
    const std::string joined =
        "\xEF\xBB\xBF" + Run(mExample, {"--dec"}) + boost::replace_all_copy(mEvents, "\n", "\r\n");
    EXPECT_EQ(Run(joined), mEvents + mEvents.substr(mEvents.find('\n') + 1));
}

TEST_F(Convert, EighteenKindsGiveEighteenObjectsOrTwentySixForOldReaders) {
    const std::vector<std::string> lines = Lines(mEvents);
    std::map<std::uint32_t, std::string> lineOfType;
    // Pairs each binary object with the line it came from, which works because every line after
    // the heading gives one object, in order. Counting starts at 1 to pass over the heading. For a
    // type that occurs more than once, the last line stays.
    for (std::size_t n = 1; const KLinLogObjectHeader& object : LogObjects(Run(mExample, {}, "all.rvf"))) {
        lineOfType[object.mObjectType] = lines.at(n++) + '\n';
    }
    std::string log;
    for (const auto& [type, line] : lineOfType) {
        log += line;
    }
    EXPECT_EQ(LogObjects(Run(log, {}, "new.rvf")).size(), 18U);
    const auto ini = mFolder.Write("old.ini", "[LIN]\nRVFLogging_Format_Before_6_1=1\n");
    // The same 18 lines give eight more objects when the INI file asks for the older format.
    EXPECT_EQ(LogObjects(Run(log, {"--ini", ini.ToStdString()}, "old.rvf")).size(), 26U);
}

TEST_F(Convert, ABinaryLogIsNamedOnceAndNotRead) {
    Run(mExample, {}, "door.rvf");
    const std::string binary = mFolder.File("door.rvf").ToStdString();
    const std::string complaint = ": this is a binary log; only text logs can be read\n";
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"stats", binary, "--all"},
                                               {"trace", binary},
                                               {"convert", binary, "-o", mFolder.File("x.log").ToStdString()}}) {
        SCOPED_TRACE(arguments.front());
        EXPECT_THAT(RunLinhost(arguments), testing::FieldsAre(1, "", binary + complaint));
    }
    // Standard input has no file name to show, so the message uses a substitute for it.
    EXPECT_THAT(RunLinhost({"stats", "-"}, Contents(mFolder.File("door.rvf"))),
                testing::FieldsAre(1, "", "<stdin>" + complaint));
    // The refused conversion has not created x.log.
    EXPECT_THAT(mFolder.List(), ElementsAre("door.rvf"));
}

TEST_F(Convert, ReplayCompletesAnUnknownModelOnAnyChannelAndKeepsEveryChecksum) {
    // Builds a frame line with identifier 2b and no data bytes, so the checksum depends on the
    // model alone: classic gives ff, and enhanced gives d4, the complement of the protected
    // identifier 2b.
    const auto frame = [](const std::string& channel, const std::string& checksum, const std::string& model) {
        return "   0.000000000 " + channel +
               " 2b              Rx     0                          checksum = " + checksum +
               "   header time =   0, full time =   0  SOF = 0.000000000  BR = 0      break = 0      0     "
               "   EOH = 0.000000000  sim = 0    EOF = 0.000000000  RBR = 0      HBR = 0.000000  HSO = 0       "
               "  RSO = 0         CSM = " +
               model + '\n';
    };
    // On L7 the d4 settles the model as enhanced, and the later ff keeps both that model and its
    // own checksum, though the two don't match. L8 has seen no frame before, so its ff is taken as
    // classic.
    EXPECT_EQ(Run(frame("L7", "d4", "unknown") + frame("L7", "ff", "unknown") + frame("L8", "ff", "unknown")),
              "# numbers: hex\n" + frame("L7", "d4", "enhanced") + frame("L7", "ff", "enhanced") +
                  frame("L8", "ff", "classic"));
    // A frame whose model is given as error stays as it is and settles nothing for the next one.
    EXPECT_THAT(Run(frame("Li", "ff", "error") + frame("Li", "d4", "unknown")),
                EndsWith(frame("Li", "ff", "error") + frame("Li", "d4", "enhanced")));
}

TEST_F(Convert, BadLinesAreReportedAndSkipped) {
    const std::string good = "   0.000000000 Li              Baudrate    19200\n";
    // The length is given because the text begins with a NUL, at which a plain C string would end.
    const std::string junk("\0\xFF\x80 junk\n", 9);
    const std::string huge = "0 Li Baudrate 1" + std::string(300'000, ' ') + '\n';
    EXPECT_EQ(Run(junk + good + huge + "\n" + good + good.substr(0, good.size() - 3), {}, "-"),
              "# numbers: hex\n" + good + good);
    EXPECT_EQ(mResult.mStatus, 1);
    EXPECT_THAT(Lines(mResult.mErrors),
                ElementsAre(StartsWith("<stdin>:1: "), "<stdin>:3: the line is longer than 4096 characters",
                            "<stdin>:6: the file ends within the line"));

    std::string log;
    for (int n = 0; n < 5000; ++n) {
        log += good + junk;
    }
    // The heading and 5000 good lines.
    EXPECT_EQ(Lines(Run(log, {}, "-")).size(), 5001U);
    const std::vector<std::string> reports = Lines(mResult.mErrors);
    ASSERT_EQ(reports.size(), 21U);
    EXPECT_THAT(reports[19], StartsWith("<stdin>:40: "));
    EXPECT_THAT(reports[20], HasSubstr("5000 lines"));
}

// The line end is no part of the line's length, and a comment has the same limit as an event.
TEST_F(Convert, ALineOf4096CharactersIsReadWithEitherLineEnd) {
    const std::string event = "   0.000000000 Li              Baudrate    19200";
    // The text must not be longer than the length, as the difference is unsigned.
    const auto padded = [](const std::string& text, char padding, std::size_t length, std::string_view end) {
        return text + std::string(length - text.size(), padding) + std::string(end);
    };
    const std::string log = padded(event, ' ', 4096, "\n") + padded(event, ' ', 4096, "\r\n") +
                            padded(event, ' ', 4097, "\n") + padded(event, ' ', 4097, "\r\n") +
                            padded("#", 'c', 4096, "\n") + padded("#", 'c', 4097, "\n") +
                            padded("#", 'c', 4097, "\r\n");
    EXPECT_EQ(Run(log, {}, "-"), "# numbers: hex\n" + event + '\n' + event + '\n');
    EXPECT_EQ(mResult.mStatus, 1);
    EXPECT_THAT(Lines(mResult.mErrors), ElementsAre("<stdin>:3: the line is longer than 4096 characters",
                                                    "<stdin>:4: the line is longer than 4096 characters",
                                                    "<stdin>:6: the line is longer than 4096 characters",
                                                    "<stdin>:7: the line is longer than 4096 characters"));
}

// A file whose lines end in CR alone is a single line; that it begins with a comment doesn't make it one.
TEST_F(Convert, EveryCommandRefusesACRWithoutLF) {
    const std::string complaint = "the line holds a CR without an LF after it; lines end in LF or CR LF";
    const std::string oldLineEnds = boost::replace_all_copy(mExample, "\n", "\r");
    mFolder.Write("out.log", "earlier");
    EXPECT_EQ(Run(oldLineEnds), "earlier");
    EXPECT_EQ(mResult.mStatus, 1);
    EXPECT_THAT(Lines(mResult.mErrors),
                ElementsAre("<stdin>:1: " + complaint, EndsWith("out.log: nothing was written, as the log has lines "
                                                                "that could not be read")));
    for (const char* pCommand : {"stats", "trace"}) {
        SCOPED_TRACE(pCommand);
        const KProcessResult result = RunLinhost({pCommand, "-"}, oldLineEnds);
        EXPECT_EQ(result.mStatus, 1);
        // The refused line is all there is to say: the log is not called empty.
        EXPECT_THAT(Lines(result.mErrors), ElementsAre("<stdin>:1: " + complaint));
    }

    // Within a line, and before a CR LF, it is just as wrong.
    const std::string good = "   0.000000000 Li              Baudrate    19200\n";
    EXPECT_EQ(Run(good + "   0.1 Li Baudrate\r19200\n" + "# a comment\r\r\n" + good, {}, "-"),
              "# numbers: hex\n" + good + good);
    EXPECT_THAT(Lines(mResult.mErrors), ElementsAre("<stdin>:2: " + complaint, "<stdin>:3: " + complaint));
}

TEST_F(Convert, ALogWithABadLineLeavesTheEarlierFileAsItWas) {
    // Eleven bytes with a CR LF, a NUL and a byte that isn't text, so that any rewriting of the
    // file would show.
    const std::string earlier("earlier\r\n\0\xFF", 11);
    // The junk comes right after the lines of mEvents. The good events that follow it don't save
    // the output.
    const std::string badLine = fmt::format("<stdin>:{}: ", Lines(mEvents).size() + 1);
    for (const char* pName : {"out.log", "out.rvf"}) {
        SCOPED_TRACE(pName);
        mFolder.Write(pName, earlier);
        EXPECT_EQ(Run(mEvents + "junk\n" + mEvents, {}, pName), earlier);
        EXPECT_EQ(mResult.mStatus, 1);
        EXPECT_EQ(mResult.mOutput, "");
        EXPECT_THAT(Lines(mResult.mErrors),
                    ElementsAre(StartsWith(badLine), mFolder.File(pName).ToStdString() +
                                                         ": nothing was written, as the log has lines that could not "
                                                         "be read"));
    }
    // On standard output the heading appears even if no line could be read.
    Run("junk\n", {}, "-");
    EXPECT_EQ(mResult.mStatus, 1);
    EXPECT_EQ(mResult.mOutput, "# numbers: hex\n");
    // No temporary file may be left behind either.
    EXPECT_THAT(mFolder.List(), ElementsAre("out.log", "out.rvf"));
}

TEST_F(Convert, AFailureLeavesTheOutputAsItWas) {
    const std::string log = mFolder.Write("in.log", mExample).ToStdString();
    const std::string old = mFolder.Write("old.log", "old").ToStdString();
    const std::string link = mFolder.File("link.log").ToStdString();
    std::filesystem::create_symlink(log, link);
    const auto expectFailure = [](const KProcessResult& result, const std::string& file, const std::string& reason) {
        EXPECT_EQ(result.mStatus, 1);
        EXPECT_THAT(result.mErrors, AllOf(StartsWith(file + ": "), EndsWith(reason + '\n')));
    };

    // The link leads to the input, so writing through it would destroy the log being read.
    // Comparing the names alone would not notice that.
    expectFailure(RunLinhost({"convert", log, "-o", link}), link,
                  "the output may not be one of the inputs (" + log + ")");
    expectFailure(RunLinhost({"convert", log + "x", "-o", old}), log + "x", "No such file or directory");
    expectFailure(RunLinhost({"convert", "/", "-o", old}), "/", "Is a directory");
    // The shell limits the size of files and then becomes the launcher. Ignoring XFSZ, which lasts
    // through exec, makes the write fail with an error instead of a signal that ends the process.
    // The second "sh" only fills $0, so that "$@" begins with the launcher's path.
    expectFailure(RunProcess({"sh", "-c", R"(trap '' XFSZ; ulimit -f 2; exec "$@")", "sh",
                              BuiltFile("bin/linhost").ToStdString(), "convert", log, "-o", old}),
                  old, "File too large");
    // A failure in the middle of writing must leave the old content whole, not cut short.
    EXPECT_EQ(Contents(mFolder.File("old.log")), "old");
    EXPECT_EQ(Contents(mFolder.File("in.log")), mExample);
    EXPECT_THAT(mFolder.List(), ElementsAre("in.log", "link.log", "old.log"));
}

}  // namespace
