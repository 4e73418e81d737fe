/*
 * Checks the text and the value that LIN events give for the columns of the trace. A test fills a
 * raw record, wraps it in its event class and asks for columns: Cell() returns the text and
 * CellOf() the cell with the value behind it. The fixture loads two databases, and names, senders
 * and checksum models follow from the channel a record carries. The number base and the list of
 * nominal baud rates are global, so what a test changes there has to be put back. After changing a
 * record the tests build a new event from it.
 */
#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "host/base/texts/TraceTexts.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"
#include "support/Reports.h"

namespace {

using enum KTraceControlColumn;

constexpr KChannel kDoor = 1;             // door.ldf, LIN 2.1
constexpr KChannel kWiper = 2;            // wiper.ldf, LIN 1.3
// In nanoseconds: 1e9 / 19200 is 52083.33, cut to a whole number. 34 bits are therefore 1,770,822
// ns, shown as 1.771 ms.
constexpr std::int64_t kBitTime = 52083;  // At 19200 bit/s.

/// What the trace shows in a column, or "-" for a cell that the event leaves empty.
std::string Cell(const ITraceLine& line, KTraceControlColumn column, KTraceControlLineItem item = {}) {
    // GetItem() tells by its result whether it filled the cell, and the check makes sure that this
    // agrees with the cell itself. The item comes by value, so a call with the default starts from
    // an empty one.
    const int filled = line.GetItem(column, item);
    EXPECT_EQ(filled != 0, !item.mCell.IsEmpty()) << static_cast<int>(column);
    // A filled cell may also hold a dash as its text, as the length of a placeholder does. A look
    // at the value through CellOf() tells the two apart.
    return filled != 0 ? item.mCell.ToString() : "-";
}

KTraceCell CellOf(const ITraceLine& line, KTraceControlColumn column) {
    KTraceControlLineItem item;
    // The result is not looked at here. The callers take the value with std::get, which throws for
    // another type, so they also pin down the type of the value.
    line.GetItem(column, item);
    return item.mCell;
}

/// A frame of 19200 bit/s whose header and bytes took their nominal time, from 10 ms on.
KILinMessage TimedFrame(std::uint8_t id, std::initializer_list<std::uint8_t> data, KChannel channel = kDoor) {
    KILinMessage record = MakeFrame(id, data, channel);
    record.mChannelBaudrate = 19200;
    record.mStartOfFrame = 10'000'000;
    // Entry 0 is the end of the header, nominally 34 bits after the start.
    record.mByteTimestamps[0] = record.mStartOfFrame + 34 * kBitTime;
    // One entry for each data byte and one for the checksum, 10 bits apart. With three bytes,
    // entries 1 to 4 follow, and the last lies 34 + 40 = 74 bits after the start of the frame.
    for (std::size_t index = 1; index <= data.size() + 1; ++index) {
        record.mByteTimestamps[index] = record.mByteTimestamps[index - 1] + 10 * kBitTime;
    }
    record.mTimeStamp = record.mByteTimestamps[data.size() + 1];
    return record;
}

class Columns : public KNetworkFixture {
protected:
    Columns() {
        LoadExample("door.ldf", kDoor);
        LoadExample("wiper.ldf", kWiper);
    }

