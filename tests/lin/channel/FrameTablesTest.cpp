/*
 * Exercises two tables kept by channel and LIN id, one of checksum models and one of
 * event-triggered frames. Both are reached through a shared instance and stay filled until they
 * are reset, so what a test enters early still counts in its later steps.
 */
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/channel/LinEventTriggeredFrameManager.h"
#include "lin/record/StateRecords.h"
#include "support/ModuleFixture.h"

namespace {

using enum KLinChecksumModel;
using ChecksumModels = KModuleFixture;
using EventTriggeredFrames = KModuleFixture;

TEST_F(ChecksumModels, KeepTheFirstKnownModelUntilTheyAreReset) {
    auto& models = KLinChecksumModelManager::GetInstance();
    EXPECT_EQ(models.GetChecksumModel(64, 59), kUnknown);
    EXPECT_TRUE(models.SetChecksumModel(64, 59, kEnhanced));
    EXPECT_FALSE(models.SetChecksumModel(64, 59, kClassic));
    EXPECT_EQ(models.GetChecksumModel(64, 59), kEnhanced);
    EXPECT_EQ(models.GetChecksumModel(63, 59), kUnknown);

    // Each pair breaks one bound: channels 0 and 65 lie just outside 1 to 64, and 60 is one past
    // the highest id used with a model, 59.
    for (const auto& [channel, id] : {std::pair<KChannel, std::uint8_t>{0, 1}, {65, 1}, {1, 60}}) {
        EXPECT_FALSE(models.SetChecksumModel(channel, id, kClassic));
        EXPECT_EQ(models.GetChecksumModel(channel, id), kUnknown);
    }

    models.Reset();
    EXPECT_EQ(models.GetChecksumModel(64, 59), kUnknown);
}

TEST_F(ChecksumModels, GiveWayToTheHardwaresUpdates) {
    auto& models = KLinChecksumModelManager::GetInstance();
    KILinChecksumInfo info;
    info.mChannel = 2;
    info.mId = 6;
    info.mModel = kEnhanced;
    EXPECT_TRUE(models.SetChecksumModel(&info));
    EXPECT_EQ(models.GetChecksumModel(2, 6), kEnhanced);

    KILinCSModelUpdate update;
    update.mChannel = 2;
    // The lower six bits are the id and the upper two the model: 00 is classic, 01 enhanced, 11
    // unknown, and 10 comes out as -2. So 0x45 makes id 5 enhanced and 0xC5 makes it unknown
    // again, the last entry winning. An update also replaces a known model, as 0x06 does for id 6.
    update.mUpdates = {0x45, 0x05, 0xC5, 0x06, 0x8A, 0x7C, 0x47};
    update.mNumUpdates = 6;
    models.SetChecksumModel(&update);
    EXPECT_EQ(models.GetChecksumModel(2, 5), kUnknown);
    EXPECT_EQ(models.GetChecksumModel(2, 6), kClassic);
    EXPECT_EQ(static_cast<int>(models.GetChecksumModel(2, 10)), -2);
    EXPECT_EQ(models.GetChecksumModel(2, 7), kUnknown);
    EXPECT_EQ(models.GetChecksumModel(3, 0), kUnknown) << "identifier 60 must not spill into the next row";

    // The earlier count of 6 left out the seventh entry, 0x47. With a count far beyond the array,
    // that entry is still applied.
    update.mNumUpdates = 0xFFFFFFFF;
    models.SetChecksumModel(&update);
    EXPECT_EQ(models.GetChecksumModel(2, 7), kEnhanced);
}

TEST_F(EventTriggeredFrames, AccumulateForEachChannelUntilTheyAreReset) {
    auto& frames = KLinEventTriggeredFrameManager::Instance();
    // 0x41 is above 63 and has to be dropped; cut to six bits it would mark id 1, which the loop
    // below would notice.
    for (const std::uint8_t id : {0x3B, 0x3F, 0x41}) {
        frames.SetEventTriggeredFrame(3, id);
        frames.SetEventTriggeredFrame(65, id);
    }
    for (int id = 0; id < 256; ++id) {
        EXPECT_EQ(frames.IsEventTriggeredFrame(3, id), id == 0x3B || id == 0x3F) << id;
    }
    EXPECT_FALSE(frames.IsEventTriggeredFrame(4, 0x3B));
    EXPECT_FALSE(frames.IsEventTriggeredFrame(65, 0x3B));

    frames.Reset();
    EXPECT_FALSE(frames.IsEventTriggeredFrame(3, 0x3B));
}

}  // namespace
