/*
 * Checks that the LIN trigger factory turns picked symbols, raw identifiers and tagged text lines
 * into the fitting kind of configurable event, and answers null for what it does not make. Most
 * products are also held against a record or frame, so the right class alone does not pass for the
 * right pattern. The last test leaves the factory out: it names a frame before its database
 * exists, loads the database twice, and checks that the condition follows the frame and tells its
 * observer once per load.
 */
#include <sstream>

#include "TriggerFixture.h"
#include "host/database/DBLibManager.h"
#include "lin/trigger/ConfigDirectedEvent.h"
#include "lin/trigger/ConfigIdEvent.h"
#include "lin/trigger/ConfigLinMessage.h"
#include "lin/trigger/LINConfigEventFactory.h"

namespace {

using enum KConfigEventMetaType;
using KVariant = KConfigEventMetaTypeVariant;

class Factory : public KTriggerFixture {
protected:
    // Callers often pass a temporary item, which is gone after the statement, while the event
    // lives on. The event therefore must not rely on the item later.
    std::unique_ptr<KConfigEvent> FromSymbol(const KSymbolListItem& item) {
        return mFactory.CreateObject(&item, {}, true);
    }

    KLINConfigEventFactory mFactory;
};

KSymbolListItem EventSymbol(std::int32_t symbolType) {
    KSymbolListItem item;
    item.mKind = KSymbolListItem::KKind::kEventType;
    item.mSymbolType = symbolType;
    item.mSymbolName = "Picked";
    return item;
}

// Leaves mKind at its default, where EventSymbol sets kEventType. Without a network name the
// channel has to come from the database.
KSymbolListItem FrameSymbol(std::string database, std::string frame, std::string network = {}) {
    KSymbolListItem item;
    item.mBusType = static_cast<std::int32_t>(KBusType::kLin);
    item.mDatabaseName = std::move(database);
    item.mSymbolName = std::move(frame);
    item.mNetworkName = std::move(network);
    return item;
}

TEST_F(Factory, EventSymbolsBecomePatternsOfTheirType) {
    struct KCase {
        std::int32_t mSymbolType;
        KEventType mType;
        KConfigEvent::KKind mKind;
    };
    // Symbol types 26 to 33 without a gap. Type 28 has a direction condition and 30 and 33 an
    // identifier condition, so these three need richer classes than the plain event type.
    constexpr KCase kCases[] = {
        {26, KEventType::kLinSchedulerModeChange, KConfigEvent::KKind::kEventType},
        {27, KEventType::kLinSleepMode, KConfigEvent::KKind::kEventType},
        {28, KEventType::kLinWakeup, KConfigEvent::KKind::kDirected},
        {29, KEventType::kLinBaudrate, KConfigEvent::KKind::kEventType},
        {30, KEventType::kLinCRCError, KConfigEvent::KKind::kIdEvent},
        {31, KEventType::kLinSyncError, KConfigEvent::KKind::kEventType},
        {32, KEventType::kLinReceiveError, KConfigEvent::KKind::kEventType},
        {33, KEventType::kLinSendError, KConfigEvent::KKind::kIdEvent},
    };
    for (const KCase& each : kCases) {
        const auto pEvent = FromSymbol(EventSymbol(each.mSymbolType));
        ASSERT_NE(pEvent, nullptr) << each.mSymbolType;
        EXPECT_EQ(pEvent->GetConfigEventType(), each.mKind) << each.mSymbolType;
        // The kind alone would not tell 26 from 27, since both are kEventType, so a bare record of
        // the expected type is compared as well.
        KIGeneralEvent record(each.mType);
        EXPECT_TRUE(pEvent->IsSimilarEvent(KGeneralEvent(&record, nullptr))) << each.mSymbolType;
        EXPECT_EQ(pEvent->Get(sChannel), KVariant::Long(kAnyChannel));
        EXPECT_EQ(pEvent->Get(sBusType), KVariant::Long(static_cast<std::int32_t>(KBusType::kLin)));
    }
    // 34 is one past the last row of the table and gives null, not a default event.
    EXPECT_EQ(FromSymbol(EventSymbol(34)), nullptr);
    EXPECT_EQ(FromSymbol(EventSymbol(26))->GetName(), "Picked");

    const auto pChecksumErrors = FromSymbol(EventSymbol(30));
    // An identifier event is named after its identifier condition, so the symbol's name "Picked"
    // does not show up here as it does for type 26.
    EXPECT_EQ(pChecksumErrors->GetName(), "All ids");
    EXPECT_EQ(pChecksumErrors->GetType(), "LIN-ChecksumError");
    EXPECT_EQ(pChecksumErrors->Get(sDirection), KVariant::Long(kRX | kTX));
    EXPECT_FALSE(FromSymbol(EventSymbol(33))->HasMetaType(sDirection));
}

TEST_F(Factory, AFrameSymbolTakesTheChannelOfItsDatabase) {
    const auto pFrame = FromSymbol(FrameSymbol("Net", "Status"));
    const auto* pMessage = dynamic_cast<const KConfigLinMessage*>(pFrame.get());
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->GetId(), 0x12U);
    EXPECT_EQ(pMessage->GetChannel(), 1);
    EXPECT_TRUE(pMessage->ConsiderEventTriggeredFrames());
    EXPECT_EQ(pMessage->GetAssociatedFrames().size(), 1U);
    EXPECT_EQ(pMessage->GetDirFlags(), kRX | kTX);

