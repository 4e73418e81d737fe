/*
 * Tests the filter questions that the host puts to the LIN callbacks: whether an event lies in a
 * range of identifiers or belongs to a database node, and how it relates to them. Each question
 * comes in two forms, a yes or no and a relation returned as a number, and the tests hold the two
 * against each other. An event must pass the item's direction flags as well as its identifier.
 */
#include "host/base/LINCallbacks.h"
#include "host/setup/ConfigEvent.h"
#include "host/setup/FilterItems.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

using KRelation = KConfigEvent::KIdRelation;

class FacadeFilters : public KNetworkFixture {
protected:
    TQModules::ILINCallbacks& mLin = *TQModules::GetLINCallbacks();
};

// The direction has to be set because a frame straight from MakeFrame doesn't count as sent.
KILinMessage Sent(std::uint8_t id) {
    KILinMessage record = MakeFrame(id);
    record.mDir = KLinDirection::kTx;
    return record;
}

TEST_F(FacadeFilters, TheFactoryIsMadeOnce) {
    IConfigEventFactory* pFactory = mLin.GetConfigEventFactory();
    ASSERT_NE(pFactory, nullptr);
    EXPECT_EQ(mLin.GetConfigEventFactory(), pFactory);
}

TEST_F(FacadeFilters, ARangeHoldsItsBoundsInItsDirections) {
    const KIdRangeItem range{.mLower = 10, .mUpper = 20, .mDirFlags = kTX};
    struct KCase {
        std::uint8_t mId;
        bool mIsInRange;
        KRelation mRelation;
    };
    // Both bounds belong to the range: 10 and 20 are configured, 5 lies below and 25 above.
    constexpr KCase kCases[] = {
        {5, false, KRelation::kBelow},      {10, true, KRelation::kConfigured}, {15, true, KRelation::kConfigured},
        {20, true, KRelation::kConfigured}, {25, false, KRelation::kAbove},
    };
    for (const KCase& each : kCases) {
        const KLinMessage frame(Sent(each.mId));
        EXPECT_EQ(mLin.IsLinMessageInIdRange(&frame, range), each.mIsInRange) << int{each.mId};
        EXPECT_EQ(mLin.GetLinMessageIdRangeRelation(&frame, range), static_cast<std::int32_t>(each.mRelation));
    }
    // Identifier 15 is in the range, but the frame wasn't sent, so the direction alone rules it
    // out and the relation is 0. An error event and a null pointer are answered with no as well.
    const KLinMessage received(MakeFrame(15));
    EXPECT_FALSE(mLin.IsLinMessageInIdRange(&received, range));
    EXPECT_EQ(mLin.GetLinMessageIdRangeRelation(&received, range), 0);
    const KLinCRCError error;
    EXPECT_FALSE(mLin.IsLinMessageInIdRange(&error, range));
    EXPECT_FALSE(mLin.IsLinMessageInIdRange(nullptr, range));
}

TEST_F(FacadeFilters, ANodeHoldsTheFramesThatItSendsOrReceives) {
    LoadText(MinimalLdf());
    KDatabaseNode node({1, KBusType::kLin}, "Slave");
    const KDatabaseNodeItem item{.mDirFlags = kRX | kTX, .mpNode = &node};
    const KLinMessage status(Sent(0x10));
    const KLinMessage other(Sent(0x11));
    // Asking for a relation also leaves the node with valid identifiers, which the next lines
    // read.
    EXPECT_EQ(mLin.GetLinMessageNodeRelation(&other, item), static_cast<std::int32_t>(KRelation::kOutside));
    EXPECT_TRUE(node.AreIdsValid());
    // The slave receives the master's diagnostic requests too.
    EXPECT_EQ(node.GetIds(), (std::vector<std::uint32_t>{0x10, 0x3C}));
    EXPECT_EQ(mLin.GetLinMessageNodeRelation(&status, item), static_cast<std::int32_t>(KRelation::kConfigured));
    EXPECT_TRUE(mLin.IsLinMessageOfNode(&status, item));
    EXPECT_FALSE(mLin.IsLinMessageOfNode(&other, item));

    // The identifier still belongs to the node, but the frame was sent and the item now takes
    // received ones only.
    const KDatabaseNodeItem receivedOnly{.mDirFlags = kRX, .mpNode = &node};
    EXPECT_FALSE(mLin.IsLinMessageOfNode(&status, receivedOnly));
    EXPECT_EQ(mLin.GetLinMessageNodeRelation(&status, receivedOnly), 0);
}

}  // namespace
