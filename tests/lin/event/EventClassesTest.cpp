/*
 * Checks what the LIN event classes have in common: creation from a raw record, cloning,
 * comparison, record layout and memory use. Events made by CreateLinEvent work on the caller's
 * record, whereas a clone holds its own copy, and several checks rest on that difference. The
 * tracking allocator shows how many blocks are alive and can refuse new ones. Comparisons run in
 * both directions, because UniqEq has to be symmetric.
 */
#include <cstring>
#include <vector>

#include "lin/event/EventClassesFixture.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"

namespace {

using testing::IsEmpty;

// What is expected of one class. The first two flags are independent: 1101 is a configuration
// event that can't be filtered, and 1119 is the reverse. The last one tells whether kAnyChannel
// equals a specific channel.
struct KClassCase {
    int mType;
    bool mIsConfigEvent;
    bool mIsFilterable;
    bool mHasChannelWildcard;
};

// Takes one class through its whole life on a record of its own, and needs an empty allocator at
// the start, since it counts all live blocks.
template <typename Event>
void CheckClass(KClassCase expected, const KTrackingAllocator& memory) {
    SCOPED_TRACE(expected.mType);
    typename Event::KRecord record;
    auto* pBytes = reinterpret_cast<std::uint8_t*>(&record);
    // The common header is left alone, because creation needs its type and channel. The bytes
    // after it get differing values, so a field that cloning loses or moves shows up in the memcmp
    // below.
    for (std::size_t index = sizeof(KILinEvent); index < sizeof record; ++index) {
        pBytes[index] = static_cast<std::uint8_t>(index);
    }
    KAnlyzEventData data{.mColors = KEventColors{0x112233, 0x445566}};
    {
        const auto pEvent = CreateLinEvent(record, &data);
        ASSERT_NE(dynamic_cast<Event*>(pEvent.get()), nullptr);
        // The temporary event has released its memory by the end of this statement, so it doesn't
        // disturb the block count below.
        EXPECT_EQ(static_cast<int>(Event().GetType()), expected.mType);
        EXPECT_EQ(pEvent->GetAppChannel(), (KAppChannel{1, KBusType::kLin}));
        EXPECT_EQ(pEvent->IsConfigEvent(), expected.mIsConfigEvent);
        EXPECT_EQ(pEvent->IsNMFilterable(), expected.mIsFilterable);

        const KEventClone clone = pEvent->DoClone();
        EXPECT_EQ(memory.mBlocks.size(), 2U) << "the event, and one block for all of its clone";
        ASSERT_NE(dynamic_cast<Event*>(clone.Get()), nullptr);
        EXPECT_TRUE(clone->IsClone());
        EXPECT_EQ(std::memcmp(reinterpret_cast<const std::uint8_t*>(&clone->GetRecord()), pBytes, sizeof record), 0);
        // The analysis data must be copied, not shared: a different address with the same
        // contents.
        EXPECT_NE(clone->GetAnlyzData(), &data);
        EXPECT_EQ(clone->GetAnlyzData()->mEventCounter, data.mEventCounter);
        EXPECT_EQ(clone->GetAnlyzData()->mColors, data.mColors);

        EXPECT_TRUE(clone->UniqEq(*pEvent));
        // Changes pEvent as well, since it works on this record, while the clone stays on channel
        // 1.
        record.mChannel = 2;
        EXPECT_FALSE(clone->UniqEq(*pEvent));
        record.mChannel = kAnyChannel;
        // The wildcard is on pEvent's side only, so both directions are tried.
        EXPECT_EQ(clone->UniqEq(*pEvent), expected.mHasChannelWildcard);
        EXPECT_EQ(pEvent->UniqEq(*clone), expected.mHasChannelWildcard);
    }
    // Checked outside the inner scope, where the event and its clone are gone.
    EXPECT_THAT(memory.mBlocks, IsEmpty());
}

TEST_F(EventClasses, EachIsMadeForItsTypeClonedComparedAndReleased) {
    CheckClass<KLinMessage>({1100, true, true, true}, mMemory);
    CheckClass<KLinSlaveTimeout>({1101, true, false, true}, mMemory);
    CheckClass<KLinSchedulerModeChange>({1102, true, true, true}, mMemory);
    CheckClass<KLinSendError>({1103, true, true, true}, mMemory);
    CheckClass<KLinCRCError>({1104, true, true, true}, mMemory);
    CheckClass<KLinReceiveError>({1105, true, true, true}, mMemory);
    CheckClass<KLinSyncError>({1106, true, true, true}, mMemory);
    CheckClass<KLinBaudrateEvent>({1107, true, true, true}, mMemory);
    CheckClass<KLinDLCInfo>({1110, false, false, true}, mMemory);
    CheckClass<KLinSleepModeEvent>({1111, true, true, true}, mMemory);
    CheckClass<KLinWakeupEvent>({1112, true, true, true}, mMemory);
    CheckClass<KLinStatisticEvent>({1113, false, false, false}, mMemory);
    CheckClass<KLinOsciTriggerEvent>({1114, false, false, false}, mMemory);
    CheckClass<KLinChecksumInfo>({1115, false, false, true}, mMemory);
    CheckClass<KLinSpikeEvent>({1116, true, true, true}, mMemory);
    CheckClass<KLinLongDominantSignal>({1117, true, true, true}, mMemory);
    CheckClass<KLinCyclicStatusReport>({1118, false, false, false}, mMemory);
    CheckClass<KLinBitDisturbanceEvent>({1119, false, true, true}, mMemory);
    CheckClass<KLinCSModelUpdate>({1120, false, false, false}, mMemory);
    CheckClass<KLinHardwareInfo>({1121, false, false, false}, mMemory);
    CheckClass<KLinUnexpectedWakeupEvent>({1122, true, true, true}, mMemory);
    CheckClass<KLinShortOrSlowResponse>({1123, true, true, true}, mMemory);
}

TEST_F(EventClasses, TheSecondFrameTypeIsAFrameAndOtherTypesHaveNoClass) {
    KILinMessage record = MakeFrame(0x21);
    // 70433 is 1100 * 64 + 0x21, so it reflects both type and identifier.
    EXPECT_EQ(CreateLinEvent(record)->Hash(), 70433U);
    // The other frame type has to yield an event that equals an ordinary frame with the same
    // identifier.
    record.mType = KEventType::kLinSecondaryMessage;
    EXPECT_TRUE(CreateLinEvent(record)->UniqEq(KLinMessage(MakeFrame(0x21))));
    record.mType = KEventType{1108};
    // A type without a class gives null rather than a general event.
    EXPECT_EQ(CreateLinEvent(record), nullptr);
}

TEST_F(EventClasses, AFreshFrameHasTheBytesThatTheHostExpects) {
    // Starts as zeros, so each byte not set below must be 0 in the record too, including padding.
    std::vector<std::uint8_t> expected(208);
    // The type is stored with its low byte first: 1100 is 0x044C, so 0x4C comes before 0x04.
    expected[8] = 1100 & 0xFF;
    expected[9] = 1100 >> 8;
    expected[28] = expected[188] = 1;
    expected[71] = 2;
    // Pairs of first offset and number of bytes; {80, 4} covers bytes 80 to 83.
    for (const auto& [first, count] : {std::pair{80, 4}, {168, 10}, {180, 4}, {189, 1}, {192, 1}}) {
        std::fill_n(expected.begin() + first, count, 0xFF);
    }
    const KLinMessage frame;
    const auto* pBytes = reinterpret_cast<const std::uint8_t*>(&frame.GetRecord());
    EXPECT_EQ(std::vector(pBytes, pBytes + expected.size()), expected);
}

TEST_F(EventClasses, WithoutMemoryAnEventHasNoRecordAndNoClone) {
    // Made while memory is still available, because the clone below needs a record to copy.
    const KLinMessage frame;
    mMemory.mIsExhausted = true;
    // Constructors don't throw when memory runs out, so HasRecord() is the way to notice.
    // DoClone() reports the same condition with an exception.
    EXPECT_FALSE(KLinMessage().HasRecord());
    EXPECT_FALSE(KLinWakeupEvent(0x80, true).HasRecord());
    EXPECT_FALSE(KLinLongDominantSignal(KLinLongDominantSignal::KType::kFinished).HasRecord());
    EXPECT_THROW(frame.DoClone(), std::bad_alloc);
}

/// Whether an event on `record` is still the same after `change`.
template <typename Event>
bool StaysEqual(auto change, typename Event::KRecord record = typename Event::KRecord()) {
    // Has to hold a copy of the record. If it referred to it, the change would reach both events
    // and they would always seem equal.
    const Event before(record);
    change(record);
    EXPECT_EQ(before.UniqEq(Event(record)), Event(record).UniqEq(before));
    return before.UniqEq(Event(record));
}

TEST_F(EventClasses, FramesAreToldApartByIdentityDirectionAndDiagnosticData) {
    EXPECT_FALSE(StaysEqual<KLinMessage>([](auto& r) { r.mId = 1; }));
    EXPECT_FALSE(StaysEqual<KLinMessage>([](auto& r) { r.mSubIdentifier.mSupplierId = 1; }));
    EXPECT_FALSE(StaysEqual<KLinMessage>([](auto& r) { r.mSubIdentifier.mNad = 0x80; }));
    EXPECT_TRUE(StaysEqual<KLinMessage>([](auto& r) { r.mSubIdentifier.mReserved = 1; }));
    EXPECT_FALSE(StaysEqual<KLinMessage>([](auto& r) { r.mDir = KLinDirection::kTx; }));
    // kAny acts as a wildcard for the direction, in both directions of the comparison.
    EXPECT_TRUE(StaysEqual<KLinMessage>([](auto& r) { r.mDir = KLinDirection::kAny; }));

    // The last of the eight data bytes counts for 0x3C with eight bytes of data. It doesn't count
    // with a length of seven, nor for the ordinary identifier 0x3B.
    const auto changeLastByte = [](auto& r) { r.mData.back() = 0; };
    EXPECT_FALSE(StaysEqual<KLinMessage>(changeLastByte, MakeFrame(0x3C, {1, 2, 3, 4, 5, 6, 7, 8})));
    EXPECT_TRUE(StaysEqual<KLinMessage>(changeLastByte, MakeFrame(0x3C, {1, 2, 3, 4, 5, 6, 7})));
    EXPECT_TRUE(StaysEqual<KLinMessage>(changeLastByte, MakeFrame(0x3B, {1, 2, 3, 4, 5, 6, 7, 8})));
    EXPECT_FALSE(KLinMessage().UniqEq(KLinCRCError()));
}

TEST_F(EventClasses, OtherEventsAreToldApartByWhatTheyAreAbout) {
    const auto changeId = [](auto& r) { r.mId = 1; };
    const auto changeMessageId = [](auto& r) { r.mSubIdentifier.mMessageId = 1; };
    EXPECT_FALSE(StaysEqual<KLinCRCError>(changeMessageId));
    EXPECT_FALSE(StaysEqual<KLinSendError>(changeMessageId));
    EXPECT_FALSE(StaysEqual<KLinReceiveError>(changeMessageId));
    // Unlike the three errors above, this event ignores the message identifier and goes by the
    // frame identifier.
    EXPECT_TRUE(StaysEqual<KLinShortOrSlowResponse>(changeMessageId));
    EXPECT_FALSE(StaysEqual<KLinShortOrSlowResponse>(changeId));
    EXPECT_FALSE(StaysEqual<KLinDLCInfo>(changeId));
    EXPECT_FALSE(StaysEqual<KLinChecksumInfo>(changeId));
    EXPECT_FALSE(StaysEqual<KLinBitDisturbanceEvent>(changeId));
    EXPECT_FALSE(StaysEqual<KLinSlaveTimeout>([](auto& r) { r.mSlaveId = 1; }));
    EXPECT_FALSE(StaysEqual<KLinSpikeEvent>([](auto& r) { r.mInternal = 1; }));
    // Setting the reason to 0x05 leaves the event the same but 0x20 doesn't, so not every
    // difference in the reason counts.
    EXPECT_TRUE(StaysEqual<KLinReceiveError>([](auto& r) { r.mStateReason = 0x05; }));
    EXPECT_FALSE(StaysEqual<KLinReceiveError>([](auto& r) { r.mStateReason = 0x20; }));

    // The first change after a wake-up is compared without its old slot, but the new mode and the
    // flag itself still count. The record is passed by value, so each check starts from the same
    // state.
    KILinSchedulerModeChange afterWakeup;
    afterWakeup.mFirstEventAfterWakeUp = 1;
    const auto changeSlot = [](auto& r) { r.mOldSlot = 1; };
    EXPECT_FALSE(StaysEqual<KLinSchedulerModeChange>(changeSlot));
    EXPECT_TRUE(StaysEqual<KLinSchedulerModeChange>(changeSlot, afterWakeup));
    EXPECT_FALSE(StaysEqual<KLinSchedulerModeChange>([](auto& r) { r.mNewMode = 1; }, afterWakeup));
    EXPECT_FALSE(StaysEqual<KLinSchedulerModeChange>([](auto& r) { r.mFirstEventAfterWakeUp = 0; }, afterWakeup));
}

}  // namespace
