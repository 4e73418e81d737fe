/*
 * Checks what the LIN event classes derive from their raw records: valid data bytes, end times and
 * durations, error texts, sleep mode explanations, and the node or frame that an event belongs to.
 * Most tests fill a record, wrap it in its event class and compare the accessors' answers, often
 * just inside and just outside a limit. Those that depend on the protocol, the slaves or the
 * signals load an example network first, because the events look these up by channel.
 */
#include <limits>

#include "lin/channel/LinEventTriggeredFrameManager.h"
#include "lin/event/LinEvents.h"
#include "lin/event/UnusedBits.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

class Accessors : public KNetworkFixture {};

/// Starts at 100, has byte n end at 1000 + n, and is stamped 5000.
template <typename Record>
Record Timed(Record record) {
    record.mStartOfFrame = 100;
    record.mTimeStamp = 5000;
    record.mEarlyStopbitOffset = 20;
    std::ranges::generate(record.mByteTimestamps, [time = 1000]() mutable { return time++; });
    return record;
}

// All eight data bytes are filled, so a zero read from a later one can only come from the
// accessor's limit.
KILinReceiveError ReceiveError(std::uint8_t stateReason, std::int8_t dlc = 4) {
    KILinReceiveError record(0x10);
    record.mStateReason = stateReason;
    record.mDlc = dlc;
    record.mData = {1, 2, 3, 4, 5, 6, 7, 8};
    return record;
}

TEST_F(Accessors, DataBytesEndWhereTheValidOnesDo) {
    KLinMessage frame(MakeFrame(1, {0x11, 0x22}));
    // The frame has two bytes, so only index 1 may take the new value; -1, 2 and 8 have to be
    // ignored.
    for (const int index : {-1, 1, 2, 8}) {
        frame.SetDataByte(index, 0x33);
    }
    EXPECT_THAT(frame.GetDataBytes(), testing::ElementsAre(0x11, 0x33, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF));
    EXPECT_EQ(frame.GetDataByte(2), 0);
    // A DLC of 20 must not open up index 8, because there are just eight data bytes.
    frame.GetRecord().mDlc = 20;
    EXPECT_EQ(frame.GetDataByte(8), 0);
    frame.GetRecord().mDlc = kLinPlaceholderDlc;
    EXPECT_TRUE(frame.IsPlaceholder());
    EXPECT_EQ(frame.GetDataByte(0), 0);
    EXPECT_TRUE(frame.SignalObjectAction()->empty());

    // Here the error's state sets the limit and not the DLC of 4: 0x06 means that two bytes had
    // arrived.
    const KLinReceiveError error(ReceiveError(0x06));
    EXPECT_EQ(error.GetDataByte(1), 2);
    EXPECT_EQ(error.GetDataByte(2), 0);
}

TEST_F(Accessors, AnIndexOutsideAnArrayReadsZeroAndWritesNothing) {
    KLinSyncError syncError;
    syncError.SetEndOfErrorTime(-1);
    syncError.SetTimeDiff(3, 7);
    // Four differences are kept, so 3 is the last index and 4 the first to be ignored.
    syncError.SetTimeDiff(4, 8);
    syncError.SetTimeDiff(-1, 9);
    EXPECT_EQ(syncError.GetTimeDiff(3), 7);
    EXPECT_EQ(syncError.GetTimeDiff(4), 0);
    EXPECT_EQ(syncError.GetEndOfErrorTime(), -1);
    EXPECT_EQ(syncError.GetSynchDelimiterLengthNS(), 0);

    const KExpectedChecks checks{"index < 9", "index < 9", "index < mNumUpdates", "index < mNumUpdates"};
    KLinMessage frame(Timed(KILinMessage()));
    // Valid indexes run from 0 to 8, for the header, up to eight data bytes and the checksum. The
    // refused write leaves the rest alone: the header still ends at 1000 plus the offset of 20.
    frame.SetDatabyteTimestamp(9, 1);
    EXPECT_EQ(frame.GetDatabyteTimestamp(9), 0);
    EXPECT_EQ(frame.GetEndOfHeader(), 1020);

    KLinCSModelUpdate update;
    update.GetRecord().mUpdates = {0x45, 0xC6, 0x07};
    update.GetRecord().mNumUpdates = 2;
    const KLinCSModelUpdate copy(update);
    // The upper two bits of an entry hold the model and the lower six the id, so 0x45 is enhanced
    // and 0xC6 is id 6 with an unknown model.
    EXPECT_EQ(copy.GetChecksumModel(0), KLinChecksumModel::kEnhanced);
    EXPECT_EQ(copy.GetChecksumModel(1), KLinChecksumModel::kUnknown);
    EXPECT_EQ(copy.GetId(1), 6);
    EXPECT_EQ(copy.GetId(2), 0);
    // A count that would admit index 64 does not make an entry there readable.
    update.GetRecord().mNumUpdates = 65;
    EXPECT_EQ(update.GetId(64), 0);
}

