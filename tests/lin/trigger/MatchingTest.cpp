/*
 * Holds LIN trigger patterns against events and checks which ones they accept. A test builds a
 * pattern, narrows it through setters or Set, wraps a record as an event and asks
 * IsEventConfigured, or GetIdRelation where the event's place below or above the pattern counts.
 * Several tests turn on event-triggered frames, whose first data byte tells which frame's response
 * they carry. Towards the end the direction is reversed: events give patterns, and patterns give
 * placeholder events. Conditions set on a pattern stay until changed, so the order of statements
 * within a test matters.
 */
#include "TriggerFixture.h"
#include "lin/trigger/ConfigDirectedEvent.h"
#include "lin/trigger/ConfigIdEvent.h"
#include "lin/trigger/ConfigLINEventWithoutID.h"
#include "lin/trigger/ConfigLinResponseEvent.h"
#include "lin/trigger/LINConfigEventFactory.h"

namespace {

using enum KConfigEventMetaType;
using KVariant = KConfigEventMetaTypeVariant;
using KRelation = KConfigEvent::KIdRelation;

class Matching : public KTriggerFixture {};

KLinSubIdentifier SubIdentifier(std::uint16_t supplier, std::uint16_t message, std::uint8_t nad) {
    return {.mSupplierId = supplier, .mMessageId = message, .mNad = nad};
}

// Callers name the event class and the record type follows from its nested KRecord. Channel 1 is
// the default because most patterns here listen on it.
template <typename Event, typename Record = typename Event::KRecord>
Record ErrorRecord(std::uint8_t id, KChannel channel = 1) {
    Record record(id);
    record.mChannel = channel;
    return record;
}

TEST_F(Matching, AFrameMatchesByIdentifierDirectionAndSubIdentifier) {
    KConfigLinMessage pattern(0x12, 1, false);
    pattern.SetDir(kRX);
    // The number packs the message id into the high word and the supplier id into the low word:
    // 0x00020001 is message 2 of supplier 1, here with NAD 5. The second row below is the frame
    // that fits it.
    pattern.SetSubIdentifier(0x0002'0001, 5);

    struct KCase {
        std::uint8_t mId;
        KLinDirection mDirection;
        KLinSubIdentifier mSubIdentifier;
        KChannel mChannel;
        bool mMatches;
    };
    // Each refused row departs from an accepted one in a single value, so a failure points at one
    // condition. A frame without a sub-identifier still matches a pattern that has one; a frame
    // that carries one has to agree with it.
    const KCase cases[] = {
        {0x12, KLinDirection::kRx, {}, 1, true},
        {0x12, KLinDirection::kRx, SubIdentifier(1, 2, 5), 1, true},
        {0x12, KLinDirection::kRx, SubIdentifier(1, 3, 5), 1, false},
        {0x12, KLinDirection::kTx, {}, 1, false},
        {0x13, KLinDirection::kRx, {}, 1, false},
        {0x12, KLinDirection::kRx, {}, 2, false},
    };
    for (const KCase& each : cases) {
        KLinMessage frame(MakeFrame(each.mId, {1, 2}, each.mChannel));
        frame.SetDir(each.mDirection);
        frame.GetRecord().mSubIdentifier = each.mSubIdentifier;
        EXPECT_EQ(pattern.IsEventConfigured(frame, true), each.mMatches)
            << int{each.mId} << " nad " << int{each.mSubIdentifier.mNad} << " on " << each.mChannel;
    }
}

TEST_F(Matching, AFrameInsideAnEventTriggeredFrameMatchesByItsProtectedIdentifier) {
    const KConfigLinMessage pattern(0x12, 1, true);
    ASSERT_EQ(pattern.GetAssociatedFrames().size(), 1U);
    EXPECT_EQ(pattern.GetAssociatedFrames()[0].mFrameId, 0x30);

    // 0x92 is identifier 0x12 with its parity bit 7 set, and the 7 after it is ordinary data. The
    // lookup goes by this first byte, since the frame's own identifier is 0x30.
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92, 7})), true));
    // Here the first byte names frame 0x13, and in the next line the frame has no first byte at
    // all. Neither may match, although 0x30 is an associated frame.
    EXPECT_FALSE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x13, 7})), true));
    EXPECT_FALSE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x30, {})), true));
    EXPECT_FALSE(KConfigLinMessage(0x12, 1, false).IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92, 7})), true));

    // 0x30 counts as configured through its first byte, although it is greater than 0x12. 0x10
    // lies below both identifiers and 0x31 above both.
    EXPECT_EQ(pattern.GetIdRelation(KLinMessage(FrameRecord(0x30, {0x92, 7}))), KRelation::kConfigured);
    EXPECT_EQ(pattern.GetIdRelation(KLinMessage(FrameRecord(0x10))), KRelation::kBelow);
    EXPECT_EQ(pattern.GetIdRelation(KLinMessage(FrameRecord(0x31))), KRelation::kAbove);
    EXPECT_EQ(pattern.GetIdRelation(KLinMessage(FrameRecord(0x12, {}, KLinDirection::kAny))), KRelation::kConfigured);
}

