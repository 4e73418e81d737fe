#include <gmock/gmock.h>

#include "support/Files.h"
#include "support/Process.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Usage, VersionGoesToStandardOutput) {
    const KProcessResult result = RunLinhost({"--version"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_THAT(result.mOutput, testing::StartsWith("linhost "));
}

TEST(Usage, AnUnknownCommandIsNamedAndTheCommandsAreListed) {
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
        EXPECT_THAT(result.mErrors,
                    AllOf(StartsWith(beginning + " The commands are:\n  simulate  Run a schedule table"),
                          HasSubstr("\n  tester    Set up"), HasSubstr("--help")));
    }
}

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
        EXPECT_THAT(expected, testing::FieldsAre(0, HasSubstr("Usage: linhost"), ""));
    }
    EXPECT_THAT(RunLinhost({"help", "stats"}).mOutput,
                AllOf(StartsWith("Show the bus load"), HasSubstr("\nUsage: linhost stats [OPTIONS] LOG\n")));
}

// The parser would name the option together with the words after it, or complain first of what is then missing.
TEST(Usage, AMisspeltOptionIsNamedAlone) {
    const std::string log = SourceFile("examples/door.log").ToStdString();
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
        EXPECT_EQ(result.mErrors, complaint + '\n');
    }
    // Other mistakes keep the parser's own words.
    EXPECT_THAT(RunLinhost({"stats", log, "more"}), testing::FieldsAre(2, "", HasSubstr("not expected: more\n")));
    EXPECT_THAT(RunLinhost({"simulate", "--seconds", "-5", "-o", "-"}).mErrors, HasSubstr("--ldf"));
}

}  // namespace
