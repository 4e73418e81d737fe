/*
 * Builds raw event records, turns them into log lines and compares the text, often by fragments
 * where a whole line would hide the point. A record goes through CreateLinEvent and LogLineOf, so
 * the tests just set plain fields. Timed fills a record with distinct values, so a field printed
 * in the wrong place shows up. Names and bit counts also depend on state outside the record:
 * databases loaded per channel, the calling thread's baud rate manager and the ini text given to
 * the fixture. These have to be set up before the line is made.
 */
#include <limits>

#include <boost/algorithm/string/replace.hpp>

#include "lin/channel/LinBaudrateManager.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/LogLines.h"
#include "support/NetworkFixture.h"

// The example log pins the usual line of each kind, in the launcher's tests. Here are the optional parts.

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

template <typename Record>
std::string Line(Record record, KLogFormat format = kHexNumbers) {
    return LogLineOf(*CreateLinEvent(record), format);
}

/// Every field has a value of its own.
template <typename Record>
Record Timed(Record record) {
    record.mTimeStamp = 1'004'000'000;
    record.mStartOfFrame = 1'000'000'000;
    record.mChannelBaudrate = 9600;
    record.mSynchBreakLength = 677'079;
    record.mSynchDelimiterLength = 52'083;
    record.mSubIdentifier = {.mSupplierId = 0x1E, .mMessageId = 0x12, .mNad = 5};
    record.mMeasuredHeaderBaudrate = 19'230.75;
    record.mChecksumModel = KLinChecksumModel::kEnhanced;
    // Entry 0 is the end of the header, entry n that of byte n, and the one after the last data
    // byte that of the checksum. With three data bytes EOB shows 1, 2 and 3 ns and EOF 4 ns.
    record.mByteTimestamps = {1'001'800'000, 1, 2, 3, 4, 5, 6, 7, 8};
    record.mEarlyStopbitOffset = 26'000;
    return record;
}

using AsciiLine = KNetworkFixture;

TEST_F(AsciiLine, AFrameHasAllItsFieldsInBothBases) {
    auto frame = Timed(MakeFrame(0x2B, {0x4A, 0x05, 0xF3}));
    frame.mDir = KLinDirection::kTx;
    frame.mFSMId = 7;
    frame.mFSMState = 12;
    frame.mMeasuredFlags = kLinMeasuredDlc;
    frame.mResponseBaudrate = 9611;
    frame.mEarlyStopbitOffsetResponse = 27'000;
    const std::string tail =
        "   EOH = 1.001800000   EOB = 0.000000001 0.000000002 0.000000003   sim = 1    EOF = 0.000000004"
        "  RBR = 9611   HBR = 19230.750000  HSO = 26000     RSO = 27000     CSM = enhanced";
    // The checksum covers the identifier, whose parity bits are both zero here: 2b + 4a + 05 + f3
    // is 16d, the carry is added back to give 6e, and inverting that gives 91, or 145 in decimal.
    EXPECT_EQ(Line(frame),
              "   1.004000000 Li 2b              Tx     3 4a 05 f3                 slave =  7, state =  12,"
              "  checksum = 91   header time =  35, full time = 129  SOF = 1.000000000  BR = 9600 "
              "  break = 677079 52083   subId = 05 0012 001e" +
                  tail);
    // The base changes identifier, data, checksum and subId; times, rates and bit counts read the
    // same in both.
    EXPECT_EQ(Line(frame, kDecimalNumbers),
              "   1.004000000 Li 43              Tx     3  74   5 243                      slave =  7, state =  12,"
              "  checksum = 145   header time =  35, full time = 129  SOF = 1.000000000  BR = 9600 "
              "  break = 677079 52083   subId = 5   18    30   " +
                  tail);
}

TEST_F(AsciiLine, ChannelsHaveTheirTexts) {
    for (const auto& [channel, text] : {std::pair{1, "Li "}, {2, "L2 "}, {64, "L64 "}, {0, "L0 "}, {65, "L* "}}) {
        // The time stamp takes 14 characters and a blank, so the channel text starts at offset 15.
        // Channel 1 shows no number, and 65 is past the last one that does, 64.
        EXPECT_THAT(Line(MakeFrame(1, {}, channel)).substr(15), StartsWith(text));
    }
    KILinStatisticEvent statistic;
    statistic.mChannel = 3;
    statistic.mBusload = 0.00001234567;
    // The channel goes into the text after Statistic while the prefix stays Li, and the bus load
    // keeps six significant digits.
    EXPECT_EQ(Line(statistic), "   0.000000000 Li              Statistic 3 1.23457e-05 0 0 0 0 0");
    EXPECT_EQ(Line(KILinHardwareInfo()), "");
}

TEST_F(AsciiLine, AFrameFallsBackOnWhatItHas) {
    auto frame = MakeFrame(0x10);
    frame.mTimeStamp = 5;
    frame.mByteTimestamps[1] = 4;
    // No start of frame is set, so the recorded bit counts are logged instead of counts worked out
    // from times.
    frame.mHeaderTime = 34;
    frame.mFullTime = 44;
    frame.mEarlyStopbitOffset = -1;
    frame.mChecksum = 0x8042;
    frame.mSubIdentifier.mNad = 0x85;
    // The 0x80 in the high byte marks a checksum to be logged as it stands, hence 42. The offset
    // of -1 is cut to 32 bits, 4294967295, and also stands in for the response offset, which isn't
    // set. Without the measured flag EOF falls back on the time stamp, 5 ns.
    EXPECT_THAT(Line(frame), AllOf(HasSubstr("Rx     0" + std::string(24, ' ') + "  checksum = 42"),
                                   HasSubstr("header time =  34, full time =  44"), HasSubstr("EOF = 0.000000005"),
                                   EndsWith("HSO = 4294967295  RSO = 4294967295  CSM = unknown"), Not(HasSubstr("EOB")),
                                   Not(HasSubstr("subId"))));
    frame.mChecksum = 0x0042;
    frame.mMeasuredFlags = kLinMeasuredDlc;
    // Without the mark the checksum is worked out: identifier 10 with its parity is 50, inverted
    // af. The measured length makes EOF the entry after zero data bytes, number 1, so 4 ns.
    EXPECT_THAT(Line(frame), AllOf(HasSubstr("checksum = af"), HasSubstr("EOF = 0.000000004")));
}

TEST_F(AsciiLine, APlaceholderHasNeitherTimesNorData) {
    auto frame = MakeFrame(0x3C);
    // The line shows this length as 99 but must not read that many data bytes; their columns stay
    // blank.
    frame.mDlc = kLinPlaceholderDlc;
    EXPECT_THAT(Line(frame, kDecimalNumbers),
                AllOf(StartsWith("          Li 60              Rx     99" + std::string(24, ' ') + "  checksum = 255"),
                      HasSubstr("break = 0      0       sim = 1   RBR = 0 ")));
}

TEST_F(AsciiLine, OnlyAChecksumErrorNamesSlave64) {
    auto frame = MakeFrame(1);
    auto error = MakeFrame<KILinCRCError>(1);
    KILinSendError silence(1);
    // Hex 40 is 64. A checksum error still names that slave and stops at 65, whereas a send error
    // names 63 but not 64.
    frame.mFSMId = error.mFSMId = silence.mFSMId = 0x40;
    error.mCRC = 0x1FE;
    EXPECT_THAT(Line(frame) + Line(silence), Not(HasSubstr("slave")));
    // The two-byte CRC is printed in full, not cut to its low byte as an ordinary frame's checksum
    // is.
    EXPECT_THAT(Line(error), HasSubstr("  slave = 64, state = 255, checksum = 1fe   header"));
    error.mFSMId = 0x41;
    silence.mFSMId = 0x3F;
    EXPECT_THAT(Line(error), Not(HasSubstr("slave")));
    EXPECT_THAT(Line(silence), HasSubstr("TransmErr slave = 63, state =   0   header"));
}

TEST_F(AsciiLine, AReceiveErrorKeepsItsWholeDescription) {
    // Pads a description to 48 columns. A longer text would make the unsigned difference wrap and
    // append throw, so the 49 characters of the last row are written out without this helper.
    const auto column = [](std::string text) { return text.append(48 - text.size(), ' '); };
    const struct {
        // The high digit is the reason and the low digit the state reached: 26 is a framing error
        // in state 6, the checksum field of a frame with two data bytes. A timeout during length
        // detection hides both and prints just "timeout".
        std::uint8_t mStateReason;
        bool mIsShort;
        bool mIsDlcTimeout;
        std::string mText;
    } kCases[] = {
        {0x26, false, true, column("timeout") + "  StateReason = 26  ShortError = 0  DlcTimeout = 1"},
        {0x26, false, false,
         column("framing error while waiting for checksum field") + "char = 0c, slave =  3, state = 255   StateReason"},
        {0x1E, true, false, column("Followup error") + "char = 0c  StateReason = 1e  ShortError = 1"},
        {0x36, false, false, "unexpected break while waiting for checksum field slave =  3, state = 255   StateReason"},
    };
    KILinReceiveError error(0x21);
    error.mDlc = 2;
    error.mFSMId = 3;
    // Shown as char in the framing and followup rows, but not in the timeout and break rows.
    error.mOffendingByte = 0x0C;
    for (const auto& row : kCases) {
        error.mStateReason = row.mStateReason;
        error.mShortError = row.mIsShort;
        error.mTimeoutDuringDlcDetection = row.mIsDlcTimeout;
        EXPECT_THAT(Line(error), HasSubstr("Li 21           2 RcvError: " + row.mText));
    }
}

TEST_F(AsciiLine, AReceiveErrorHasTheBytesAndTimesThatItGotTo) {
    auto error = Timed(KILinReceiveError(0x21, true));
    error.mDlc = 2;
    error.mData = {1, 2, 3, 4};
    // State 7 means that three bytes are in. The known length of two limits the end-of-byte times
    // to two, but the byte dump goes one further and has the third.
    error.mStateReason = 0x27;
    error.mHasDatabytes = 1;
    EXPECT_THAT(Line(error), AllOf(HasSubstr("HasDatabytes = 1 01 02 03  SOF"),
                                   HasSubstr("001e  EOH = 1.001800000  EOB = 0.000000001 0.000000002   RBR = 0    "
                                             "  RSO = 26000     HBR")));
    // With no known length to limit the times, the third one appears as well.
    error.mDlc = kLinUnknownDlc;
    EXPECT_THAT(Line(error), HasSubstr("0.000000003   RBR"));
    error.mId = kLinNoFrameId;
    // State 2 is the sync field: the header never ended, so there is no EOH.
    error.mStateReason = 0x22;
    EXPECT_THAT(Line(error), AllOf(HasSubstr("Li              RcvError: framing"), Not(HasSubstr("EOH"))));
}

TEST_F(AsciiLine, CountsBeyondTheRecordAreBounded) {
    auto response = Timed(KILinShortOrSlowResponse());
    response.mDlc = 120;
    // 1000 is cut to the nine bytes that the record can hold. The length of 120 is bounded
    // likewise and ends the EOB list at entry 8.
    response.mNumberOfRespBytes = 1000;
    response.mRespBytes = {0xA1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_THAT(Line(response), AllOf(HasSubstr("NumRespBytes = 9   A1 02 03 04 05 06 07 08 09 SlowResponse"),
                                      HasSubstr("0.000000008   HBR")));
    response.mDlc = 2;
    response.mNumberOfRespBytes = 3;
    // This base value prints the response bytes in decimal but keeps subId in its two-digit form.
    EXPECT_THAT(Line(response, {KPrintMode::kNumeric, KNumberBase{2}}),
                AllOf(HasSubstr("= 3   161   2   3 Slow"), HasSubstr("subId = 05"), HasSubstr("0.000000002   HBR")));

    auto frame = Timed(MakeFrame(1));
    frame.mDlc = 50;
    // The smallest value has no positive counterpart in 64 bits, so splitting off the sign by
    // plain negation would overflow.
    frame.mTimeStamp = std::numeric_limits<std::int64_t>::min();
    // Printed in full this has 309 digits before the point, and the line needs room for them and
    // for the fields that follow.
    frame.mMeasuredHeaderBaudrate = -std::numeric_limits<double>::max();
    EXPECT_THAT(Line(frame), AllOf(StartsWith("-9223372036.854775808 Li"), HasSubstr(" ff ff  checksum"),
                                   HasSubstr("0.000000008   sim"), EndsWith("CSM = enhanced")));
}

TEST_F(AsciiLine, WildTimesGiveTimingsInBitsThatSaturate) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The line keeps the low byte of each count.
    const struct {
        const char* mpWhat;
        // Picks the one field that a row replaces; the rest keep the values from Timed.
        std::int64_t KILinMessage::* mpField;
        // Taking the lowest 64-bit time away from an ordinary one leaves the 64-bit range, which
        // is why the differences have to saturate.
        std::int64_t mTime;
        const char* mpTiming;
    } kCases[] = {
        {"a sane start", &KILinMessage::mStartOfFrame, 1'000'000'000, "header time =  35, full time =  38"},
        {"a start before time began", &KILinMessage::mStartOfFrame, kMin, "header time = 112, full time =   0"},
        {"a start at the end of time", &KILinMessage::mStartOfFrame, kMax, "header time =   0, full time = 252"},
        {"a header that ends before time began", &KILinMessage::mEarlyStopbitOffset, kMin,
         "header time =   0, full time = 252"},
        {"a header that ends at the end of time", &KILinMessage::mEarlyStopbitOffset, kMax,
         "header time =  82, full time =   4"},
        {"a response that ends at the end of time", &KILinMessage::mEarlyStopbitOffsetResponse, kMax,
         "header time =  35, full time =   4"},
    };
    for (const auto& [pWhat, pField, time, pTiming] : kCases) {
        auto frame = Timed(MakeFrame(0x2B, {0x4A, 0x05, 0xF3}));
        frame.*pField = time;
        EXPECT_THAT(Line(frame), HasSubstr(pTiming)) << pWhat;
    }
}

TEST_F(AsciiLine, ANameStandsForTheIdentifierUnlessTheLineHasNoRoomForIt) {
    // 500 characters still fit the line; 2000 don't, and the identifier is printed instead.
    const std::string longName(500, 'N');
    const std::string hugeName(2000, 'N');
    LoadText(boost::replace_all_copy(MinimalLdf(), "Status", longName), 1, "Long");
    LoadText(boost::replace_all_copy(MinimalLdf(), "Status", hugeName), 2, "Huge");
    EXPECT_THAT(Line(MakeFrame(0x10), kNames), AllOf(HasSubstr("Li " + longName + "    Rx"), EndsWith("unknown")));
    // Three ways to end up without a name: one that is too long, an identifier that the database
    // doesn't name, and a channel without a database.
    for (const KILinMessage& frame : {MakeFrame(0x10, {}, 2), MakeFrame(0x11, {}, 1), MakeFrame(0x10, {}, 3)}) {
        EXPECT_EQ(Line(frame, kNames), Line(frame));
    }
}

TEST_F(AsciiLine, AReassignedFrameIsNamedWithItsNode) {
    const TarnLib::ILINSlaveNode& slave = *LoadExample("climate.ldf").GetSlaveNodes().At(0);
    const TarnLib::ILINConfigurableFrame& entry = *slave.GetConfigurableFrames().At(0);
    KILinSendError error(0x3B);
    // Supplier, message id and NAD lead to the node's entry, so the frame gets its name even under
    // identifier 3b. The 0x80 in the NAD doesn't get in the way.
    error.mSubIdentifier = {*slave.GetAttributes().mSupplierId, *entry.GetMessageId(), 0x21 | 0x80};
    EXPECT_THAT(Line(error, kNames), HasSubstr("Li Blower::" + entry.GetName() + " TransmErr"));
}

TEST_F(AsciiLine, AnUnexpectedWakeupFollowsTheProtocolAndADisturbanceTheGlobalBase) {
    LoadExample("wiper.ldf", 2);
    KILinUnexpectedWakeupEvent wakeup;
    // In nanoseconds: 416.5 us, printed as 417. Under the protocol of the database on channel 2
    // the signal byte is printed instead.
    wakeup.mWidth = 416'500;
    wakeup.mSignal = 0xC0;
    EXPECT_THAT(Line(wakeup), HasSubstr("Li Unexpected wakeup: approx. 417 us  SOF"));
    wakeup.mChannel = 2;
    EXPECT_THAT(Line(wakeup), HasSubstr("L2 Unexpected wakeup: Signal = C0  SOF"));
    // Decimal is asked for, yet FF comes out, since this kind doesn't follow the format it is
    // given.
    EXPECT_THAT(Line(KILinBitDisturbanceEvent(), kDecimalNumbers), EndsWith("Header = FF Disturbing header = FF"));
}

TEST_F(AsciiLine, AnImpossibleSleepStateIsReportedAndStillLogged) {
    KILinSleepModeEvent event;
    // Being asleep both before and after contradicts a sleep frame as the reason. The check fails
    // while the line is made, so checks has to be declared ahead of that call.
    event.mWasAwake = event.mIsAwake = 0;
    event.mReason = KLinSleepModeEvent::KReason::kSleepFrame;
    const KExpectedChecks checks{"IsAwake()", "false"};
    EXPECT_THAT(Line(event), EndsWith("Li SleepModeEvent 0 no explanation"));
}

class CompatibleAsciiLine : public KModuleFixture {
protected:
    // The host finds its ini file's sections and keys whatever their case.
    CompatibleAsciiLine() : KModuleFixture("[lin]\nasciilogging_5_2_COMPATIBLE=1\n") {}
};

TEST_F(CompatibleAsciiLine, AFrameAddsItsStartAndItsSyncLengths) {
    // The bit counts use the manager's rate, not the record's 9600: a bit at 19,200 baud is 52,083
    // ns, and 677,079 / 52,083 is 13. At 9600 it would be 6.5.
    GetLinBaudrateManager().SetBaudrate(1, 19'200);
    EXPECT_THAT(Line(Timed(MakeFrame(1))),
                HasSubstr("full time =  38, start of frame = 1.000000000, sync break = 677 us (13.000000 bits), "
                          "sync delimiter =  52 us (1.000000 bits)  SOF"));
    // Channel 2 has no rate in the manager, and the count is then 0 instead of a division by zero.
    EXPECT_THAT(Line(Timed(MakeFrame(1, {}, 2))), HasSubstr("677 us (0.000000 bits)"));
    EXPECT_THAT(Line(MakeFrame(1)), HasSubstr("full time =   0  SOF"));
    EXPECT_THAT(Line(Timed(KILinCRCError())), Not(HasSubstr("sync")));
}

}  // namespace
