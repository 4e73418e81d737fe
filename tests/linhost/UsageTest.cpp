/*
 * Runs the launcher as a separate process and compares its exit status, standard output and
 * standard error with what a command line should give. Most tests loop over a table that pairs
 * arguments with the expected text, and the trace names the row that failed. Help and version end
 * with status 0 on standard output. A mistake in the arguments ends with status 2, leaves standard
 * output empty and puts its message on standard error, so that a script reading the output never
 * takes a complaint for data.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Files.h"
#include "support/Process.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Just the name and the space after it are compared, so a new version number needs no change here.
TEST(Usage, VersionGoesToStandardOutput) {
    const KProcessResult result = RunLinhost({"--version"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_THAT(result.mOutput, testing::StartsWith("linhost "));
}

TEST(Usage, AnUnknownCommandIsNamedAndTheCommandsAreListed) {
    // The type is written out because nested braces alone give the loop nothing to deduce the
    // pairs from. The last row has no arguments at all: it gets another first sentence but the
    // same list of commands.
    for (const auto& [arguments, beginning] : std::initializer_list<std::pair<std::vector<std::string>, std::string>>{
             {{"nonsense"}, "nonsense: no such command."},
             {{"help", "nonsense"}, "nonsense: no such command."},
             {{"nonsense", "--all"}, "nonsense: no such command."},
             {{}, "A command is required."},
         }) {
        SCOPED_TRACE(beginning);
        const KProcessResult result = RunLinhost(arguments);
        EXPECT_EQ(result.mStatus, 2);
        EXPECT_EQ(result.mOutput, "");
        // The list must follow the complaint directly and begin with simulate. For the rest, one
        // further command and the pointer to --help stand in, so commands can be added between
        // them without touching this test.
        EXPECT_THAT(result.mErrors,
                    AllOf(StartsWith(beginning + " The commands are:\n  simulate  Run a schedule table"),
                          HasSubstr("\n  tester    Set up"), HasSubstr("--help")));
    }
}

// Both spellings are run and their outputs compared with each other, so the help text itself can
// change freely.
TEST(Usage, HelpIsTheHelpOption) {
    for (const auto& [help, option] :
         std::initializer_list<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"help"}, {"--help"}},
             {{"help", "--help"}, {"--help"}},
             {{"help", "stats"}, {"stats", "--help"}},
             {{"help", "generate"}, {"generate", "--help"}},
         }) {
        SCOPED_TRACE(option.front());
        const KProcessResult expected = RunLinhost(option);
        EXPECT_THAT(RunLinhost(help), testing::FieldsAre(0, expected.mOutput, ""));
        // Without this check, two spellings that failed in the same way, or printed nothing, would
        // still count as equal.
        EXPECT_THAT(expected, testing::FieldsAre(0, HasSubstr("Usage: linhost"), ""));
    }
    EXPECT_THAT(RunLinhost({"help", "stats"}).mOutput,
                AllOf(StartsWith("Show the bus load"), HasSubstr("\nUsage: linhost stats [OPTIONS] LOG\n")));
    // The help of the help is its own, and no command's.
    EXPECT_THAT(RunLinhost({"help", "help"}),
                testing::FieldsAre(0,
                                   AllOf(StartsWith("Show the options of a command"),
                                         testing::EndsWith("\nUsage: linhost help [COMMAND]\n")),
                                   ""));
}

// The parser would name the option together with the words after it, or complain first of what is then missing.
TEST(Usage, AMisspeltOptionIsNamedAlone) {
    // The log exists, so that a missing file can't be what is complained of.
    const std::string log = SourceFile("examples/door.log").ToStdString();
    // The rows put the bad option before and after the file, give it a value with = and without,
    // and combine it with other gaps: the simulate row has no --ldf either, yet hears only of
    // --secnds. For --al=1 the value is left out of the complaint. An option before the command is
    // answered with the launcher's own help, not that of stats.
    for (const auto& [arguments, complaint] : std::initializer_list<std::pair<std::vector<std::string>, std::string>>{
             {{"stats", "--al", log}, "--al: no such option; linhost stats --help lists them"},
             {{"stats", log, "--al=1", "--csv"}, "--al: no such option; linhost stats --help lists them"},
             {{"trace", "--colums", "time", log}, "--colums: no such option; linhost trace --help lists them"},
             {{"trace", log, "-x"}, "-x: no such option; linhost trace --help lists them"},
             {{"simulate", "--secnds", "3", "-o", "-"}, "--secnds: no such option; linhost simulate --help lists them"},
             {{"--loud", "stats", log}, "--loud: no such option; linhost --help lists them"},
         }) {
        SCOPED_TRACE(complaint);
        const KProcessResult result = RunLinhost(arguments);
        EXPECT_EQ(result.mStatus, 2);
        EXPECT_EQ(result.mOutput, "");
        // The whole text is compared, so a second line of complaint would fail as well.
        EXPECT_EQ(result.mErrors, complaint + '\n');
    }
}

// Every mistake that the parser finds is told in one line, as the launcher tells its own: what is wrong, and where to
// look. None is left in the parser's words, which point to a help option without naming the command.
TEST(Usage, EveryMistakeOfTheCommandLineIsToldInTheLaunchersWords) {
    const std::string log = SourceFile("examples/door.log").ToStdString();
    const std::string ldf = SourceFile("examples/door.ldf").ToStdString();
    // The value is repeated as it was typed, which is why it is passed as text: 1e999 and 1,5 have
    // no number that could be printed back.
    const auto seconds = [](std::string_view value) {
        return fmt::format("--seconds: {} is not a number above 0 and at most 1000000000", value);
    };
    // The result begins with its own semicolon and is appended directly to the complaint. Rows
    // without it have a message that already says what to give.
    const auto help = [](std::string_view command) {
        return fmt::format("; linhost {} --help tells what it takes", command);
    };
    // Some rows have more than one mistake and so fix the order of the checks. With --seconds -5
    // and no --ldf the number is told first; with --seconds 1 the same command gets as far as the
    // missing network. Of two surplus arguments, the first alone is named.
    for (const auto& [arguments, complaint] : std::initializer_list<std::pair<std::vector<std::string>, std::string>>{
             {{"simulate", "--ldf", ldf, "--seconds", "abc", "-o", "-"}, seconds("abc")},
             {{"simulate", "--ldf", ldf, "--seconds", "1,5", "-o", "-"}, seconds("1,5")},
             {{"simulate", "--ldf", ldf, "--seconds", "1e999", "-o", "-"}, seconds("1e999")},
             {{"simulate", "--ldf", ldf, "--seconds", "0", "-o", "-"}, seconds("0")},
             // A negative number is a value, not an option.
             {{"simulate", "--seconds", "-5", "-o", "-"}, seconds("-5")},
             {{"simulate", "--ldf", ldf, "-o", "-", "--seconds"}, "--seconds: N is missing" + help("simulate")},
             {{"stats", log, "--ldf"}, "--ldf: [CHANNEL=]FILE is missing" + help("stats")},
             {{"simulate", "--ldf", ldf, "-o", "-"}, "simulate needs --seconds N" + help("simulate")},
             {{"convert", log}, "convert needs -o OUT" + help("convert")},
             {{"stats"}, "stats needs LOG" + help("stats")},
             {{"stats", log, "more", "most"}, "more: an argument too many" + help("stats")},
             {{"simulate", "--ldf", ldf, "--seconds", "1", "--seconds", "2", "-o", "-"},
              "--seconds: given more than once" + help("simulate")},
             {{"generate", "--ncf", "window.ncf"}, "--ncf: only with --node NAME" + help("generate")},
             {{"generate", "--ldf", ldf}, "generate needs either --ldf, --node and -o, or --config" + help("generate")},
             // An empty value is named as such, in a list too, and a file as much as a number.
             {{"simulate", "--ldf", ldf, "--seconds", "", "-o", "-"},
              "--seconds: the value is empty" + help("simulate")},
             {{"trace", log, "--columns", ""}, "--columns: the value is empty" + help("trace")},
             {{"trace", log, "--columns", ","}, "--columns: the value is empty" + help("trace")},
             {{"trace", log, "--hide=,,"}, "--hide: the value is empty" + help("trace")},
             {{"convert", log, "-o", ""}, "-o: the value is empty" + help("convert")},
             {{"trace", ""}, "LOG: the value is empty" + help("trace")},
             // Standard output has the summary.
             {{"generate", "--ldf", ldf, "--node", "Window", "-o", "-"},
              "-o -: the test module needs a file, as standard output takes the summary"},
             {{"simulate", "--seconds", "1", "-o", "-"}, "simulate needs a network: give --ldf FILE"},
             {{"master"}, "master needs a network: give --ldf FILE, or a --config FILE that has one"},
         }) {
        SCOPED_TRACE(complaint);
        // The fields are status, output and errors, in that order.
        EXPECT_THAT(RunLinhost(arguments), testing::FieldsAre(2, "", complaint + '\n'));
    }
}

}  // namespace
