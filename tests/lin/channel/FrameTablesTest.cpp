#include <thread>

#include "lin/channel/LinChecksumModelManager.h"
#include "lin/channel/LinEventTriggeredFrameManager.h"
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

    for (const auto& [channel, id] : {std::pair<KChannel, std::uint8_t>{0, 1}, {65, 1}, {1, 60}}) {
        EXPECT_FALSE(models.SetChecksumModel(channel, id, kClassic));
        EXPECT_EQ(models.GetChecksumModel(channel, id), kUnknown);
    }

    models.Reset();
    EXPECT_EQ(models.GetChecksumModel(64, 59), kUnknown);
}

TEST_F(ChecksumModels, BelongToOneThread) {
    KLinChecksumModelManager::GetInstance().SetChecksumModel(1, 5, kEnhanced);
    std::thread([] { EXPECT_TRUE(KLinChecksumModelManager::GetInstance().SetChecksumModel(1, 5, kClassic)); }).join();
    EXPECT_EQ(KLinChecksumModelManager::GetInstance().GetChecksumModel(1, 5), kEnhanced);

    const KExpectedChecks checks{"0 == KAnlyzThreadEnvironment::Instance()->mLinChecksumModelManager"};
    EXPECT_EQ(KLinChecksumModelManager().GetChecksumModel(1, 5), kUnknown);
}

TEST_F(EventTriggeredFrames, AccumulateForEachChannelUntilTheyAreReset) {
    auto& frames = KLinEventTriggeredFrameManager::Instance();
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
