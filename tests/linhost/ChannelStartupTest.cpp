/*
 * Checks what PrepareLinChannels takes from the attached networks into the baud-rate list and the
 * event-triggered frame manager, and that a call after the configuration is closed clears both.
 */
#include "host/setup/Networks.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinEventTriggeredFrameManager.h"
#include "linhost/ChannelStartup.h"
#include "support/NetworkFixture.h"

namespace {

using ChannelStartup = KNetworkFixture;

TEST_F(ChannelStartup, EntersWhatTheDatabasesSayAndForgetsTheRest) {
    const auto& frames = KLinEventTriggeredFrameManager::Instance();
    LoadExample("seat.ldf", 2);
    LoadExample("door.ldf", 64);
    EXPECT_EQ(PrepareLinChannels().at(64).mNetworkName, "door");
    // The list is indexed by channel: 64 as the highest makes 65 entries, with 0 among them.
    EXPECT_EQ(gLinBaudrateList().size(), 65U);
    EXPECT_EQ(gLinBaudrateList().at(64), 19200U);
    EXPECT_EQ(gLinBaudrateList().at(2), 10417U);
    EXPECT_EQ(GetLinBaudrateManager().GetBaudrate(2), 10417U);
    EXPECT_TRUE(frames.IsEventTriggeredFrame(64, 0x30));
    EXPECT_FALSE(frames.IsEventTriggeredFrame(2, 0x30));
    EXPECT_THAT(mOutput.Lines(), testing::IsEmpty());

    CloseConfiguration();
    EXPECT_THAT(PrepareLinChannels(), testing::IsEmpty());
    // Each also holds for an empty list, so this leaves the length open.
    EXPECT_THAT(gLinBaudrateList(), testing::Each(0U));
    EXPECT_FALSE(frames.IsEventTriggeredFrame(64, 0x30));
}

TEST_F(ChannelStartup, WarnsOfALengthThatTheOldestVersionsForbid) {
    std::string ldf = MinimalLdf();
    // Only the first 2.1 in the text is replaced; without one, find would give npos and replace
    // would throw.
    LoadText(ldf.replace(ldf.find("2.1"), 3, "1.1"));
    PrepareLinChannels();
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning),
                testing::ElementsAre(testing::StartsWith("LIN 1: Net has a frame")));
}

}  // namespace
