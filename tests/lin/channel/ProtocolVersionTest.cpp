/*
 * Checks which source decides a channel's protocol version and type. A chip that handles the
 * channel comes first, then the channel's own database, then a shared database, then the chip's
 * plain settings, and at last version 2.2 with the standard type. The tests load and unload
 * databases and change the chip between queries, so each expectation depends on the steps before
 * it.
 */
#include "host/base/LINCallbacks.h"
#include "host/setup/LinChannelInterfaces.h"
#include "lin/channel/ChannelFixture.h"

namespace {

using enum TarnLib::LINBaseProtocolVersion;
using enum KLinProtocolType;
using KProtocol = std::pair<TarnLib::LINBaseProtocolVersion, KLinProtocolType>;

class ProtocolVersion : public KChannelFixture {
protected:
    KProtocol Of(KChannel channel) const {
        return {mManager.GetProtocolVersion(channel), mManager.GetProtocolType(channel)};
    }

    // Belongs to the host that the base fixture has set up by the time this member is initialized,
    // and must not be used once that host is gone.
    const ILinProtocolVersionManager& mManager = *TQModules::GetLINCallbacks()->GetProtocolVersionManager();
};

TEST_F(ProtocolVersion, FollowsEachChannelsDatabase) {
    const std::pair<std::string_view, KProtocol> cases[] = {
        {"1.3", {k1_3, kStandard}},      {"2.1", {k2_1, kStandard}},    {"ISO17987:2015", {k2_3, kStandard}},
        {"J2602_1_1.0", {k2_0, kJ2602}}, {"OEM variant", {k2_0, kOem}},
    };
    for (const KChannel channel : {8, 40, 64}) {
        for (const auto& [text, protocol] : cases) {
            LoadWithProtocol(text, channel);
            EXPECT_EQ(Of(channel), protocol) << text;
        }
    }
    // Even with 100 channels and chip settings for 65, channels outside 1 to 64 get the last
    // fallback.
    SetChannelCount(100);
    mChip.SetSettings(65, {.mProtocolVersion = k1_0, .mProtocolType = kVariant3});
    EXPECT_EQ(Of(0), KProtocol(k2_2, kStandard));
    EXPECT_EQ(Of(65), KProtocol(k2_2, kStandard));
}

TEST_F(ProtocolVersion, FallsBackToTheLastSharedDatabaseAndThenToTheChip) {
    mChip.SetSettings(1, {.mProtocolVersion = k1_1, .mProtocolType = kVariant3});
    const auto& own = LoadExample("door.ldf", 1);
    const auto& earlier = LoadShared("wiper.ldf", {KBusType::kLin, 0b0'0110});
    // With three channels wiper.ldf still answers for channel 2, although this one was loaded
    // later; a fourth channel brings this one in.
    const auto& later = LoadShared("seat.ldf", {KBusType::kLin, 0b1'1000});
    SetChannelCount(3);
    EXPECT_EQ(Of(1), KProtocol(k2_1, kStandard));
    EXPECT_EQ(Of(2), KProtocol(k1_3, kStandard));
    EXPECT_EQ(Of(4), KProtocol(k2_2, kStandard)) << "not configured";

    SetChannelCount(4);
    EXPECT_EQ(Of(2), KProtocol(k2_0, kJ2602));

    // Each unload uncovers the next source for channel 1: first seat.ldf as the last shared
    // database, then the chip's 1.1.
    gDBLibManager->Unload(own);
    EXPECT_EQ(Of(1), KProtocol(k2_0, kJ2602));
    gDBLibManager->Unload(later);
    gDBLibManager->Unload(earlier);
    EXPECT_EQ(Of(1), KProtocol(k1_1, kVariant3));

    mChip.SetAvailable(false);
    SetChannelCount(4);
    EXPECT_EQ(Of(1), KProtocol(k2_2, kStandard));
}

TEST_F(ProtocolVersion, IsTheChipsWhereTheChipHandlesTheChannel) {
    LoadExample("seat.ldf", 1);
    mChip.SetSettings(1, {.mHandlesChannel = true, .mProtocolVersion = k1_2});
    EXPECT_EQ(Of(1), KProtocol(k1_2, kStandard));
    // Without the handling flag the chip's 1.2 loses to the database again.
    mChip.SetSettings(1, {.mProtocolVersion = k1_2});
    EXPECT_EQ(Of(1), KProtocol(k2_0, kJ2602));

    // The manager has gone with the host and must not be told any more.
    mApplication.reset();
    // Both calls change what the manager used to follow, so they test that nothing reaches it
    // after the reset.
    mChip.SetSettings(1, {});
    gDBLibManager->UnloadAll();
}

}  // namespace