TEST_F(Matching, TheEventTriggeredFramesFollowIdentifierChannelAndConversion) {
    KConfigLinMessage pattern(0x13, 1, true);
    EXPECT_TRUE(pattern.GetAssociatedFrames().empty());
    // Changing the identifier or the channel has to renew the associated frames. The list goes
    // from none for 0x13 to one for 0x12, to none on channel 2 and back to one; a stale list would
    // leave the pattern matching, or missing, frame 0x30.
    pattern.SetId(0x12, false);
    EXPECT_EQ(pattern.GetAssociatedFrames().size(), 1U);
    pattern.SetChannel(2);
    EXPECT_TRUE(pattern.GetAssociatedFrames().empty());
    pattern.SetChannel(1);
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92})), true));

    KConfigMessage hostMessage(0x12, {1, KBusType::kLin});
    hostMessage.SetDir(kRX | kTX);
    KLINConfigEventFactory factory;
    // Copying identifier, channel and direction from the host's message is not enough: the match
    // on 0x30 below also needs the associated frames to be looked up during the conversion.
    const auto pConverted = factory.CreateConfigEventFromConfigMessage(&hostMessage, true);
    ASSERT_NE(pConverted, nullptr);
    EXPECT_TRUE(pConverted->IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92})), true));
}

TEST_F(Matching, ChecksumErrorsMatchByDirectionAndIdentifierCondition) {
    KConfigIdEvent pattern(KEventType::kLinCRCError, KBusType::kLin, true);
    ASSERT_TRUE(pattern.Set(sChannel, KVariant::Long(1)));
    ASSERT_TRUE(pattern.Set(sDirection, KVariant::Long(kRX)));
    KLinCRCError error(ErrorRecord<KLinCRCError>(0x12));
    EXPECT_TRUE(pattern.IsEventConfigured(error, true));
    error.SetDir(KLinDirection::kTx);
    EXPECT_FALSE(pattern.IsEventConfigured(error, true));
    EXPECT_EQ(pattern.GetName(), "All ids");

    // A single identifier is shown by the name of its frame in the database, a range by its two
    // limits.
    ASSERT_TRUE(pattern.Set(sId, KVariant::Long(0x12)));
    EXPECT_EQ(pattern.GetName(), "Status");
    EXPECT_TRUE(pattern.IsEventConfigured(KLinCRCError(ErrorRecord<KLinCRCError>(0x12)), true));
    EXPECT_FALSE(pattern.IsEventConfigured(KLinCRCError(ErrorRecord<KLinCRCError>(0x13)), true));
    EXPECT_EQ(pattern.GetIdRelation(KLinCRCError(ErrorRecord<KLinCRCError>(0x11))), KRelation::kBelow);

    // Both limits belong to the range: 9 is still configured, while 4 is below and 10 above.
    ASSERT_TRUE(pattern.Set(sId, KVariant::Range(5, 9)));
    EXPECT_EQ(pattern.Get(sId), KVariant::Range(5, 9));
    EXPECT_EQ(pattern.GetName(), "5 - 9");
    EXPECT_EQ(pattern.GetIdRelation(KLinCRCError(ErrorRecord<KLinCRCError>(4))), KRelation::kBelow);
    EXPECT_EQ(pattern.GetIdRelation(KLinCRCError(ErrorRecord<KLinCRCError>(9))), KRelation::kConfigured);
    EXPECT_EQ(pattern.GetIdRelation(KLinCRCError(ErrorRecord<KLinCRCError>(10))), KRelation::kAbove);

    // A range needs two different ends, and 64 is one past 63, the highest LIN identifier. A
    // refused value must leave the earlier condition in place, which the Get after the block
    // confirms.
    EXPECT_FALSE(pattern.Set(sId, KVariant::Range(7, 7)));
    EXPECT_FALSE(pattern.Set(sId, KVariant::Long(64)));
    {
        // A value of the wrong type trips a check besides being refused. The block limits the
        // expectation to this one call, so the same check elsewhere in the test would not be
        // covered.
        const KExpectedChecks checks{"value.GetType() == KConfigEventMetaTypeVariant::RANGE"};
        EXPECT_FALSE(pattern.Set(sId, KVariant::String("12")));
    }
    EXPECT_EQ(pattern.Get(sId), KVariant::Range(5, 9));

    // -1 stands for all identifiers. The channel condition set at the start still holds, so the
    // same identifier on channel 2 is unrelated.
    ASSERT_TRUE(pattern.Set(sId, KVariant::Long(-1)));
    EXPECT_EQ(pattern.GetName(), "All ids");
    EXPECT_EQ(pattern.GetIdRelation(KLinCRCError(ErrorRecord<KLinCRCError>(0x3F))), KRelation::kConfigured);
    EXPECT_EQ(pattern.GetIdRelation(KLinCRCError(ErrorRecord<KLinCRCError>(0x3F, 2))), KRelation::kUnrelated);
}

