#include <gmock/gmock.h>

#include "support/Files.h"
#include "support/Process.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

std::string Example(std::string_view name) {
    return SourceFile("examples/" + std::string(name)).ToStdString();
}

// Whatever a command writes to standard output, a failing one ends it with status 1 and the reason, and never with an
// abort. The long log makes the trace write while the log still plays.
TEST(FailingOutput, EndsEveryCommandWithTheReason) {
    const KTempFolder folder;
    const std::string log = folder.File("door.log").ToStdString();
    ASSERT_EQ(RunLinhost({"simulate", "--ldf", Example("door.ldf"), "--seconds", "5", "-o", log}).mStatus, 0);
    const std::string ldf = Example("door.ldf");
    const std::vector<std::vector<std::string>> commands{
        {"simulate", "--ldf", ldf, "--seconds", "1", "-o", "-"},
        {"convert", log, "-o", "-"},
        {"trace", log, "--ldf", ldf},
        {"trace", log, "--ldf", ldf, "--csv", "--expand"},
        {"stats", log, "--ldf", ldf},
        {"generate", "--ldf", ldf, "--node", "Window", "-o", folder.File("window.xml").ToStdString()},
        {"help"},
        {"help", "help"},
        {"trace", "--help"},
        {"--version"},
    };
    for (const auto& [output, reason] : {std::pair{KFailingStream::kFullOutput, "No space left on device"},
                                         std::pair{KFailingStream::kClosedOutput, "Bad file descriptor"}}) {
        for (const std::vector<std::string>& command : commands) {
            SCOPED_TRACE(command.front() + (command.size() > 1 ? " " + command[1] : "") + ", " + reason);
            const KProcessResult result = RunLinhostWithFailingStream(output, command);
            EXPECT_EQ(result.mStatus, 1);
            EXPECT_THAT(result.mErrors, EndsWith(std::string("standard output: ") + reason + "\n"));
            EXPECT_THAT(result.mErrors, Not(HasSubstr("terminate")));
        }
    }
}

// A file that the launcher opens never takes the place of a closed stream: the messages or results meant for it would
// land in the file. The module is written while the warnings of its incomplete services file are told.
TEST(FailingOutput, AClosedStreamTakesNoTextOfAFile) {
    const KTempFolder folder;
    const std::string services = folder.Write("own.ini", "[General]\nNeutral_MasterRequest_NAD=201\n").ToStdString();
    const std::string module = folder.File("window.xml").ToStdString();
    for (const KFailingStream stream : {KFailingStream::kClosedOutput, KFailingStream::kClosedErrors}) {
        SCOPED_TRACE(static_cast<int>(stream));
        RunLinhostWithFailingStream(stream, {"generate", "--ldf", Example("door.ldf"), "--node", "Window", "--services",
                                             services, "-o", module});
        EXPECT_EQ(RunProcess({"xmllint", "--noout", module}).mStatus, 0);
        EXPECT_TRUE(Contents(NPathUtils::KPath(module)).starts_with("<?xml"));
    }
}

}  // namespace
