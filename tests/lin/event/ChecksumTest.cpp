/*
 * Checks how LIN checksums are calculated and how the model, classic or enhanced, is chosen for a
 * frame that doesn't name one. A slow bitwise adder serves as the independent reference for the
 * calculation. The choice is observed from outside, through the checksum of a frame with known
 * data, or read from the checksum model manager, which keeps a model per channel and identifier.
 * Replayed frames and dispatched events fill that manager, so the order of steps within a test
 * matters.
 */
#include "host/setup/ChipLINConfiguration.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

using enum KLinChecksumModel;

class Checksum : public KNetworkFixture {};
class Dispatch : public KNetworkFixture {};

/// Adds as a ripple-carry adder does, with the carry out of the top bit fed back into the bottom one.
unsigned AddBitByBit(unsigned left, unsigned right) {
    unsigned sum = 0;
    unsigned carry = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const unsigned a = left >> bit & 1U;
        const unsigned b = right >> bit & 1U;
        sum |= (a ^ b ^ carry) << bit;
        carry = (a & b) | (carry & (a ^ b));
    }
    // One extra pass is enough: two bytes add up to at most 0x1FE, which leaves 0xFE plus a carry.
    // For example, 0xFF + 0x01 gives sum 0 with a carry, and the second pass returns 1.
    return carry != 0 ? AddBitByBit(sum, 1) : sum;
}

// The start value is 0 for the classic model and the protected identifier for the enhanced one.
// Data {1, 2} gives 3 and so 0xFC in the classic model; with protected identifier 0x50 it gives
// 0x53 and so 0xAC.
int ReferenceChecksum(unsigned start, std::span<const std::uint8_t> data) {
    for (const std::uint8_t byte : data) {
        start = AddBitByBit(start, byte);
    }
    return static_cast<int>(start ^ 0xFF);
}

/// The model that a frame without one of its own ends up with.
KLinChecksumModel ModelUsedFor(KChannel channel, std::uint8_t id) {
    // Classic gives 0xFC for {1, 2} whatever the identifier. Enhanced can't give the same, because
    // a protected identifier is never 0x00 or 0xFF, the two values that this addition would
    // ignore.
    return KLinMessage(MakeFrame(id, {1, 2}, channel)).GetChecksum() == 0xFC ? kClassic : kEnhanced;
}

KLinChecksumModel Learnt(KChannel channel, std::uint8_t id) {
    return KLinChecksumModelManager::GetInstance().GetChecksumModel(channel, id);
}

TEST_F(Checksum, BothModelsAgreeWithABitwiseAdderForAllIdentifiers) {
    const KLinData patterns[] = {
        {}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0x01, 0x80, 0x80, 0x4A, 0x93, 0xE5}};
    for (std::uint8_t id = 0; id <= kLinMaxFrameId; ++id) {
        for (const KLinData& pattern : patterns) {
            // Length 0 is included: the checksum is then just the inverted start value.
            for (std::size_t length = 0; length <= pattern.size(); ++length) {
                const auto data = std::span(pattern).first(length);
                ASSERT_EQ(KILinMessage::CalcChecksum(1, id, data, kClassic), ReferenceChecksum(0, data));
                ASSERT_EQ(KILinMessage::CalcChecksum(1, id, data, kEnhanced),
                          ReferenceChecksum(LINGetProtectedID(id), data));
            }
        }
    }
}

TEST_F(Checksum, AnUnknownModelGoesByIdentifierThenByTheBusThenByProtocol) {
    LoadExample("door.ldf", 1);
    LoadExample("wiper.ldf", 2);
    LoadExample("battery.ldf", 3);
    EXPECT_EQ(ModelUsedFor(1, 0x3B), kEnhanced);
    EXPECT_EQ(ModelUsedFor(1, 0x3C), kClassic);
    EXPECT_EQ(ModelUsedFor(2, 0x10), kClassic);
    EXPECT_EQ(ModelUsedFor(3, 0x10), kEnhanced);
    EXPECT_EQ(ModelUsedFor(65, 0x10), kEnhanced);

    // Each model set here is the opposite of what the channel gave for 0x10 or a neighbouring
    // identifier before, so the entry must win over the database.
    KLinChecksumModelManager::GetInstance().SetChecksumModel(1, 0x10, kClassic);
    KLinChecksumModelManager::GetInstance().SetChecksumModel(2, 0x10, kEnhanced);
    EXPECT_EQ(ModelUsedFor(1, 0x10), kClassic);
    EXPECT_EQ(ModelUsedFor(2, 0x10), kEnhanced);

    for (const auto& [type, model] : {std::pair{KLinProtocolType::kOem, kClassic},
                                      {KLinProtocolType::kJ2602, kEnhanced},
                                      {KLinProtocolType::kVariant4, kClassic}}) {
        // Identifier 0x11 is used because 0x10 was given a model of its own above. The settings
        // change between classic and enhanced on one channel, so an answer kept from the previous
        // round would show.
        KChipLINConfiguration::Instance().SetSettings(1, {.mHandlesChannel = true, .mProtocolType = type});
        EXPECT_EQ(ModelUsedFor(1, 0x11), model);
    }
}