TEST_F(Matching, DirectedAndIdEventsDescribeTheirTypeAndDirectionAlike) {
    using KValues = KConfigEventMetaTypeValues;
    const KConfigDirectedEvent wakeup(KEventType::kLinWakeup, KBusType::kLin);
    const KConfigIdEvent checksum(KEventType::kLinCRCError, KBusType::kLin, true);
    const KConfigIdEvent transmission(KEventType::kLinSendError, KBusType::kLin, false);
    // The tuples refer to the three events above rather than copying them. An empty value together
    // with empty value sets means that the event has no such property: the transmission error,
    // built with false, has no direction. The identifier range starts at -1 because that is the
    // value for all identifiers.
    const std::tuple<const KConfigEvent&, KConfigEventMetaType, KVariant, KValues> cases[] = {
        {wakeup, sName, KVariant::String("LIN-WakeupFrame"), KValues::Free()},
        {wakeup, sType, KVariant::String("LIN-WakeupFrame"), KValues::Free()},
        {wakeup, sDirection, KVariant::Long(kRX | kTX), KValues::FlagSet(kRX | kTX)},
        {wakeup, sId, {}, {}},
        {checksum, sName, KVariant::String("All ids"), KValues::Free()},
        {checksum, sType, KVariant::String("LIN-ChecksumError"), KValues::Free()},
        {checksum, sDirection, KVariant::Long(kRX | kTX), KValues::FlagSet(kRX | kTX)},
        {checksum, sId, KVariant::Long(-1), KValues::Range(-1, 63)},
        {transmission, sType, KVariant::String("LIN-TransmissionError"), KValues::Free()},
        {transmission, sDirection, {}, {}},
        {transmission, sDlc, {}, {}},
    };
    for (const auto& [event, type, value, values] : cases) {
        // Names the event and property in a failure message, which the line number inside a loop
        // cannot do.
        SCOPED_TRACE(event.GetType() + " " + std::to_string(static_cast<int>(type)));
        EXPECT_EQ(event.Get(type), value);
        EXPECT_EQ(event.GetMetaTypeValues(type), values);
    }
}