TEST_F(Accessors, AFrameOfMeasuredLengthEndsWithItsChecksumByte) {
    KLinMessage frame(Timed(KILinMessage()));
    frame.SetHasMeasuredChecksumModel(true);
    // A measured checksum model alone does not matter; without a measured DLC the frame's own time
    // stamp is its end.
    EXPECT_EQ(frame.GetEOF(), 5000);
    frame.SetHasMeasuredDlc(true);
    frame.SetHasMeasuredChecksumModel(false);
    // Byte 0 is the header, so the checksum of a frame with DLC n has index n + 1: DLC 2 ends at
    // 1003 and DLC 7 at 1008. From 8 on the time stamp is used, as index 9 does not exist, and a
    // negative DLC falls back to the header's end at 1000.
    for (const auto& [dlc, end] : {std::pair{2, 1003}, {7, 1008}, {8, 5000}, {99, 5000}, {-1, 1000}, {-128, 1000}}) {
        frame.GetRecord().mDlc = static_cast<std::int8_t>(dlc);
        EXPECT_EQ(frame.GetEOF(), end) << dlc;
    }
}

TEST_F(Accessors, DurationsRunFromTheStartOfFrameToTheLastStopBit) {
    KLinCRCError frame(Timed(KILinCRCError()));
    EXPECT_EQ(frame.GetEventDuration(), 5000 - 100 + 20);
    frame.SetHasMeasuredDlc(true);
    frame.SetEarlyStopbitOffsetResponse(30);
    EXPECT_EQ(frame.GetEventDuration(), 1003 - 100 + 30);
    // Subtracting the start from the smallest value would overflow, so the result has to stay
    // negative instead of wrapping round to a huge duration.
    frame.SetDatabyteTimestamp(3, std::numeric_limits<std::int64_t>::min());
    EXPECT_LT(frame.GetEventDuration(), 0);
    // Without a start of frame there is nothing to measure from, and the duration is 0.
    frame.SetStartOfFrameNS(0);
    EXPECT_EQ(frame.GetEventDuration(), 0);

    EXPECT_EQ(KLinSendError(Timed(KILinSendError())).GetEventDuration(), 5000 - 100 + 20);
    // State 6 means that two bytes had arrived, so the end is that of byte 2, at 1002. An error in
    // sleep mode has no data, and the header's end counts.
    EXPECT_EQ(KLinReceiveError(Timed(ReceiveError(0x06))).GetEventDuration(), 1002 - 100 + 20);
    EXPECT_EQ(KLinReceiveError(Timed(ReceiveError(0x1F))).GetEventDuration(), 1000 - 100 + 20);

    KLinShortOrSlowResponse response(Timed(KILinShortOrSlowResponse()));
    // Up to two response bytes select the matching byte's end; from three on, and for a count far
    // too large, the time stamp is taken.
    for (const auto& [bytes, end] : {std::pair{0U, 1000}, {2, 1002}, {3, 5000}, {0xFFFFFFFF, 5000}}) {
        response.GetRecord().mNumberOfRespBytes = bytes;
        EXPECT_EQ(response.GetEventDuration(), end - 100 + 20) << bytes;
    }
    // No DLC can ask for more than eight data bytes and a checksum.
    response.GetRecord().mNumberOfRespBytes = 9;
    for (const std::int8_t dlc : {std::int8_t{9}, kLinPlaceholderDlc, kLinUnknownDlc}) {
        response.GetRecord().mDlc = dlc;
        EXPECT_EQ(response.GetEventDuration(), 5000 - 100 + 20) << int{dlc};
    }
}

