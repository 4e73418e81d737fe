/*
 * Checks the data gathered for a channel before a measurement starts: protocol, baud rate, defined
 * frame ids, checksum models, event-triggered frames and timing words. The fixture loads a
 * database or sets up the chip, asks for the data through a helper, and compares the result and
 * the warnings of that call. Further tests cover the shared baud rate list and the timing
 * defaults, which are applied to a data object directly.
 */
#include <cstddef>
#include <vector>

#include "lin/channel/ChannelFixture.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinChannelStartupData.h"

namespace {

using enum TarnLib::LINBaseProtocolVersion;
using enum KLinProtocolType;
using enum KLinChecksumModel;
using testing::ElementsAre;
using KEventTriggered = KLinChannelStartupData::KEventTriggeredFrame;

// Bits 60 and 61, for the diagnostic ids 0x3C and 0x3D, which are defined in each network here
// without being listed in its table row.
constexpr std::uint64_t kDiagnosticIds = 0x3000'0000'0000'0000;

class StartupData : public KChannelFixture {
protected:
    // Clears the warnings before each query, so mWarnings describes the latest call only. The
    // check cannot be an ASSERT, because that returns without a value.
    KLinChannelStartupData Of(KChannel channel, bool storeBaudrate = false) {
        KLinChannelStartupData data;
        mWarnings = {};
        EXPECT_TRUE(GetLinChannelStartupData(channel, data, &mWarnings, storeBaudrate));
        return data;
    }

    KLinChannelStartupWarnInfo mWarnings;
};

TEST_F(StartupData, DescribeEachExampleNetwork) {
    struct KCase {
        std::string mName;
        TarnLib::LINBaseProtocolVersion mVersion;
        KLinProtocolType mType;
        std::uint32_t mBaudrate;
        // One bit for each frame id, without the diagnostic ones. In the climate row 0x7E0 has
        // bits 5 to 10 set, so ids 0x05 to 0x0A are defined.
        std::uint64_t mIds;
        std::uint8_t mSampleId;
        std::pair<int, KLinChecksumModel> mSample;
        std::vector<KEventTriggered> mEventTriggered;
    };
    // The second number of an event-triggered frame is again a bit set of ids: 0x300 stands for
    // 0x08 and 0x09. The battery row samples 0x3C to show that a diagnostic frame keeps the
    // classic checksum even under version 2.3.
    const KCase cases[] = {
        {"wiper", k1_3, kStandard, 9600, 0x8'0004'0002, 0x23, {4, kClassic}, {}},
        {"climate", k2_0, kStandard, 19200, 0x7E0, 0x0A, {2, kEnhanced}, {{0x0A, 0x300}}},
        {"door", k2_1, kStandard, 19200, 0x1'001F'0007'0000, 0x22, {5, kEnhanced}, {{0x30, 0x18'0000'0000}}},
        {"battery", k2_3, kStandard, 19200, 0x1F0'0000, 0x3C, {8, kClassic}, {{0x18, 0x80'0000}}},
        {"seat", k2_0, kJ2602, 10417, 0x300, 0x09, {2, kEnhanced}, {}},
    };
    KChannel channel = 0;
    for (const KCase& expected : cases) {
        SCOPED_TRACE(expected.mName);
        LoadExample(expected.mName + ".ldf", ++channel);
        const auto data = Of(channel);
        EXPECT_EQ(std::tie(data.mNetworkName, data.mProtocolVersion, data.mProtocolType, data.mBaudrate),
                  std::tie(expected.mName, expected.mVersion, expected.mType, expected.mBaudrate));
        EXPECT_FALSE(data.mIsChipConfigured);
        EXPECT_EQ(data.mDefinedIds, expected.mIds | kDiagnosticIds);
        const auto& frame = data.mFrames[expected.mSampleId];
        EXPECT_EQ(std::pair(frame.mLength, frame.mChecksumModel), expected.mSample);
        EXPECT_EQ(data.mEventTriggeredFrames, expected.mEventTriggered);
        // The standard protocol sets this word from 2.0 on; for 1.3 it keeps its initial zero.
        EXPECT_EQ(data.mTimingWords[2], expected.mVersion == k1_3 ? 0U : 100U);
    }
}

TEST_F(StartupData, ComeFromTheChipWhereItRules) {
    LoadExample("door.ldf", 2);
    // The fraction is cut off, not rounded: 4800.9 becomes 4800.
    mChip.SetSettings(1, {.mProtocolVersion = k1_2, .mBaudrate = 4800.9F, .mIsMasterMode = true});
    mChip.SetSettings(2, {.mHandlesChannel = true, .mProtocolType = kOem, .mBaudrate = 2400, .mChipFlag = true});
    const auto summary = [this](KChannel channel) {
        const auto data = Of(channel);
        return std::tuple(data.mIsChipConfigured, data.mBaudrate, data.mIsMasterMode, data.mChipFlag,
                          data.mNetworkName);
    };
    EXPECT_EQ(summary(1), std::tuple(true, 4800U, true, false, ""));
    EXPECT_EQ(Of(1).mProtocolVersion, k1_2);
    // The chip decides the rate although a database is loaded, but the network's name still comes
    // from the database.
    EXPECT_EQ(summary(2), std::tuple(true, 2400U, false, true, "door"));

    // Channel 1 has no database to fall back on, so it stays marked as configured by the chip,
    // with a rate of 0. Channel 2 returns to its database's 19200.
    mChip.SetAvailable(false);
    EXPECT_EQ(summary(1), std::tuple(true, 0U, false, false, ""));
    EXPECT_EQ(summary(2), std::tuple(false, 19200U, false, false, "door"));
}