TEST_F(Matching, SetTellsTheObserversOfEveryAcceptedChange) {
    struct KObserver final : IConfigEventObserver {
        void OnConfigEventChanged(const KConfigEvent& /*event*/) override { ++mChanges; }
        int mChanges = 0;
    } observer;
    KConfigIdEvent pattern(KEventType::kLinSendError, KBusType::kLin, false);
    pattern.AddObserver(&observer);
    // Built without a direction, the pattern refuses one, and 99 is beyond the highest identifier
    // 63. Refused values must not notify, so of the three calls just the identifier 3 counts.
    EXPECT_FALSE(pattern.Set(sDirection, KVariant::Long(kRX)));
    EXPECT_TRUE(pattern.Set(sId, KVariant::Long(3)));
    EXPECT_FALSE(pattern.Set(sId, KVariant::Long(99)));
    EXPECT_EQ(observer.mChanges, 1);
    EXPECT_TRUE(pattern.IsEventConfigured(KLinSendError(ErrorRecord<KLinSendError>(3)), true));
}

TEST_F(Matching, SleepWakeUpAndReceiveErrorsFollowTheirOwnRules) {
    // A wake-up condition accepts two kinds of event: the wake-up itself and a sleep-mode event
    // that reports the awake state.
    const KConfigLINEventWithoutID wakeup(KEventType::kLinWakeup, {1, KBusType::kLin});
    KLinSleepModeEvent awake;
    awake.GetRecord().mIsAwake = 1;
    KLinSleepModeEvent asleep;
    asleep.GetRecord().mIsAwake = 0;
    EXPECT_TRUE(wakeup.IsEventConfigured(awake, true));
    EXPECT_FALSE(wakeup.IsEventConfigured(asleep, true));
    EXPECT_TRUE(wakeup.IsEventConfigured(KLinWakeupEvent(), true));
    // The clone keeps the rules: a plain event type would match no sleep-mode event.
    EXPECT_TRUE(wakeup.Clone()->IsEventConfigured(awake, true));

    const KConfigLINEventWithoutID sleep(KEventType::kLinSleepMode, {1, KBusType::kLin});
    EXPECT_TRUE(sleep.IsEventConfigured(asleep, true));
    // Identifier 0x3C with a first data byte of 0 is LIN's go-to-sleep command, so an ordinary
    // frame can fulfil the sleep condition as well.
    EXPECT_TRUE(sleep.IsEventConfigured(KLinMessage(FrameRecord(0x3C, {0, 0xFF})), true));
    EXPECT_FALSE(sleep.IsEventConfigured(awake, true));

    const KConfigLINEventWithoutID receiveError(KEventType::kLinReceiveError, {1, KBusType::kLin});
    KLinReceiveError headerError;
    // Both errors have the same type and differ in their state reason: 0x03 is accepted and 0x25
    // is not. The condition therefore has to look at the reason and cannot go by the type alone.
    headerError.SetStateReason(0x03);
    KLinReceiveError responseError;
    responseError.SetStateReason(0x25);
    EXPECT_TRUE(receiveError.IsEventConfigured(headerError, true));
    EXPECT_FALSE(receiveError.IsEventConfigured(responseError, true));
    EXPECT_TRUE(receiveError.IsEventConfigured(KLinUnexpectedWakeupEvent(), true));

    // Bit disturbances are no configurable events, and still match their type.
    const KConfigLINEventWithoutID disturbance(KEventType::kLinBitDisturbance, {kAnyChannel, KBusType::kLin});
    EXPECT_TRUE(disturbance.IsEventConfigured(KLinBitDisturbanceEvent(), true));
}