TEST_F(Accessors, ReceiveErrorsAreClassifiedAndWorded) {
    // The lower hex digit of the state reason is the state and the upper one the kind of error.
    // States from 4 on wait for data, so 0x15 means state 5 with one byte received. With DLC 4
    // state 8 is the wait for the checksum, while DLC -1 leaves room for eight data bytes and
    // moves that to state 0xC. 0xD5 is a header error by its kind alone, although it shares its
    // state with 0x15.
    const struct {
        std::uint8_t mStateReason;
        std::int8_t mDlc;
        bool mIsHeaderError;
        int mNumBytes;
        const char* mpText;
    } kCases[] = {
        {0x10, 4, true, 0, "unexpected byte during bus idle phase"},
        {0x51, 4, true, 0, "disturbed start bit while waiting for sync break"},
        {0x32, 4, true, 0, "unexpected break while waiting for sync field"},
        {0x13, 4, true, 0, "invalid byte while waiting for LIN id"},
        {0x24, 4, false, 0, "framing error while waiting for data byte 1"},
        {0x15, 4, false, 1, "Bit error while waiting for data byte 2"},
        {0x07, 4, false, 3, "timeout while waiting for data byte 4"},
        {0x18, 4, false, 4, "invalid byte while waiting for checksum field"},
        {0x49, 4, false, 5, "unknown error in unknown state"},
        {0x09, -1, false, 5, "timeout while waiting for data byte 6"},
        {0x0C, -1, false, 8, "timeout while waiting for checksum field"},
        {0x2D, 8, false, 0, "framing error in unknown state"},
        {0x6E, 4, false, 0, "unknown problem (consecutive error)"},
        {0x1F, 4, true, 0, "invalid byte during sleep mode"},
        {0xD5, 4, true, 1, "incorrect sync break length"},
        {0xE2, 4, true, 0, "incorrect sync delimiter length"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.mpText);
        const KLinReceiveError error(ReceiveError(row.mStateReason, row.mDlc));
        EXPECT_EQ(error.IsHeaderError(), row.mIsHeaderError);
        EXPECT_EQ(error.GetNumBytes(), row.mNumBytes);
        EXPECT_EQ(error.StateReason2String(), row.mpText);
    }
    // State 0 fits only an unexpected byte; with a timeout it trips this check and still gets a
    // text.
    const KExpectedChecks checks{"state != 0"};
    EXPECT_EQ(KLinReceiveError().StateReason2String(), "timeout during bus idle phase");
}

TEST_F(Accessors, OnlyAStrayByteHasAStartOfItsOwn) {
    KLinReceiveError error(Timed(KILinReceiveError()));
    // At this rate a bit lasts 100 ns and the ten bits of a byte 1000, so the byte began at 5000 -
    // 1000 + 20 = 4020. That holds for kind 1 in states 0, 0xE and 0xF; 0x20 has the right state
    // but the wrong kind.
    error.SetChannelBaudrate(10'000'000);
    for (const auto& [stateReason, start] : {std::pair{0x10, 4020}, {0x1E, 4020}, {0x1F, 4020}, {0x13, 0}, {0x20, 0}}) {
        error.SetStateReason(static_cast<std::uint8_t>(stateReason));
        EXPECT_EQ(error.GetStartOfByte(), start) << stateReason;
    }
}

