#include <gmock/gmock.h>

#include "support/Process.h"

namespace {

TEST(Usage, VersionGoesToStandardOutput) {
    const KProcessResult result = RunLinhost({"--version"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_THAT(result.mOutput, testing::StartsWith("linhost "));
}

TEST(Usage, MistakesGiveStatusTwo) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"dance"}, {"--loud"}}) {
        const KProcessResult result = RunLinhost(arguments);
        EXPECT_EQ(result.mStatus, 2);
        EXPECT_EQ(result.mOutput, "");
        EXPECT_THAT(result.mErrors, testing::HasSubstr("--help"));
    }
}

}  // namespace