TEST_F(Matching, AWakeUpMatchesInItsDirection) {
    KConfigDirectedEvent pattern(KEventType::kLinWakeup, KBusType::kLin);
    ASSERT_TRUE(pattern.Set(sDirection, KVariant::Long(kTX)));
    KLinWakeupEvent external;
    // An external wake-up counts as received, so a pattern for kTX refuses it and takes the one
    // whose record does not set the flag.
    external.GetRecord().mExternal = 1;
    EXPECT_FALSE(pattern.IsEventConfigured(external, true));
    EXPECT_TRUE(pattern.IsEventConfigured(KLinWakeupEvent(), true));
    EXPECT_EQ(pattern.GetName(), "LIN-WakeupFrame");
}

TEST_F(Matching, AResponseEventTellsTheSituationsOfItsFrame) {
    KLinReceiveError illegal(KILinReceiveError(0x12));
    illegal.SetStateReason(0x45);
    KLinReceiveError inHeader(KILinReceiveError(0x12));
    inHeader.SetStateReason(0x43);
    KILinShortOrSlowResponse shortRecord;
    shortRecord.mId = 0x12;
    const KLinShortOrSlowResponse shortResponse(shortRecord);

    struct KCase {
        // The setters share their names with getters. The parameter list in this pointer type
        // picks the setter when a row takes the address.
        void (KConfigLinResponseEvent::*mpSetter)(bool);
        // Points to events declared before the table, which have to outlive the loop.
        const KGeneralEvent* mpEvent;
        bool mMatches;
    };
    const KLinCRCError crcError(ErrorRecord<KLinCRCError>(0x12));
    const KLinSendError noResponse(ErrorRecord<KLinSendError>(0x12));
    const KLinSendError otherNoResponse(ErrorRecord<KLinSendError>(0x13));
    const KCase cases[] = {
        {&KConfigLinResponseEvent::CSError, &crcError, true},
        {&KConfigLinResponseEvent::IllegalResponse, &illegal, true},
        {&KConfigLinResponseEvent::IllegalResponse, &inHeader, false},
        {&KConfigLinResponseEvent::IllegalResponse, &shortResponse, true},
        {&KConfigLinResponseEvent::NoResponse, &noResponse, true},
        {&KConfigLinResponseEvent::NoResponse, &otherNoResponse, false},
        {&KConfigLinResponseEvent::IllegalResponse, &crcError, false},
    };
    for (const KCase& each : cases) {
        // A new pattern for each row, so that no situation stays switched on from the row before.
        // The refusal before the setter runs shows that the match afterwards comes from that one
        // situation.
        KConfigLinResponseEvent pattern(0x12, 1, false);
        EXPECT_FALSE(pattern.IsEventConfigured(*each.mpEvent, true));
        (pattern.*each.mpSetter)(true);
        EXPECT_EQ(pattern.IsEventConfigured(*each.mpEvent, true), each.mMatches) << each.mpEvent->GetType();
    }
    // The valid frame is accepted without any setter, so this situation is on from the start,
    // unlike the ones in the table.
    EXPECT_TRUE(KConfigLinResponseEvent(0x12, 1, false).IsEventConfigured(KLinMessage(FrameRecord(0x12, {1})), true));
}