TEST_F(Accessors, SleepModeChangesAreExplainedInTermsOfTheChannelsProtocol) {
    LoadExample("door.ldf", 1);
    LoadExample("wiper.ldf", 2);
    // Reason 9 has no text of its own. The answer then depends on the direction, and when waking
    // also on the protocol: version 2.1 on channel 1 mentions bus traffic, version 1.3 on channel
    // 2 does not.
    const auto explain = [](KChannel channel, bool wasAwake, bool isAwake, std::uint8_t reason) {
        KILinSleepModeEvent record;
        record.mChannel = channel;
        record.mWasAwake = wasAwake;
        record.mIsAwake = isAwake;
        record.mReason = KLinSleepModeEvent::KReason{reason};
        return KLinSleepModeEvent(record).GetExplanationString();
    };
    EXPECT_EQ(explain(1, true, true, 3), "ignoring silent sleep mode command due to bus traffic");
    EXPECT_EQ(explain(1, true, false, 0), "starting up in sleep mode");
    EXPECT_EQ(explain(1, false, true, 0), "starting up in wake mode");
    EXPECT_EQ(explain(1, true, false, 9), "no explanation");
    EXPECT_EQ(explain(1, false, true, 9), "waking up due to external wakeup frame or bus traffic");
    EXPECT_EQ(explain(2, false, true, 9), "waking up due to external wakeup frame");
}

TEST_F(Accessors, SlavesAreFoundByConfiguredOrInitialNAD) {
    const TarnLib::ILINBus& bus = LoadExample("door.ldf");
    const auto* pMirror = bus.GetSlaveNodes().Find("Mirror");
    // Mirror was given 0x0B in place of its initial 0x02, so each lookup must know only its own
    // kind of NAD.
    EXPECT_EQ(KLinMessage::FindNode(&bus, 0x0B), pMirror);
    EXPECT_EQ(KLinMessage::FindNodeByInitialNAD(&bus, 0x02), pMirror);
    EXPECT_EQ(KLinMessage::FindNode(&bus, 0x02), nullptr);
    EXPECT_EQ(KLinMessage::FindNodeByInitialNAD(&bus, 0x0C), nullptr);
    EXPECT_EQ(KLinMessage::FindNode(nullptr, 0x0B), nullptr);
}

TEST_F(Accessors, BitsWithoutASignalHaveToBeRecessive) {
    LoadExample("door.ldf");
    EXPECT_TRUE(LINCheckUnusedBits(MakeFrame(0x20, {0x00, 0x00, 0x7C, 0x00})));
    // 0x78 differs from 0x7C in bit 2, which no signal covers and which is now dominant.
    EXPECT_FALSE(LINCheckUnusedBits(MakeFrame(0x20, {0x00, 0x00, 0x78, 0x00})));
    // Bytes past the end of the defined frame carry no signals either, so the single zero bit in
    // 0x7F is enough to fail.
    EXPECT_FALSE(LINCheckUnusedBits(MakeFrame(0x20, {0x00, 0x00, 0x7C, 0x00, 0xFF, 0xFF, 0xFF, 0x7F})));
    // The first byte of such a response repeats the frame's protected id, so its zeros are not
    // held against it.
    EXPECT_TRUE(LINCheckUnusedBits(MakeFrame(0x23, {0x00, 0xFC}))) << "answers an event-triggered frame";
    EXPECT_FALSE(LINCheckUnusedBits(MakeFrame(0x22, {0x00, 0, 0, 0, 0})));
    EXPECT_TRUE(LINCheckUnusedBits(MakeFrame(0x01, {0x00}))) << "not in the database";
}