TEST_F(Checksum, AManualOneHoldsUntilItIsReset) {
    KLinMessage frame(MakeFrame(0x10, {1, 2}));
    frame.SetChecksumModel(kEnhanced);
    frame.SetManualChecksum(0x1A5);
    // Only the low byte of 0x1A5 is kept, and the top bit marks the checksum as manual.
    EXPECT_EQ(frame.GetRecord().mChecksum, 0x80A5);
    EXPECT_EQ(frame.GetChecksum(), 0xA5);
    frame.ResetManualChecksum();
    EXPECT_EQ(frame.GetChecksum(), 0xAC);
    frame.GetRecord().mDlc = kLinPlaceholderDlc;
    // With the placeholder length no data is added: 0x50 inverted is 0xAF.
    EXPECT_EQ(frame.GetChecksum(), 0xAF);
}

TEST_F(Checksum, ReplayLearnsEachModelFromTheFirstFrame) {
    const auto replay = [](KChannel channel, std::uint8_t id, std::uint16_t checksum, KLinChecksumModel model) {
        KILinMessage frame = MakeFrame(id, {1, 2}, channel);
        frame.mChecksum = checksum;
        frame.mChecksumModel = model;
        // Works on the bare record and may both fill in its model and teach the manager, so each
        // call below depends on the ones before it.
        frame.SetOfflineModeCSM();
        return frame.mChecksumModel;
    };
    EXPECT_EQ(replay(1, 0x21, 0xFC, kUnknown), kClassic);
    // 0x00 fits neither model for this data, so the answer has to come from what the previous
    // frame taught.
    EXPECT_EQ(replay(1, 0x21, 0x00, kUnknown), kClassic);
    EXPECT_EQ(replay(1, 0x21, 0x00, kEnhanced), kEnhanced);
    EXPECT_EQ(Learnt(1, 0x21), kClassic);
    // The protected identifier of 0x21 is 0x61, and 0x61 + 1 + 2 = 0x64, inverted 0x9B, which
    // identifies the enhanced model.
    EXPECT_EQ(replay(2, 0x21, 0x9B, kUnknown), kEnhanced);
    // The checksum would fit classic, but a model stated by the frame outranks it and is the one
    // learnt.
    EXPECT_EQ(replay(1, 0x22, 0xFC, kEnhanced), kEnhanced);
    EXPECT_EQ(Learnt(1, 0x22), kEnhanced);
    EXPECT_EQ(replay(1, 0x3C, 0xFC, kUnknown), kUnknown);
    EXPECT_EQ(replay(0, 0x21, 0xFC, kUnknown), kUnknown);
}

TEST_F(Dispatch, ChecksumInfoOnlyFillsGapsButAnUpdateOverwrites) {
    KLinChecksumInfo info;
    info.SetChannel(2);
    info.SetId(0x12);
    // Classic comes first and fills the gap; enhanced is then accepted by the dispatch but must
    // not replace it.
    for (const KLinChecksumModel model : {kClassic, kEnhanced}) {
        info.SetModel(model);
        EXPECT_TRUE(info.PreAnlyzDispatch(1));
        EXPECT_EQ(Learnt(2, 0x12), kClassic);
    }

    KLinCSModelUpdate update;
    update.SetChannel(2);
    // 0x52 is identifier 0x12 with 0x40 added, and it turns the entry for 0x12 to enhanced.
    update.GetRecord().mUpdates = {0x52};
    update.GetRecord().mNumUpdates = 1;
    EXPECT_TRUE(update.PreAnlyzDispatch(1));
    EXPECT_EQ(Learnt(2, 0x12), kEnhanced);
}

}  // namespace