TEST_F(Matching, ResponseContentIsComparedFromTheStartPosition) {
    KConfigLinResponseEvent pattern(0x12, 1, false);
    pattern.ConsiderResponseContent(true);
    // Positions count from 1: with 1 the list is held against data bytes one and two, and with 2
    // further down it starts at 0x34.
    pattern.StartComparePosition(1);
    pattern.ComparedContentList({0x12, 0x34});
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {0x12, 0x34})), true));
    EXPECT_FALSE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {0x12, 0x35})), true));
    {
        // Comparing content with a frame that has no data trips a check and gives no match.
        const KExpectedChecks checks{"false"};
        EXPECT_FALSE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {})), true));
    }
    // The bytes past the length are compared too: a fresh record holds 0xFF there.
    pattern.ComparedContentList({0x12, 0x34, 0xFF});
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {0x12, 0x34})), true));

    pattern.StartComparePosition(2);
    pattern.ComparedContentList({0x34});
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {0x12, 0x34})), true));

    // Position 8 is the last data byte. A list of two would need a ninth, so it cannot match,
    // while {8} alone fits exactly.
    pattern.StartComparePosition(8);
    pattern.ComparedContentList({8, 0xFF});
    EXPECT_FALSE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {1, 2, 3, 4, 5, 6, 7, 8})), true));
    pattern.ComparedContentList({8});
    EXPECT_TRUE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {1, 2, 3, 4, 5, 6, 7, 8})), true));

    // The list is still {8} and the frame starts with 8, so the refusal comes from position 0,
    // which lies before the first byte.
    pattern.StartComparePosition(0);
    EXPECT_FALSE(pattern.IsEventConfigured(KLinMessage(FrameRecord(0x12, {8})), true));
}

TEST_F(Matching, NADConditionsApplyToDiagnosticFrames) {
    // The identifiers are sent low byte first: 0x34 0x12 is supplier 0x1234 and 0x78 0x56 is
    // function 0x5678. Service 0xB0 is addressed to the initial NAD 0x7F and ends with the new NAD
    // 0x0A.
    const KLinMessage assignNAD(FrameRecord(0x3C, {0x7F, 0x06, 0xB0, 0x34, 0x12, 0x78, 0x56, 0x0A}));
    // Service 0xB2 is addressed to the configured NAD, here 0x0A. Its identifiers sit one byte
    // later than in the frame above, after the 0x00.
    const KLinMessage readById(FrameRecord(0x3C, {0x0A, 0x06, 0xB2, 0x00, 0x34, 0x12, 0x78, 0x56}));

    KConfigLinResponseEvent pattern(0x3C, 1, false);
    pattern.ConsiderInitialNAD(true);
    pattern.InitalNAD(0x7F);
    pattern.SupplierID(0x1234);
    pattern.FunctionID(0x5678);
    EXPECT_TRUE(pattern.IsEventConfigured(assignNAD, true));
    pattern.FunctionID(0x5679);
    EXPECT_FALSE(pattern.IsEventConfigured(assignNAD, true));
    {
        // With just the initial NAD considered, this service trips a check and does not match.
        const KExpectedChecks checks{"false"};
        EXPECT_FALSE(pattern.IsEventConfigured(readById, true));
    }

    pattern.ConsiderConfiguredNAD(true);
    pattern.ConfiguredNAD(0x0A);
    // The function id is still 0x5679 from above while this frame carries 0x5678, and it matches
    // all the same. For this frame the configured NAD decides, as the change to 0x0B shows.
    EXPECT_TRUE(pattern.IsEventConfigured(readById, true));
    pattern.ConfiguredNAD(0x0B);
    EXPECT_FALSE(pattern.IsEventConfigured(readById, true));
}

TEST_F(Matching, AResponseEventClonesWholeAndComparesByItsFrame) {
    KConfigLinResponseEvent pattern(0x12, 1, false);
    // Both settings depart from the defaults, so a clone that lost them would accept the plain
    // frame and refuse the checksum error.
    pattern.ValidFrame(false);
    pattern.CSError(true);

    const auto pClone = pattern.Clone();
    ASSERT_NE(dynamic_cast<const KConfigLinResponseEvent*>(pClone.get()), nullptr);
    EXPECT_TRUE(pClone->IsEventConfigured(KLinCRCError(ErrorRecord<KLinCRCError>(0x12)), true));
    EXPECT_FALSE(pClone->IsEventConfigured(KLinMessage(FrameRecord(0x12, {1})), true));

    // Differs in the event-triggered flag and in the response conditions, and still compares
    // equal. Compare goes by the frame, to which the sub-identifier belongs.
    KConfigLinResponseEvent other(0x12, 1, true);
    EXPECT_TRUE(pattern.Compare(other));
    other.SetSubIdentifier(1, 1);
    EXPECT_FALSE(pattern.Compare(other));
}