TEST_F(StartupData, KeepEachChannelsProtocolAndLeaveTheSharedNetworkAsItWas) {
    const auto& bus = LoadShared("door.ldf");
    // The network has no state of its own beyond what the file gave it, so its own bytes show any write.
    const auto bytes = [&bus] {
        const auto* pFirst = reinterpret_cast<const std::byte*>(&bus);
        return std::vector(pFirst, pFirst + sizeof(bus));
    };
    // Has to be taken before the first query, or a write during that query would go unnoticed.
    const auto before = bytes();
    SetChannelCount(2);
    // Gives one of the two channels on the same network a different protocol, which tempts the
    // code to write the channel's protocol into the shared object.
    mChip.SetSettings(2, {.mHandlesChannel = true, .mProtocolType = kOem});

    const auto standard = Of(1);
    const auto oem = Of(2);
    EXPECT_EQ(std::tie(standard.mNetworkName, oem.mNetworkName), std::tie(bus.GetName(), bus.GetName()));
    EXPECT_TRUE(standard.mFollowsStandardProtocol);
    EXPECT_FALSE(oem.mFollowsStandardProtocol);
    EXPECT_EQ(bytes(), before);
}

TEST_F(StartupData, EnterTheRateWhereTheListHasRoom) {
    LoadExample("seat.ldf", 1);
    LoadShared("wiper.ldf");
    // The list is still empty, so there is no slot for the rate, and the call must not make one.
    Of(2, true);
    EXPECT_THAT(gLinBaudrateList(), testing::IsEmpty());

    gLinBaudrateList().resize(3);
    Of(2, false);
    // With three slots, channel 1 writes to index 1 and channel 2 to index 2. Channel 3 is past
    // the last index and ends up at 0.
    Of(1, true);
    EXPECT_THAT(gLinBaudrateList(), ElementsAre(0, 10417, 0));
    Of(3, true);
    EXPECT_THAT(gLinBaudrateList(), ElementsAre(9600, 10417, 0));
    Of(2, true);
    EXPECT_THAT(gLinBaudrateList(), ElementsAre(9600, 10417, 9600));
}

TEST_F(StartupData, PointOutDoubtfulFrames) {
    // Begins with the quote that closes the version text put in front of it. Short has two bytes
    // although its id 0x25 lies in the range 0x20 to 0x2F, which early LIN versions tie to four;
    // Shared is also listed as dynamic, and Beyond has an id that does not fit into six bits.
    const std::string rest = R"("; LIN_language_version = "1.3"; LIN_speed = 19.2 kbps;
        Nodes { Master: M, 5 ms, 0.1 ms; Slaves: S; }
        Signals { V: 8, 0, S, M; }
        Dynamic_frames { 0x05; }
        Frames { Short: 0x25, S, 2 { V, 0; } Shared: 0x05, S, 2 { V, 0; } Beyond: 0x41, S, 2 { V, 0; } })";
    for (const auto& [pVersion, isMismatch] : {std::pair{"1.0", true}, {"1.1", true}, {"1.2", false}}) {
        LoadText(std::string("LIN_description_file; LIN_protocol_version = \"") + pVersion + rest);
        // Bits 37 and 5 stand for 0x25 and 0x05; 0x41 has no bit and only raises a warning.
        EXPECT_EQ(Of(1).mDefinedIds, 0x20'0000'0020 | kDiagnosticIds);
        EXPECT_EQ(mWarnings.mHasLengthMismatch, isMismatch) << pVersion;
    }
    EXPECT_TRUE(mWarnings.mHasIdAbove63);
    EXPECT_THAT(mWarnings.mFramesToReport, ElementsAre(KLinChannelStartupWarnInfo::KFrame{0x05, "Shared"}));

    KLinChannelStartupData data;
    // The warnings are optional, and leaving them out must not change the data.
    GetLinChannelStartupData(1, data, nullptr, false);
    EXPECT_EQ(data.mDefinedIds, Of(1).mDefinedIds);
    // 0x3B is the highest id taken as event-triggered; the diagnostic 0x3C right after it is
    // ignored.
    AddEventTriggeredFrame(data, 0x3B, 1);
    AddEventTriggeredFrame(data, 0x3C, 1);
    EXPECT_THAT(data.mEventTriggeredFrames, ElementsAre(KEventTriggered{0x3B, 1}));
}

TEST(TimingDefaults, LeaveTheWordsAloneThatTheProtocolDoesNotPrescribe) {
    const std::tuple<KLinProtocolType, TarnLib::LINBaseProtocolVersion, KLinChannelStartupData::KTimingWords> cases[] =
        {
            {kStandard, k1_3, {7, 7, 7, 7, 7, 7}}, {kStandard, k2_0, {7, 7, 100, 1, 7, 7}},
            {kOem, k1_3, {13, 4, 35, 1, 7, 7}},    {kJ2602, k1_0, {7, 7, 100, 1, 7, 7}},
            {kVariant3, k2_2, {7, 7, 7, 7, 7, 7}}, {kVariant4, k2_0, {13, 3, 3, 1, 9000, 31000}},
        };
    for (const auto& [type, version, words] : cases) {
        KLinChannelStartupData data;
        data.mProtocolType = type;
        data.mProtocolVersion = version;
        // 7 marks the words: those still at 7 afterwards were not touched. Standard 1.3 and
        // kVariant3 change nothing, standard 2.0 sets words 2 and 3, and kVariant4 sets all six.
        // For kOem and kJ2602 the words are set even with a version below 2.0.
        data.mTimingWords.fill(7);
        SetProtocolTimingDefaults(data);
        EXPECT_EQ(data.mTimingWords, words);
    }
}

}  // namespace