    void TearDown() override { GetGlobalParametersData().mNumberBase = KNumberBase::kHexadecimal; }
};

TEST_F(Columns, AFrameShowsWhatTheDatabaseAndTheProtocolSayOfIt) {
    KILinMessage record = MakeFrame(0x21, {0x12, 0xF0, 0x9C}, kDoor);
    record.mChecksumModel = KLinChecksumModel::kEnhanced;
    record.mSimulated = 0;
    const KLinMessage frame(record);
    EXPECT_EQ(Cell(frame, kChannel), "LIN 1");
    // In hexadecimal: identifier 21 gets the parity bits P0 = 1 and P1 = 0, which adds 40 and
    // gives the protected identifier 61.
    EXPECT_EQ(Cell(frame, kIdentifier), "21 (PID: 61)");
    EXPECT_EQ(Cell(frame, kName), "MirrorStatus");
    EXPECT_EQ(Cell(frame, kEventType), "LIN Frame (Unconditional)");
    EXPECT_EQ(Cell(frame, kDirection), "Rx");
    EXPECT_EQ(Cell(frame, kDlc), "3");
    EXPECT_EQ(Cell(frame, kData), "12 F0 9C");
    // The enhanced sum includes the protected identifier: 61 + 12 + F0 + 9C gives 01 with the
    // carries added back, and inverted FE.
    EXPECT_EQ(Cell(frame, kChecksum), "FE \"Enhanced\"");
    EXPECT_EQ(Cell(frame, kSender), "Mirror (real)");
    EXPECT_EQ(Cell(frame, kDataAndChecksumBytes), "12 F0 9C FE");
    EXPECT_EQ(Cell(frame, kHeaderBytes), "55 61");
    EXPECT_EQ(Cell(frame, kDatabaseNetwork), "door");
    EXPECT_EQ(std::get<std::uint32_t>(CellOf(frame, kChecksum).GetValue()), 0xFE);

    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    EXPECT_EQ(Cell(frame, kIdentifier), " 33 (PID:  97)");
    EXPECT_EQ(Cell(frame, kChecksum), "254 \"Enhanced\"");
    EXPECT_EQ(Cell(frame, kDlc), "3");
}

TEST_F(Columns, ChannelAllAndADynamicFrame) {
    KILinMessage record = MakeFrame(0x1A, {1}, kAnyChannel);
    record.mSubIdentifier.mNad = 0x05;
    const KLinMessage frame(record);
    EXPECT_EQ(Cell(frame, kChannel), "LIN all");
    EXPECT_EQ(std::get<std::uint32_t>(CellOf(frame, kChannel).GetValue()), 0xFFFF);
    // Both parity bits of 1A are 0, so the protected identifier looks like the plain one. The
    // frame counts as dynamic because of the NAD in its sub-identifier.
    EXPECT_EQ(Cell(frame, kIdentifier), "1A (PID: 1A, dynamic)");
}

TEST_F(Columns, APlaceholderHasNoDataAndADashForDlcAndChecksum) {
    KILinMessage record = MakeFrame(0x10, {}, kDoor);
    record.mDlc = kLinPlaceholderDlc;
    const KLinMessage frame(record);
    EXPECT_EQ(Cell(frame, kDlc), "-");
    EXPECT_EQ(std::get<std::uint32_t>(CellOf(frame, kDlc).GetValue()), 0xFFFFFFFF);
    EXPECT_EQ(Cell(frame, kChecksum), "-");
    // One more than a checksum byte can hold, so it cannot be mistaken for a real checksum.
    EXPECT_EQ(std::get<std::uint32_t>(CellOf(frame, kChecksum).GetValue()), 256);
    for (const auto column : {kData, kDataSecondForm, kDataAndChecksumBytes, kResponseSpace}) {
        EXPECT_EQ(Cell(frame, column), "-") << static_cast<int>(column);
    }
}

TEST_F(Columns, TheChecksumModelFollowsProtocolAndIdentifier) {
    struct KCase {
        KChannel mChannel;
        std::uint8_t mId;
        KLinChecksumModel mModel;
        std::string_view mSuffix;
    };
    // An unknown model falls back on the protocol, enhanced for LIN 2.1 and classic for LIN 1.3. A
    // model given in the record wins over that, except on 3C, where the checksum is classic
    // whatever the record says.
    for (const auto& [channel, id, model, suffix] : {
             KCase{kDoor, 0x10, KLinChecksumModel::kUnknown, "\"Enhanced\""},
             KCase{kDoor, 0x10, KLinChecksumModel::kClassic, "\"Classic\""},
             KCase{kWiper, 0x10, KLinChecksumModel::kUnknown, "\"Classic\""},
             KCase{kDoor, 0x3C, KLinChecksumModel::kEnhanced, "\"Classic\""},
         }) {
        KILinMessage record = MakeFrame(id, {1, 2}, channel);
        record.mChecksumModel = model;
        EXPECT_THAT(Cell(KLinMessage(record), kChecksum), testing::EndsWith(suffix)) << channel << " " << +id;
    }
}

TEST_F(Columns, AChecksumErrorShowsBothChecksums) {
    KILinCRCError record = MakeFrame<KILinCRCError>(0x12, {1, 2, 3}, kWiper);
    record.mCRC = 0x12;
    const KLinCRCError error(record);
    // The classic checksum of 1, 2 and 3 is 6 inverted, F9. The cell shows the received byte first
    // and this one in brackets: 12 (F9).
    const int expected = KILinMessage::CalcChecksum(kWiper, 0x12, record.GetValidBytes(), KLinChecksumModel::kUnknown);
    EXPECT_EQ(Cell(error, kChecksum), fmt::format("12 ({:02X}) \"Classic\"", expected));
    EXPECT_EQ(Cell(error, kEventType), "CSError (Invalid checksum)");
    EXPECT_EQ(Cell(error, kDataAndChecksumBytes), "01 02 03 12");
    EXPECT_EQ(Cell(error, kSender), "Wiper (simulated)");
}

TEST_F(Columns, ASenderOfAnUnknownKindGetsNoSuffix) {
    const KLinMessage frame(MakeFrame(0x21, {1, 2, 3}, kDoor));
    const KExpectedChecks checks{"publisherType >= 0 && publisherType <= 2"};
    EXPECT_EQ(frame.GetPublisherAsString(0x21, KLinDatabyteTimestampEvent::KPublisherType{7}, KLinEvent::kNoNAD, false),
              "Mirror");
}

TEST_F(Columns, ASlaveResponseToAnAssignedNADComesFromTheInitialNAD) {
    struct KCase {
        KILinMessage mRecord;
        std::string_view mSender;
    };
    const auto response = [](std::initializer_list<std::uint8_t> data) {
        return MakeFrame(kLinSlaveResponseId, data, kDoor);
    };
    // On door.ldf the Window has NAD 0x0A, initially 0x01.
    const std::array kCases{
        KCase{response({0x01, 0x01, 0xF0, 0x00}), "Window (real)"},
        KCase{response({0x01, 0x03, 0x7F, 0xB0, 0x12}), "Window (real)"},
        KCase{response({0x0A, 0x06, 0xF2, 0x34, 0x12}), "Window (real)"},
        KCase{response({0x01, 0x03, 0x7F, 0xB2, 0x12}), "Unknown node (real)"},
    };
    // F0 is the answer to service B0, and 7F followed by a service is a refusal of it. An answer
    // to B0 is looked up by the initial NAD 01, the others here by the assigned one, so 01 with a
    // refused B2 belongs to no known node.
    for (const KCase& test : kCases) {
        KILinMessage record = test.mRecord;
        record.mSimulated = 0;
        EXPECT_EQ(Cell(KLinMessage(record), kSender), test.mSender) << fmt::format("{:02X}", record.mData[2]);
    }
}

TEST_F(Columns, NamesAndKindsOfSpecialFrames) {
    const KLinMessage goToSleep(MakeFrame(0x3C, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, kDoor));
    EXPECT_EQ(Cell(goToSleep, kName), "MasterReq (\"Go-to-Sleep\")");
    EXPECT_EQ(Cell(goToSleep, kEventType), "LIN Frame (Network Management)");
    EXPECT_EQ(Cell(goToSleep, kSlotDelay), "-");

    const KLinMessage request(MakeFrame(0x3C, {0x05, 0x06, 0xB3, 0x01, 0x02, 0xFF, 0x00, 0x7F}, kDoor));
    EXPECT_EQ(Cell(request, kName), "MasterReq (\"Cond-change-NAD\")");
    EXPECT_EQ(Cell(request, kEventType), "LIN Frame (Configuration Request)");

    // The first data byte carries the protected identifier of the answering frame, A3 here, and
    // the column shows it without the parity bits as 23.
    KILinMessage record = MakeFrame(0x30, {AddIdParity(0x23), 0xFD}, kDoor);
    record.mETF = 1;
    EXPECT_EQ(Cell(KLinMessage(record), kEventType), "LIN Frame (ETF Single Response Id=0x23)");
    // A collision has no single answering frame, so neither its identifier nor a sender can be
    // given.
    record.mETFAssocIndex = KILinMessage::kETFCollision;
    const KLinMessage collision(record);
    EXPECT_EQ(Cell(collision, kEventType), "LIN Frame (ETF Single Response Id=Invalid)");
    EXPECT_EQ(Cell(collision, kSender), "-");

    // The same identifier is named by protocol: reserved on the LIN 2.1 channel, user-defined on
    // the LIN 1.3 one.
    EXPECT_EQ(Cell(KLinMessage(MakeFrame(0x3E, {}, kDoor)), kEventType), "LIN Frame (Reserved)");
    EXPECT_EQ(Cell(KLinMessage(MakeFrame(0x3E, {}, kWiper)), kEventType), "LIN Frame (User-defined)");
}

TEST_F(Columns, TheTimesOfAFrameOfNominalLength) {
    KILinMessage record = TimedFrame(0x10, {1, 2, 3});
    // 13 bits of break and 1 of delimiter leave 20 of the 34 header bits, just enough for the two
    // bytes of 10 bits. That is why the header's interbyte space comes out as 0.0.
    record.mSynchBreakLength = 13 * kBitTime;
    record.mSynchDelimiterLength = kBitTime;
    record.mResponseBaudrate = 19100;
    const KLinMessage frame(record);
    EXPECT_EQ(Cell(frame, kHeaderDuration), "1.771 ms (34.0 bits)");
    EXPECT_EQ(Cell(frame, kHeaderTolerance), "0.00 %");
    EXPECT_EQ(std::get<double>(CellOf(frame, kHeaderTolerance).GetValue()), 0);
    EXPECT_EQ(Cell(frame, kResponseDuration), "2.083 ms (40.0 bits)");
    EXPECT_EQ(Cell(frame, kResponseTolerance), "0.00 %");
    // Three data bytes and the checksum have three gaps between them; a single data byte has one.
    EXPECT_EQ(Cell(frame, kResponseInterbyteSpaces), "0.0 | 0.0 | 0.0 bits");
    EXPECT_EQ(Cell(frame, kResponseSpace), "0.000 us (0.0 bits)");
    EXPECT_EQ(Cell(frame, kHeaderInterbyteSpace), "0.0 bits");
    EXPECT_EQ(Cell(frame, kFrameDuration), "3.854 ms (74.0 bits)");
    EXPECT_EQ(Cell(frame, kSyncBreak), "677.079 us (13.0 bits)");
    EXPECT_EQ(Cell(frame, kResponseBaudrate), "19100 bits/s (-0.52%)");

    // A header that was quicker than 34 bits still shows no negative tolerance, but keeps its value.
    record.mByteTimestamps[0] -= kBitTime;
    EXPECT_EQ(Cell(KLinMessage(record), kHeaderTolerance), "0.00 %");
    EXPECT_LT(std::get<double>(CellOf(KLinMessage(record), kHeaderTolerance).GetValue()), 0);

    const KLinMessage oneByte(TimedFrame(0x10, {1}));
    EXPECT_EQ(Cell(oneByte, kResponseInterbyteSpaces), "0.0 bits");
}

TEST_F(Columns, TheBaudRateShowsItsDeviationFromTheChannelsRate) {
    KILinMessage record = MakeFrame(0x10, {1}, kDoor);
    record.mMeasuredHeaderBaudrate = 19230.77;
    auto& nominal = gLinBaudrateList();
    const auto saved = nominal;
    // The list is indexed by the channel number, so it needs one entry more than there are
    // channels. A rate of 0 stands for unknown and leaves out the deviation.
    nominal.assign(kMaxLinChannels + 1, 0);
    EXPECT_EQ(Cell(KLinMessage(record), kBaudrate), "19231 bits/s");
    nominal[kDoor] = 19200;
    EXPECT_EQ(Cell(KLinMessage(record), kBaudrate), "19231 bits/s (+0.16%)");
    record.mMeasuredHeaderBaudrate = 19200;
    EXPECT_EQ(Cell(KLinMessage(record), kBaudrate), "19200 bits/s ( 0.00%)");
    // Reached even if an expectation failed, since EXPECT_EQ does not leave the test.
    nominal = saved;

    record.mMeasuredHeaderBaudrate = 0;
    EXPECT_EQ(Cell(KLinMessage(record), kBaudrate), "-");
    EXPECT_EQ(Cell(KLinMessage(record), kResponseBaudrate), "-");
}

TEST_F(Columns, ADeviationThatRoundsToZeroHasNoSign) {
    struct KCase {
        double mHeaderRate;
        std::uint32_t mResponseRate;
        std::string_view mHeaderText;
        std::string_view mResponseText;
    };
    // The channel's nominal rate is 19200 bit/s; the response is measured against the header.
    constexpr std::array kCases{
        KCase{19199.99, 19200, "19200 bits/s ( 0.00%)", "19200 bits/s ( 0.00%)"},
        KCase{19200.01, 19200, "19200 bits/s ( 0.00%)", "19200 bits/s ( 0.00%)"},
        KCase{19200.5, 19200, "19201 bits/s ( 0.00%)", "19200 bits/s ( 0.00%)"},
        KCase{19199, 19200, "19199 bits/s (-0.01%)", "19200 bits/s (+0.01%)"},
        KCase{19100, 19200, "19100 bits/s (-0.52%)", "19200 bits/s (+0.52%)"},
    };
    auto& nominal = gLinBaudrateList();
    const auto saved = nominal;
    nominal.assign(kMaxLinChannels + 1, 0);
    nominal[kDoor] = 19200;
    // At a header rate of 19199 the header is 0.0052 % slow, which rounds to -0.01, and the
    // response, measured against it, is as much too fast. At 19200.5 the 0.0026 % vanish, although
    // the rate is rounded up to 19201.
    for (const KCase& test : kCases) {
        KILinMessage record = MakeFrame(0x10, {1}, kDoor);
        record.mMeasuredHeaderBaudrate = test.mHeaderRate;
        record.mResponseBaudrate = test.mResponseRate;
        const KLinMessage frame(record);
        EXPECT_EQ(Cell(frame, kBaudrate), test.mHeaderText) << test.mHeaderRate;
        EXPECT_EQ(Cell(frame, kResponseBaudrate), test.mResponseText) << test.mHeaderRate;
    }
    nominal = saved;

    // The helpers themselves, given a zero that carries a sign.
    EXPECT_EQ(KLinBusEvent::PrintBaudrateWithDeviation(19200, -0.0), "19200 bits/s ( 0.00%)");
    EXPECT_EQ(KLinBusEvent::PrintPercentage(-0.0), "0.00 %");
    // Rounds to zero at two decimals, so the minus sign has to go too.
    EXPECT_EQ(KLinBusEvent::PrintPercentage(-0.004), "0.00 %");
}

// A rate from a log may be anything; one beyond 32 bits must not wrap round to a small one.
TEST_F(Columns, ABaudRateBeyondTheTextsRangeShowsItsLimit) {
    const std::vector<std::pair<double, std::string_view>> cases{
        {19199.5, "19200 bits/s"},           {-3, "    0 bits/s"},
        {5e9, "4294967295 bits/s"},          {1e300, "4294967295 bits/s"},
        {4294967295.4, "4294967295 bits/s"},
    };
    // Rates are rounded and held between 0 and 4294967295, the largest 32-bit number. Cut to 32
    // bits, 5e9 would show as 705032704.
    for (const auto& [rate, text] : cases) {
        EXPECT_EQ(KLinBusEvent::PrintBaudrate(rate), text) << rate;
    }
    EXPECT_EQ(KLinBusEvent::PrintBaudrateWithDeviation(5e9, 12.5), "4294967295 bits/s (+12.50%)");
}

TEST_F(Columns, WithoutABitTimeOrALengthTheTimesNeedNoDivision) {
    KILinMessage record = TimedFrame(0x10, {1, 2});
    // Without a rate in the record or for the channel there is no bit time. Durations then lose
    // their bit count, and the columns that need bits stay empty.
    record.mChannelBaudrate = 0;
    record.mChannel = 9;  // No baud rate is known for it either.
    record.mSynchBreakLength = 13 * kBitTime;
    record.mSynchDelimiterLength = kBitTime;
    const KLinMessage frame(record);
    EXPECT_EQ(Cell(frame, kHeaderDuration), "1.771 ms");
    for (const auto column : {kHeaderTolerance, kResponseTolerance, kResponseInterbyteSpaces, kHeaderInterbyteSpace}) {
        EXPECT_EQ(Cell(frame, column), "-") << static_cast<int>(column);
    }

    KILinMessage unknownLength = TimedFrame(0x10, {1, 2});
    unknownLength.mDlc = kLinUnknownDlc;
    EXPECT_EQ(Cell(KLinMessage(unknownLength), kResponseTolerance), "-");
    EXPECT_EQ(Cell(KLinMessage(unknownLength), kDataAndChecksumBytes), "-");

    KILinMessage early = TimedFrame(0x10, {1});
    // An offset of -68 bits on a header of 34 leaves no positive duration, so the cell stays
    // empty.
    early.mEarlyStopbitOffset = -2 * 34 * kBitTime;
    EXPECT_EQ(Cell(KLinMessage(early), kHeaderDuration), "-");
}

TEST_F(Columns, AReceiveErrorNamesWhatWentWrongAndWhere) {
    struct KCase {
        std::uint8_t mStateReason;
        std::string_view mData;
        std::string_view mEventType;
    };
    // The low half of the reason says where reception stopped: 5 stands for data byte 2, 7 for
    // data byte 4, and 8, with four data bytes, for the checksum. For 0x13 the offending byte 8A
    // is taken apart as a protected identifier; the right one for 0A would be CA.
    for (const auto& [reason, data, eventType] : {
             KCase{0x07, "timeout while waiting for data byte 4", "RcvError (Invalid response)"},
             KCase{0x18, "invalid byte while waiting for checksum field", "RcvError (Invalid response)"},
             KCase{0x15, "Bit error while waiting for data byte 2", "RcvError (Invalid response)"},
             KCase{0xD1, "incorrect sync break length", "RcvError (Not responded invalid header)"},
             KCase{0x13, "ID/parity error, PID: 0x8A, ID: 0x0A, P0: 0, P1: 1",
                   "RcvError (Not responded invalid header)"},
             KCase{0x1E, "invalid byte (consecutive error)", "RcvError (Unknown or consecutive error)"},
         }) {
        KILinReceiveError record = MakeFrame<KILinReceiveError>(0x10, {1, 2, 3, 4}, kDoor);
        record.mStateReason = reason;
        record.mOffendingByte = 0x8A;
        const KLinReceiveError error(record);
        EXPECT_EQ(Cell(error, kData), data) << +reason;
        EXPECT_EQ(Cell(error, kEventType), eventType) << +reason;
    }

    KILinReceiveError record = MakeFrame<KILinReceiveError>(0x10, {1, 2, 3, 4}, kDoor);
    record.mStateReason = 0x07;
    EXPECT_EQ(Cell(KLinReceiveError(record), kDataAndChecksumBytes), "01 02 03");
    EXPECT_EQ(Cell(KLinReceiveError(record), kSender), "DoorEcu");
    record.mStateReason = 0x13;
    record.mOffendingByte = 0x8A;
    EXPECT_EQ(Cell(KLinReceiveError(record), kHeaderBytes), "55 8A");
    EXPECT_EQ(Cell(KLinReceiveError(record), kEventByte2), "8A");
    // Without an identifier there is nothing to look up, and the columns that depend on it stay
    // empty.
    record.mId = kLinNoFrameId;
    for (const auto column : {kIdentifier, kName, kDlc, kSender}) {
        EXPECT_EQ(Cell(KLinReceiveError(record), column), "-") << static_cast<int>(column);
    }
}

TEST_F(Columns, AStrayByteStartsWhereItsBitsBegan) {
    KILinReceiveError record = MakeFrame<KILinReceiveError>(kLinNoFrameId, {}, kDoor);
    record.mStateReason = 0x1F;
    record.mChannelBaudrate = 19200;
    record.mTimeStamp = 1'000'000'000;
    const KLinReceiveError error(record);
    // The time stamp marks the end of the byte. Ten bits earlier is 1,000,000,000 - 520,830 =
    // 999,479,170 ns, shown as 0.999479170.
    EXPECT_EQ(Cell(error, kStartOfFrame), fmt::format("{:.9f}", (1'000'000'000 - 10 * kBitTime) / 1e9));
    EXPECT_EQ(Cell(error, kDataAndChecksumBytes), "-");
}

TEST_F(Columns, TheStatesAndTheirEvents) {
    KILinLongDominantSignal signal;
    signal.mDomSigType = KILinLongDominantSignal::KType::kFinished;
    signal.mLength = 1'234'567;
    const KLinLongDominantSignal dominant(signal);
    // The text cuts 1,234,567 ns to whole microseconds, 1234 and not 1235; the value keeps the
    // nanoseconds.
    EXPECT_EQ(Cell(dominant, kData), "Dominant signal finished, total duration:      1234 us");
    EXPECT_EQ(std::get<std::int64_t>(CellOf(dominant, kData).GetValue()), 1'234'567);

    KILinSpikeEvent spike;
    spike.mInternal = 1;
    spike.mWidth = 12;
    spike.mChannel = kAnyChannel;
    EXPECT_EQ(Cell(KLinSpikeEvent(spike), kDirection), "Tx");
    EXPECT_EQ(Cell(KLinSpikeEvent(spike), kData), "12 us");
    EXPECT_EQ(Cell(KLinSpikeEvent(spike), kChannel), "LIN all");

    KILinWakeupEvent wakeup;
    wakeup.mSignal = 0x80;
    wakeup.mWidth = 250;
    wakeup.mChannelBaudrate = 19200;
    wakeup.mLengthInfo = KILinWakeupEvent::KLengthInfo::kTooShort;
    wakeup.mChannel = kWiper;
    EXPECT_EQ(Cell(KLinWakeupEvent(wakeup), kData), "80");
    EXPECT_EQ(Cell(KLinWakeupEvent(wakeup), kBaudrate), "19200 bits/s");
    // On the LIN 1.3 channel a wake-up shows its signal byte and a baud rate, on the LIN 2.1
    // channel its width and what was wrong with its length.
    wakeup.mChannel = kDoor;
    EXPECT_EQ(Cell(KLinWakeupEvent(wakeup), kData), "250 us (wake-up request too short)");
    EXPECT_EQ(Cell(KLinWakeupEvent(wakeup), kBaudrate), "-");

    KILinSchedulerModeChange change;
    change.mChannel = kWiper + 1;  // Without a database.
    change.mOldMode = 1;
    change.mOldSlot = 3;
    change.mNewMode = 2;
    EXPECT_EQ(Cell(KLinSchedulerModeChange(change), kData), "table Id=1, Slot=3 --> table Id=2, Slot=0");
    EXPECT_EQ(Cell(KLinSchedulerModeChange(change), kEventByte2), "3");
    // The first change after a wake-up has no previous table to name, so the old mode and slot are
    // left out although they are still set.
    change.mFirstEventAfterWakeUp = 1;
    EXPECT_EQ(Cell(KLinSchedulerModeChange(change), kData), "starting with schedule table Id=2");

    KILinBitDisturbanceEvent disturbance;
    disturbance.mId = 0x10;
    disturbance.mByteIndex = 1;
    disturbance.mBitIndex = 3;
    // 24 sixteenths are one whole bit and 8/16. Byte and bit are counted from 0 in the record and
    // from 1 in the text.
    disturbance.mDisturbanceLengthInSixteenthBits = 24;
    disturbance.mChannel = kDoor;
    EXPECT_EQ(Cell(KLinBitDisturbanceEvent(disturbance), kData),
              "Dom. dist. in data byte 2, bit 4, length 1 8/16th bits.");
    EXPECT_EQ(Cell(KLinBitDisturbanceEvent(disturbance), kName), "DoorCommand");
}

TEST_F(Columns, AnUnansweredHeaderBlamesTheSlaveOnlyWhereOneSlaveWasAsked) {
    struct KCase {
        std::uint8_t mId;
        bool mIsETF;
        std::string_view mEventType;
        std::string_view mSender;
    };
    // The slave is named only in the first case. An event-triggered frame or a diagnostic response
    // can be answered by more than one, so the silence is nobody's in particular.
    for (const auto& [id, isETF, eventType, sender] : {
             KCase{0x10, false, "TransmError (Slave not responding)", "DoorEcu"},
             KCase{0x10, true, "TransmError (ETF no response)", "-"},
             KCase{kLinSlaveResponseId, false, "TransmError (Diagnostic no response)", "-"},
         }) {
        KILinSendError record(id);
        record.mChannel = kDoor;
        record.mETF = isETF;
        EXPECT_EQ(Cell(KLinSendError(record), kEventType), eventType);
        EXPECT_EQ(Cell(KLinSendError(record), kSender), sender) << eventType;
    }
}

TEST_F(Columns, AShortResponseAndASlowOneShowWhatCame) {
    KILinShortOrSlowResponse record;
    record.mChannel = kDoor;
    record.mId = 0x10;
    record.mDlc = 4;
    record.mNumberOfRespBytes = 2;
    record.mRespBytes = {0x01, 0x02, 0x03, 0x04, 0x5A};
    const KLinShortOrSlowResponse shortResponse(record);
    EXPECT_EQ(Cell(shortResponse, kEventType), "LIN Error Interpretation (short response)");
    EXPECT_EQ(Cell(shortResponse, kData), "01 02");
    EXPECT_EQ(Cell(shortResponse, kDataAndChecksumBytes), "01 02");
    EXPECT_EQ(Cell(shortResponse, kResponseTolerance), "-");

    // The byte after the data is the checksum.
    record.mNumberOfRespBytes = 5;
    // Five bytes are the four data bytes and the checksum, so the response was complete and merely
    // late.
    record.mSlowResponse = 1;
    const KLinShortOrSlowResponse slowResponse(record);
    EXPECT_EQ(Cell(slowResponse, kEventType), "LIN Error Interpretation (slow response)");
    EXPECT_EQ(Cell(slowResponse, kData), "01 02 03 04");
    EXPECT_EQ(Cell(slowResponse, kChecksum), "5A");
    EXPECT_EQ(Cell(slowResponse, kDataAndChecksumBytes), "01 02 03 04 5A");
    EXPECT_EQ(Cell(slowResponse, kSender), "DoorEcu");

    // A contradiction: complete, yet not marked as slow. The check trips, and the text follows the
    // number of bytes and not the flag.
    record.mSlowResponse = 0;
    const KExpectedChecks checks{"IsSlowResponse()"};
    EXPECT_EQ(Cell(KLinShortOrSlowResponse(record), kEventType), "LIN Error Interpretation (slow response)");
}

TEST_F(Columns, ASleepModeChangeSaysWhichWayItWentAndWhy) {
    using KReason = KLinSleepModeEvent::KReason;
    struct KCase {
        bool mWasAwake;
        KReason mReason;
        std::string_view mSuffix;
    };
    // A reason gets a suffix only if it fits the direction: a sleep frame cannot explain a
    // wake-up, so that case shows the bare text.
    for (const auto& [wasAwake, reason, suffix] : {
             KCase{false, KReason::kBusTraffic, " (internal wakeup)"},
             KCase{false, KReason::kEndOfDominantSignal, " (wake-up request)"},
             KCase{false, KReason::kSleepFrame, ""},
             KCase{true, KReason::kSleepFrame, " (go-to-sleep frame)"},
             KCase{true, KReason::kStartState, " (silent go-to-sleep)"},
             KCase{true, KReason::kExternalWakeup, ""},
         }) {
        KILinSleepModeEvent record;
        record.mWasAwake = wasAwake;
        record.mIsAwake = !wasAwake;
        record.mReason = reason;
        const KLinSleepModeEvent event(record);
        EXPECT_EQ(Cell(event, kEventType), std::string(KResStr(NTraceText::kSleepMode)) + std::string(suffix));
        // This column shows the state before the change, event byte 1 the state after it.
        EXPECT_EQ(Cell(event, kStateMachineState), wasAwake ? "awake" : "sleeping");
        EXPECT_EQ(Cell(event, kEventByte1), wasAwake ? "sleeping" : "awake");
    }
}

TEST_F(Columns, ADisturbanceSaysWhatHitWhereAndForHowLong) {
    using KType = KILinBitDisturbanceEvent::KDisturbanceType;
    struct KCase {
        KType mType;
        std::uint8_t mId;
        std::uint32_t mByteIndex;
        std::uint32_t mBitIndex;
        std::uint32_t mOffset;
        std::uint32_t mLength;
        std::string_view mDescription;
    };
    // Bit index 8 is the stop bit; the lower ones count from 0 and are shown from 1. In the cases
    // without a frame identifier byte 0 is the sync field and byte 1 the PID; with one the index
    // counts data bytes. Offset 5 is printed as 5/16th and length 32 as 2 bits.
    for (const KCase& each : {
             KCase{KType::kRecessive, 0x10, 0, 8, 0, 16, "Rec. dist. in data byte 1, stop bit, length 1 bit."},
             KCase{KType::kDominant, 0x10, 2, 0, 5, 32, "Dom. dist. in data byte 3, bit 1 5/16th, length 2 bits."},
             KCase{KType::kHeader, kLinNoFrameId, 1, 2, 0, 16, "Interrupting header with PID 8A in PID, bit 3."},
             KCase{KType::kBitstream, kLinNoFrameId, 0, 8, 0, 16, "Interrupting bitstream in sync field, stop bit."},
             KCase{KType::kVariableBitstream, 0x3F, 7, 1, 0, 0,
                   "Interrupting variable bitstream in data byte 8, bit 2."},
         }) {
        KILinBitDisturbanceEvent record;
        record.mChannel = kDoor;
        record.mDisturbanceType = each.mType;
        record.mId = each.mId;
        record.mByteIndex = each.mByteIndex;
        record.mBitIndex = each.mBitIndex;
        record.mBitOffsetInSixteenthBits = each.mOffset;
        record.mDisturbanceLengthInSixteenthBits = each.mLength;
        record.mDisturbingFrameId = 0x8A;
        const KLinBitDisturbanceEvent event(record);
        EXPECT_EQ(event.GetDescription(), each.mDescription);
        // A disturbance that belongs to no frame has an identifier above the maximum and leaves
        // the column empty.
        EXPECT_EQ(Cell(event, kIdentifier), each.mId <= kLinMaxFrameId ? fmt::format("{:X}", each.mId) : "-");
    }
    KILinBitDisturbanceEvent header;
    header.mDisturbanceType = KType::kHeader;
    header.mDisturbingFrameId = 0x8A;
    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    EXPECT_THAT(KLinBitDisturbanceEvent(header).GetDescription(),
                testing::StartsWith("Interrupting header with PID 138 "));
}

}  // namespace