    // A database that no channel maps and no network name: the mapping's channel as it is.
    const auto pUnmapped = FromSymbol(FrameSymbol("Elsewhere", "Status"));
    ASSERT_NE(pUnmapped, nullptr);
    EXPECT_EQ(pUnmapped->Get(sChannel), KVariant::Long(kAnyChannel));

    // The network name tells the channel where the database doesn't.
    const auto pNamed = FromSymbol(FrameSymbol("Elsewhere", "Status", SetupBus(1).GetName()));
    EXPECT_EQ(pNamed->Get(sChannel), KVariant::Long(1));

    // The names are those that gave a frame at the top of the test, so the bus type alone causes
    // the null.
    KSymbolListItem canFrame = FrameSymbol("Net", "Status");
    canFrame.mBusType = static_cast<std::int32_t>(KBusType::kCan);
    EXPECT_EQ(FromSymbol(canFrame), nullptr);
    EXPECT_EQ(mFactory.CreateObject(nullptr, {}, false), nullptr);
}

TEST_F(Factory, RawFramesAreMadeForLinChannelsOnly) {
    EXPECT_EQ(mFactory.CreateRawMessage(0x12, {1, KBusType::kCan}, false, false), nullptr);
    const auto pRaw = mFactory.CreateRawMessage(0x13, {1, KBusType::kLin}, false, true);
    ASSERT_NE(pRaw, nullptr);
    EXPECT_TRUE(pRaw->IsEventConfigured(KLinMessage(FrameRecord(0x13)), true));
    EXPECT_FALSE(dynamic_cast<const KConfigLinMessage&>(*pRaw).ConsiderEventTriggeredFrames());
    // Nodes and ranges are refused even on a LIN channel, so callers must expect null from these
    // two.
    EXPECT_EQ(mFactory.CreateNode({1, KBusType::kLin}, "Slave", kRX, false), nullptr);
    EXPECT_EQ(mFactory.CreateRange(1, 5, {1, KBusType::kLin}, false), nullptr);
}

TEST_F(Factory, TaggedLinesAreReadByTheirClass) {
    KConfigIdEvent sendErrors(KEventType::kLinSendError, KBusType::kLin, false);
    std::ostringstream text;
    sendErrors.WriteText(text, kCurrentFileVersion);
    // The tag is taken off the stream first, because this overload gets it as an argument and
    // reads on from the word after it.
    std::istringstream stream(text.str());
    std::string tag;
    stream >> tag;
    struct KOwner : KConfEventOwnerInterface {
    } owner;
    const auto pRead = mFactory.CreateObject(tag, stream, &owner, false);
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(pRead->Compare(sendErrors));
    EXPECT_EQ(pRead->GetOwner(), &owner);

    std::istringstream unknown("V1 BusEvent 1 5");
    EXPECT_EQ(mFactory.CreateObject("ConfCanMsg", unknown, nullptr, false), nullptr);
}

// Uses the network fixture, so that the test itself decides when the database is loaded.
class DatabaseChanges : public KNetworkFixture {};

TEST_F(DatabaseChanges, AFrameConditionFollowsItsFrameWithOneNotification) {
    // Declared before the pattern that is given its address, so it is destroyed after the pattern.
    struct KObserver final : IConfigEventObserver {
        void OnConfigEventChanged(const KConfigEvent& /*event*/) override { ++mChanges; }
        int mChanges = 0;
    } observer;

    // Made before its database is there, the condition finds its frame once the database is loaded.
    KConfigLinMessage pattern("Net::Status", {1, KBusType::kLin}, true);
    pattern.AddObserver(&observer);
    EXPECT_FALSE(pattern.HasValidId());
    LoadText(EventTriggeredLdf());
    EXPECT_EQ(observer.mChanges, 1);
    EXPECT_EQ(pattern.GetId(), 0x12U);
    // In an event-triggered frame the first data byte is the protected identifier. For 0x12 the
    // parity bits are P0 = 0 and P1 = 1, which gives 0x80 + 0x12 = 0x92.
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92})), true));

    // Loaded again with the frame elsewhere, as the launcher does it.
    LoadText(EventTriggeredLdf(0x15));
    EXPECT_EQ(observer.mChanges, 2);
    EXPECT_EQ(pattern.GetId(), 0x15U);
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x15)), true));
    EXPECT_FALSE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12)), true));
    // 0x15 has P0 = 1 and P1 = 0, so its protected identifier is 0x40 + 0x15 = 0x55. The match
    // shows that the link to frame 0x30 was renewed along with the identifier.
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x55})), true));
}

}  // namespace