TEST_F(Accessors, EventTriggeredResponsesAreChargedToTheFrameThatAnswered) {
    // 0x93 is a protected id: without its two parity bits it is 0x13, the frame that answered. It
    // counts only once the frame is marked as event-triggered.
    KLinMessage frame(MakeFrame(0x3A, {0x93}));
    EXPECT_EQ(frame.GetIdForPublisher(), 0x3A);
    frame.SetETF(true);
    EXPECT_EQ(frame.GetIdForPublisher(), 0x13);
    // An associated id that was set explicitly takes precedence over the one in the first data
    // byte.
    frame.SetETFAssocData(2, 0x3A);
    EXPECT_EQ(frame.GetIdForPublisher(), 0x3A);
    frame.SetETFIllegalResponse();
    EXPECT_EQ(frame.GetIdForPublisher(), kLinNoFrameId);
    frame.ResetETFData();
    EXPECT_FALSE(frame.IsEventTriggeredFrame());

    // CRC errors take the mark from the table of their channel, so the same data is charged
    // differently on channels 1 and 2.
    KLinEventTriggeredFrameManager::Instance().SetEventTriggeredFrame(2, 0x3A);
    EXPECT_EQ(KLinCRCError(MakeFrame<KILinCRCError>(0x3A, {0x93}, 1)).GetIdForPublisher(), 0x3A);
    EXPECT_EQ(KLinCRCError(MakeFrame<KILinCRCError>(0x3A, {0x93}, 2)).GetIdForPublisher(), 0x13);

    // Without a response there is no first byte to name a slave's frame, so an event-triggered
    // header is charged to none.
    KLinSendError noResponse{KILinSendError(0x3A)};
    EXPECT_EQ(noResponse.GetIdForPublisher(), 0x3A);
    noResponse.SetETF(true);
    EXPECT_EQ(noResponse.GetIdForPublisher(), kLinNoFrameId);
    EXPECT_EQ(KLinReceiveError(KILinReceiveError(0x3D)).GetIdForPublisher(), kLinNoFrameId);
}

TEST_F(Accessors, DiagnosticFramesNameTheirSlave) {
    // Byte 0 is the NAD and byte 2 the service. 0xB0 assigns a NAD, so a request with it still
    // uses the slave's initial one, and so do its answers: 0xF0, which is 0xB0 + 0x40, and the
    // refusal 0x7F followed by 0xB0. A response of seven bytes is not evaluated, and 255 stands
    // for no NAD.
    const struct {
        KILinMessage mRecord;
        int mPublisher;
        int mSubscriber;
        bool mIsInitial;
    } kCases[] = {
        {MakeFrame(0x3D, {5, 6, 0xF0, 0, 0, 0, 0, 0}), 5, 255, true},
        {MakeFrame(0x3D, {5, 6, 0x7F, 0xB0, 0, 0, 0, 0}), 5, 255, true},
        {MakeFrame(0x3D, {5, 6, 0x7F, 0xB2, 0, 0, 0, 0}), 5, 255, false},
        {MakeFrame(0x3D, {5, 6, 0xB0, 0, 0, 0, 0, 0}), 5, 255, false},
        {MakeFrame(0x3D, {5, 6, 0xF0, 0, 0, 0, 0}), 255, 255, false},
        {MakeFrame(0x3C, {10, 6, 0xB0, 0, 0, 0, 0, 0}), 255, 10, true},
        {MakeFrame(0x3C, {10, 6, 0xF0, 0, 0, 0, 0, 0}), 255, 10, false},
        {MakeFrame(0x3B, {10, 6, 0xB0, 0, 0, 0, 0, 0}), 255, 255, false},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        const KLinMessage frame(row.mRecord);
        // Both calls get the same flag, so the one that finds no slave must leave alone what the
        // other has set.
        bool isInitial = false;
        EXPECT_EQ(frame.GetNADForPublisher(isInitial), row.mPublisher);
        EXPECT_EQ(frame.GetNADForSubscriber(isInitial), row.mSubscriber);
        EXPECT_EQ(isInitial, row.mIsInitial);
    }
}

TEST_F(Accessors, DisturbanceTypesGoByTheirExactNames) {
    using KEvent = KLinBitDisturbanceEvent;
    using KType = KEvent::KDisturbanceType;
    EXPECT_EQ(KEvent::DisturbanceType2String(KType::kVariableBitstream), "variableBitstream");
    EXPECT_EQ(KEvent::DisturbanceType2String(KType{5}), "");
    EXPECT_EQ(KEvent::String2DisturbanceType("recessive"), KType::kRecessive);
    // An unknown name gives kDominant just as a real one does, so the validity check is needed to
    // tell them apart.
    EXPECT_EQ(KEvent::String2DisturbanceType("Recessive"), KType::kDominant);
    EXPECT_TRUE(KEvent::DisturbanceStringIsValid("dominant"));
    EXPECT_FALSE(KEvent::DisturbanceStringIsValid("Recessive"));
}

}  // namespace