TEST_F(Matching, ATraceLineGivesItsPattern) {
    KLinMessage remoteRequest(FrameRecord(0x12, {}, KLinDirection::kTx));
    remoteRequest.SetRTR(true);
    const auto pFrame = remoteRequest.GetConfigEvent();
    const auto* pMessage = dynamic_cast<const KConfigLinMessage*>(pFrame.get());
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->GetId(), 0x12U);
    EXPECT_EQ(pMessage->GetChannel(), 1);
    // The remote request adds its own flag to the direction, so the pattern does not collapse into
    // one for ordinary sent frames.
    EXPECT_EQ(pMessage->GetDirFlags(), kTX | KConfigMessage::kRemoteFlag);
    EXPECT_EQ(pMessage->GetName(), "Status");

    KLinCRCError crcError(ErrorRecord<KLinCRCError>(0x12));
    crcError.SetDir(KLinDirection::kTx);
    const auto pError = crcError.GetConfigEvent();
    ASSERT_NE(dynamic_cast<const KConfigIdEvent*>(pError.get()), nullptr);
    EXPECT_EQ(pError->GetType(), "LIN-ChecksumError");
    EXPECT_EQ(pError->GetName(), "Status");
    EXPECT_EQ(pError->Get(sDirection), KVariant::Long(kTX));
    EXPECT_EQ(pError->Get(sChannel), KVariant::Long(1));

    const auto pWakeup = KLinWakeupEvent().GetConfigEvent();
    EXPECT_EQ(pWakeup->GetName(), "LIN-WakeupFrame");
    EXPECT_EQ(pWakeup->Get(sChannel), KVariant::Long(kAnyChannel));
    // The pattern of a wake-up covers both directions, whereas the checksum error above hands its
    // own direction on.
    EXPECT_EQ(pWakeup->Get(sDirection), KVariant::Long(kRX | kTX));

    EXPECT_EQ(KLinReceiveError().GetConfigEvent()->GetName(), "LIN receive error");
    EXPECT_EQ(KLinSyncError().GetConfigEvent()->GetName(), "LinSyncError");
    // Not every event has a pattern, so callers of GetConfigEvent must be ready for null.
    EXPECT_EQ(KLinSpikeEvent().GetConfigEvent(), nullptr);
}

TEST_F(Matching, PlaceholdersStandForThePattern) {
    // A sleep-mode pattern has no placeholder event and gives null.
    EXPECT_EQ(KConfigDirectedEvent(KEventType::kLinSleepMode, KBusType::kLin).CreateKGeneralEvent(), nullptr);

    KConfigDirectedEvent wakeup(KEventType::kLinWakeup, KBusType::kLin);
    wakeup.SetChannel(2);
    wakeup.SetDirFlags(kRX);
    const auto pWakeup = wakeup.CreateKGeneralEvent();
    // A cast to a reference throws when the type is wrong, so the lines after it can rely on the
    // wake-up class.
    const auto& wakeupEvent = dynamic_cast<const KLinWakeupEvent&>(*pWakeup);
    EXPECT_TRUE(wakeupEvent.IsPlaceholder());
    // The reverse of the matching rule: direction kRX becomes an external wake-up.
    EXPECT_TRUE(wakeupEvent.IsExternal());
    EXPECT_EQ(wakeupEvent.GetChannel(), 2);

    KConfigLinMessage message(0x12, 1, false);
    message.SetDir(kTX);
    const auto pFrame = message.CreateKGeneralEvent();
    const auto& frame = dynamic_cast<const KLinMessage&>(*pFrame);
    EXPECT_TRUE(frame.IsPlaceholder());
    EXPECT_EQ(frame.GetId(), 0x12);
    EXPECT_EQ(frame.GetDir(), KLinDirection::kTx);
    // Without an identifier there is no frame to stand for the pattern, so the result is null.
    EXPECT_EQ(KConfigLinMessage(false).CreateKGeneralEvent(), nullptr);
}

}  // namespace
