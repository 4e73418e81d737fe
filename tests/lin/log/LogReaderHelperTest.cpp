/*
 * Runs the log reader's parsers on small pieces of log text and checks the values they store,
 * along with what the helper remembers between lines. LogParser feeds its groups to both forms of
 * a parser: the text form takes a line and a position and returns where the group ends, or 0 on
 * failure, while the token form moves a token reader on and returns a bool. Parses hides that
 * difference. The later tests cover the databases fetched by Init, the marks that a later frame
 * uses up and the last diagnostic request, so there the order of calls matters.
 */
#include <cmath>
#include <sstream>

#include "host/database/DBLibManager.h"
#include "lin/event/LinStateEvents.h"
#include "lin/log/LinLogReaderHelper.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

using KTokens = KLinLogReaderHelper::KTokens;
using KStamps = decltype(KILinMessage::mByteTimestamps);

class LogReaderHelper : public KNetworkFixture {
protected:
    KLinLogReaderHelper mHelper;
};

/// Runs each test on the text form (true) and on the token form of the parsers.
class LogParser : public LogReaderHelper, public testing::WithParamInterface<bool> {
protected:
    /// A group that is read has to be taken just to its end.
    template <typename Parser>
    bool Parses(const std::string& group, Parser parser) {
        // The group stands between blanks and a further word, so reading too far or stopping early
        // shows in what is left. Both forms begin at offset 2, ahead of the blanks.
        const std::string line = "xx  " + group + " next";
        if (GetParam()) {
            const std::size_t end = parser(line, 2);
            EXPECT_TRUE(end == 0 || line.substr(end) == " next") << line << " ends at " << end;
            return end != 0;
        }
        KTokens tokens(std::string_view(line).substr(2));
        const bool isRead = parser(tokens);
        EXPECT_TRUE(!isRead || tokens.GetRest() == "next") << line;
        return isRead;
    }

    // Has two data bytes, a length that the timestamp tests count on.
    KILinMessage mFrame = MakeFrame(1, {1, 2});
};

// A macro, because a parser's name covers both overloads and can't be passed as an argument by
// itself. The call with a line and position or with tokens picks one; the variadic arguments are
// what the parser takes after its source.
#define PARSES(group, parser, ...) \
    Parses(group, [&](auto&&... source) { return mHelper.parser(source..., __VA_ARGS__); })

INSTANTIATE_TEST_SUITE_P(Both, LogParser, testing::Bool(),
                         [](const auto& form) { return form.param ? "Text" : "Tokens"; });

TEST_P(LogParser, ReadsTheBusAndTheSyncFields) {
    EXPECT_TRUE(PARSES("SOF = 1.5  BR \t=  19200", ParseLINBusEventData, mFrame));
    EXPECT_TRUE(PARSES("break = 677083 52083", ParseLINSyncFieldEventData, mFrame));
    // Some of these fail after a start of 2 has already been read. The frame still has 1.5 s and
    // 19,200 at the end, so nothing is stored until the whole group is read.
    for (const char* pGroup : {"BR = 1", "SOF = 2 BR 1", "SOF = x BR = 1", "SOF = 2 BR = -1", "SOF = 2 BRR = 1"}) {
        EXPECT_FALSE(PARSES(pGroup, ParseLINBusEventData, mFrame)) << pGroup;
    }
    // 4294967296 is 2 to the 32nd, one more than 32 bits can hold.
    EXPECT_FALSE(PARSES("break = 1 4294967296", ParseLINSyncFieldEventData, mFrame));
    EXPECT_FALSE(PARSES("break = 1", ParseLINSyncFieldEventData, mFrame));
    EXPECT_EQ(mFrame.mStartOfFrame, 1'500'000'000);
    EXPECT_EQ(mFrame.mChannelBaudrate, 19'200U);
    EXPECT_EQ(mFrame.mSynchBreakLength, 677'083);
    EXPECT_EQ(mFrame.mSynchDelimiterLength, 52'083);
}

TEST_P(LogParser, ReadsTheSubIdentifierInItsNumberBase) {
    // The line gives NAD, message and supplier, the reverse of the struct's order. 261 is 0x105,
    // of which the NAD keeps the low byte, 5.
    EXPECT_TRUE(PARSES("subId = 261 18 30", ParseLINSubidentifier, mFrame));
    EXPECT_EQ(mFrame.mSubIdentifier, (KLinSubIdentifier{30, 18, 5}));
    mHelper.SetNumberbase(KNumberBase::kHexadecimal);
    EXPECT_TRUE(PARSES("subId = 06 00a2 001e", ParseLINSubidentifier, mFrame));
    EXPECT_EQ(mFrame.mSubIdentifier, (KLinSubIdentifier{0x1E, 0xA2, 6}));
}

TEST_P(LogParser, ReplacesAllByteTimestampsOrNone) {
    // A leftover 9 would show that entries not given by the group weren't cleared.
    mFrame.mByteTimestamps.fill(9);
    EXPECT_TRUE(PARSES("EOH = 1e-9 EOB = 0.000000002 3e-9", ParseLINDatabyteTimestampEventData, mFrame, true));
    // With two data bytes one EOB time is too few, and in the next line EOF is the wrong word.
    // Both refusals leave the stored times alone.
    EXPECT_FALSE(PARSES("EOH = 7 EOB = 7", ParseLINDatabyteTimestampEventData, mFrame, true));
    EXPECT_FALSE(PARSES("EOH = 7 EOF = 7 7", ParseLINDatabyteTimestampEventData, mFrame, true));
    // Goes into the entry after the data bytes, number 3 for a length of 2.
    EXPECT_TRUE(PARSES("EOF = 4e-9", ParseLINEndOfFrame, mFrame));
    EXPECT_EQ(mFrame.mByteTimestamps, (KStamps{1, 2, 3, 4}));

    // The last argument is a count that takes the place of the frame's length, so one time is
    // enough here.
    EXPECT_TRUE(PARSES("EOH = 5e-9 EOB = 6e-9", ParseLINDatabyteTimestampEventData, mFrame, true, 1));
    EXPECT_EQ(mFrame.mByteTimestamps, (KStamps{5, 6}));
    // With this count, past the eight data bytes, the header time by itself makes a full group, as
    // it does with false below.
    EXPECT_TRUE(PARSES("EOH = 6e-9", ParseLINDatabyteTimestampEventData, mFrame, true, 9));
    EXPECT_TRUE(PARSES("EOH = 7e-9", ParseLINDatabyteTimestampEventData, mFrame, false));
    // For these lengths the time is read but not stored. A length of 8 would mean entry 9, one
    // past the end of the nine.
    for (const std::int8_t dlc : {0, 8, 99}) {
        mFrame.mDlc = dlc;
        EXPECT_TRUE(PARSES("EOF = 1", ParseLINEndOfFrame, mFrame));
    }
    EXPECT_EQ(mFrame.mByteTimestamps, (KStamps{7}));
    EXPECT_EQ(mFrame.mEarlyStopbitOffset, 0);
}

TEST_P(LogParser, ReadsRatesAndOffsetsWithinTheirLimits) {
    EXPECT_TRUE(PARSES("HBR = 19230.769231", ParseLINMeasuredHeaderBaudrate, mFrame));
    // 100,000 is already out of range. NaN compares false with any number, so asking just whether
    // a rate is too low or too high would let it through.
    for (const char* pGroup : {"HBR = 100000.0", "HBR = -1", "HBR = nan"}) {
        EXPECT_FALSE(PARSES(pGroup, ParseLINMeasuredHeaderBaudrate, mFrame)) << pGroup;
    }
    EXPECT_EQ(mFrame.mMeasuredHeaderBaudrate, 19230.769231);

    KILinReceiveError error;
    // Starts at 1 to show that a negative offset is stored as 0 and not skipped.
    error.mEarlyStopbitOffset = 1;
    EXPECT_TRUE(PARSES("RBR = +9600", ParseLINResponseBaudrate, error));
    EXPECT_TRUE(PARSES("HSO = -5", ParseLINEarlyStopbitOffset, error));
    EXPECT_TRUE(PARSES("RSO = 9000000000000000000", ParseLINEarlyStopbitOffsetResponse, error));
    EXPECT_EQ(error.mResponseBaudrate, 9600U);
    EXPECT_EQ(error.mEarlyStopbitOffset, 0);
    EXPECT_EQ(error.mEarlyStopbitOffsetResponse, 9'000'000'000'000'000'000);
}

TEST_P(LogParser, ReadsTheModelAndTheTimingInBits) {
    using enum KLinChecksumModel;
    KLinChecksumModel model = kUnknown;
    for (const auto& [word, expected] :
         {std::pair{"classic", kClassic}, {"unknown", kUnknown}, {"enhanced", kEnhanced}}) {
        EXPECT_TRUE(PARSES(std::string("CSM = ") + word, ParseLINChecksumModel, model));
        EXPECT_EQ(model, expected);
    }
    EXPECT_FALSE(PARSES("CSM = error", ParseLINChecksumModel, model));

    std::uint8_t header = 0;
    std::uint8_t full = 0;
    EXPECT_TRUE(PARSES("header time =  34, full time = 255", ParseLinTimingInBits, header, full));
    // Counts past 255 are read without an error but don't fit a byte, so the earlier 34 and 255
    // stay.
    EXPECT_TRUE(PARSES("header time = 256, full time = 300", ParseLinTimingInBits, header, full));
    EXPECT_EQ(header, 34);
    // The header count is stored before the second word is looked at, so a refused group still
    // changes it to 35, unlike the bus fields, which are stored together or not at all.
    EXPECT_FALSE(PARSES("header time = 35, half time = 1", ParseLinTimingInBits, header, full));
    EXPECT_EQ(header, 35);
    EXPECT_EQ(full, 255);
}

TEST_F(LogReaderHelper, TheTwoFormsDifferInWhereAGroupMayStand) {
    auto frame = MakeFrame(1, {1, 2});
    const std::string_view line = "junk SOF = 1.5  BR = 19200x EOH = 2";
    // The text form searches ahead past "junk" and stops at the x, right after the digits.
    EXPECT_EQ(mHelper.ParseLINBusEventData(line, 0, frame), line.find('x'));
    // SOF starts at offset 5, so a search from 6 no longer finds it.
    EXPECT_EQ(mHelper.ParseLINBusEventData(line, 6, frame), 0U);
    // A missing subId is no error: the text form gives back its start position, the token form
    // true.
    EXPECT_EQ(mHelper.ParseLINSubidentifier(line, 3, frame), 3U);
    EXPECT_EQ(mHelper.ParseLINEndOfFrame(line, 1000, frame), 0U);
    // The line ends after the header time. The text form is content with that, while the token
    // form at the end of this test refuses it.
    EXPECT_EQ(mHelper.ParseLINDatabyteTimestampEventData(line, line.find("EOH"), frame, true), line.size());

    KTokens tokens(line);
    EXPECT_FALSE(mHelper.ParseLINBusEventData(tokens, frame));
    EXPECT_TRUE(mHelper.ParseLINSubidentifier(tokens, frame));
    // The refused parse has left the tokens where they were, or "junk" would be gone. The next
    // attempt fails because 19200x is one token and not a number.
    EXPECT_TRUE(tokens.Accept("junk"));
    EXPECT_FALSE(mHelper.ParseLINBusEventData(tokens, frame));
    tokens = KTokens("EOH = 2");
    EXPECT_FALSE(mHelper.ParseLINDatabyteTimestampEventData(tokens, frame, true));
}

TEST_F(LogReaderHelper, TimesAreExactAndSaturate) {
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
    // A product such as 0.123456789 * 1e9 may fall just below the whole nanosecond, so cutting it
    // off could lose one. Negative values and NaN give 0, and those too large give the latest
    // time.
    for (auto [seconds, time] : {std::pair<double, std::int64_t>{0.123456789, 123'456'789},
                                 {1.000000001, 1'000'000'001},
                                 {-0.5, 0},
                                 {1e300, kLatest},
                                 {INFINITY, kLatest},
                                 {NAN, 0}}) {
        EXPECT_EQ(KLinLogReaderHelper::ParseTimestamp(seconds), time) << seconds;
    }
    std::istringstream stream("1.000000001");
    EXPECT_EQ(KLinLogReaderHelper::ParseTimestamp(stream), 1'000'000'001);

    // The first time has 18 digits, more than a double can carry, so it can't go through one.
    // Eight decimals are filled up with a 0, a tenth is dropped, and the colon makes the last
    // token an error that reads as 0.
    KTokens tokens("987654321.123456789 1.12345678 1.1234567891 1.1234:6789");
    for (const std::int64_t time : {987'654'321'123'456'789L, 1'123'456'780L, 1'123'456'789L, 0L}) {
        EXPECT_FALSE(tokens.Error());
        EXPECT_EQ(KLinLogReaderHelper::ParseTimestamp(tokens), time);
    }
    EXPECT_TRUE(tokens.Error());
}

TEST_F(LogReaderHelper, AReceiveErrorsDescriptionGivesItsStateReason) {
    constexpr int kRefused = -1;
    // High digit reason, low digit state. Sync break, sync field and identifier are states 1, 2
    // and 3, data byte n is n + 3 and the checksum is the data length + 4: with four bytes, data
    // byte 3 gives 6 and the checksum 8. A bare timeout gets the checksum's state.
    const std::pair<std::string_view, int> kCases[] = {
        {"timeout", 0x08},
        {"timeout while waiting for sync break", 0x01},
        {"timeout while waiting for sync field", 0x02},
        {"illegal character while waiting for LIN id", 0x13},
        {"framing error while waiting for data byte 3", 0x26},
        {"framing error while waiting for checksum field", 0x28},
        {"framing error while waiting for something", 0x2F},
        {"unexpected break during sleep mode", 0x3F},
        {"unknown error during bus idle phase", 0x40},
        {"framing error while waiting for data byte 5", kRefused},
        {"framing error while waiting for data byte 0", kRefused},
        {"framing error while waiting for sync id", kRefused},
        {"framing error (consecutive error)", kRefused},
        {"framing error", kRefused},
        {"unexpected byte during bus idle phase", kRefused},
        {"invalid byte while waiting for LIN id", kRefused},
    };
    for (const auto& [text, stateReason] : kCases) {
        KILinReceiveError error;
        // Sets the range for data bytes: with four of them byte 5 is refused, and so is byte 0.
        error.mDlc = 4;
        KTokens tokens(text);
        EXPECT_EQ(mHelper.ParseLINReceiveErrorDescription(tokens, error) ? error.mStateReason : kRefused, stateReason)
            << text;
        // The bare word stands for a timeout during length detection; a timeout with a named field
        // must leave the flag clear.
        EXPECT_EQ(error.mTimeoutDuringDlcDetection, text == "timeout") << text;
    }
}

TEST_F(LogReaderHelper, ASleepExplanationGivesTheStateAndTheCause) {
    // Was awake, is awake, external ('-' where it stays as it was), and the reason.
    const auto parse = [](std::string_view text) -> std::string {
        bool wasAwake = false;
        bool isAwake = false;
        // Parsing twice from opposite values tells a flag that is set from one that is left alone:
        // equal results mean it was set, different ones give '-'.
        bool fromClear = false;
        bool fromSet = true;
        // None of the cases expects this value, so a parser that didn't store a reason would show
        // up as 255.
        KLinSleepModeEvent::KReason reason{0xFF};
        if (!KLinSleepModeEvent::ParseExplanationString(text, wasAwake, isAwake, fromClear, reason) ||
            !KLinSleepModeEvent::ParseExplanationString(text, wasAwake, isAwake, fromSet, reason)) {
            return "refused";
        }
        return std::to_string(wasAwake) + std::to_string(isAwake) +
               (fromClear == fromSet ? std::to_string(fromSet) : "-") + ' ' + std::to_string(static_cast<int>(reason));
    };
    EXPECT_EQ(parse("starting up in sleep mode"), "100 0");
    EXPECT_EQ(parse("starting up in wake mode"), "010 0");
    EXPECT_EQ(parse("entering sleep mode due to bus idle timeout"), "10- 2");
    EXPECT_EQ(parse("waking up due to external wakeup frame or bus traffic"), "011 9");
    EXPECT_EQ(parse("waking up due to internal wakeup frame"), "010 10");
    EXPECT_EQ(parse("waking up due to bus traffic"), "011 11");
    EXPECT_EQ(parse("waking up due to silent wakeup command"), "010 12");
    EXPECT_EQ(parse("waking up due to end of dominant signal"), "011 15");
    EXPECT_EQ(parse("ignoring silent sleep mode command due to bus traffic"), "111 0");
    EXPECT_EQ(parse("waking up due to"), "refused");
}

TEST_F(LogReaderHelper, AChannelKnowsItsOwnDatabaseOrElseTheCommonOne) {
    LoadText(R"(LIN_description_file; LIN_protocol_version = "2.0"; LIN_language_version = "2.0";
        LIN_speed = 19.2 kbps; Nodes { Master: Ecu, 5 ms, 0.1 ms; Slaves: A; } Signals { S: 8, 0, A, Ecu; }
        Dynamic_frames { 0x31; } Frames { Dynamic: 0x31, A, 1 { S, 0; } }
        Node_attributes { A { LIN_protocol = "2.0"; configured_NAD = 5; product_id = 0x1234, 1, 0;
                              configurable_frames { Dynamic = 2; } } })",
             40);
    // Loaded without a channel, this becomes the common database, used where a channel has none of
    // its own.
    gDBLibManager->Load(SourceFile("examples/door.ldf"), {});
    // The helper has no databases to ask until Init fetches them.
    EXPECT_FALSE(mHelper.IsETF(7, 0x30));
    mHelper.Init();

    EXPECT_TRUE(mHelper.IsETF(7, 0x30));
    // 0xF0 is 0x30 with its parity bits, which make no difference here.
    EXPECT_TRUE(mHelper.IsETF(63, 0xF0));
    // IsETF counts channels from 0, so 39 is channel 40 of the LoadText above. Its own database
    // hides the common one, and there 0x30 is not an ETF. The 64 below is past the last channel.
    EXPECT_FALSE(mHelper.IsETF(39, 0x30));
    EXPECT_FALSE(mHelper.IsETF(64, 0x30));
    EXPECT_TRUE(mHelper.IsAssocWithETF(7, 0x30, AddIdParity(0x23)));
    EXPECT_FALSE(mHelper.IsAssocWithETF(7, 0x30, 0x22));
    EXPECT_FALSE(mHelper.IsAssocWithETF(7, 60, 0x23));

    // The copy keeps the databases it was made with; the unload and the second Init affect just
    // the original.
    const KLinLogReaderHelper copy = mHelper;
    gDBLibManager->UnloadAll();
    mHelper.Init();
    EXPECT_TRUE(copy.IsETF(7, 0x30));
    EXPECT_FALSE(mHelper.IsETF(7, 0x30));
    // Channels count from 1 here, unlike in IsETF, so 40 is the loaded one. Supplier, message and
    // NAD are compared with the node's; the fourth field, 0xEE, plays no part.
    EXPECT_TRUE(mHelper.IsSubIdentifierValid(40, 0x31, {0x1234, 2, 5, 0xEE}));
    EXPECT_FALSE(mHelper.IsSubIdentifierValid(40, 0x31, {0x1234, 2, 6}));
    EXPECT_FALSE(mHelper.IsSubIdentifierValid(40, 0x30, {0x1234, 2, 5}));
    EXPECT_FALSE(mHelper.IsSubIdentifierValid(0, 0x31, {0x1234, 2, 5}));
}

TEST_F(LogReaderHelper, InfoLinesMarkTheNextFrameOfTheirChannel) {
    const KILinDLCInfo length;
    const KILinChecksumInfo model;
    const auto consume = [this](auto record) {
        mHelper.ConsumeFlags(&record);
        return record.mMeasuredFlags;
    };
    // The marks outlast the frame on channel 2, go to the next frame on the info records' own
    // channel and are used up by it.
    mHelper.SetDlcInfoData(&length);
    mHelper.SetCSInfoData(&model);
    EXPECT_EQ(consume(MakeFrame(1, {}, 2)), 0);
    EXPECT_EQ(consume(MakeFrame(1)), kLinMeasuredDlc | kLinMeasuredChecksumModel);
    EXPECT_EQ(consume(MakeFrame(1)), 0);
    mHelper.SetCSInfoData(&model);
    // Null is accepted and marks nothing. The model's mark from the line above reaches neither the
    // CRC error nor the frame after it.
    mHelper.SetDlcInfoData(nullptr);
    EXPECT_EQ(consume(KILinCRCError()), 0);
    EXPECT_EQ(consume(MakeFrame(1)), 0);
}

TEST_F(LogReaderHelper, ResponsesLearnWhatWasAskedFor) {
    const auto responseAfter = [this](KILinMessage frame) {
        // Carries no data, so the identifier it reports can come just from the remembered request.
        auto response = MakeFrame(kLinSlaveResponseId);
        mHelper.DiagnosticDataHandling(&frame);
        mHelper.DiagnosticDataHandling(&response);
        return response.mReadByIdIdentifier;
    };
    const auto request = MakeFrame(kLinMasterRequestId, {1, 6, 0xB2, 5, 0, 0, 0, 0});
    EXPECT_EQ(responseAfter(request), 5);
    // Neither an ordinary frame nor, in the next line, a request on another channel makes this
    // channel forget the 5.
    EXPECT_EQ(responseAfter(MakeFrame(0x10)), 5);
    EXPECT_EQ(responseAfter(MakeFrame(kLinMasterRequestId, {}, 2)), 5);
    // This request ends before its identifier and gives 0, neither the remembered 5 nor the unset
    // value.
    EXPECT_EQ(responseAfter(MakeFrame(kLinMasterRequestId, {1, 6, 0xB2})), 0);
    for (const auto& other : {MakeFrame(0x3C, {0x7E, 6, 0xB2, 5}), MakeFrame(0x3C, {1, 5, 0xB2, 5}),
                              MakeFrame(0x3C, {1, 6, 0xB0, 5}), MakeFrame(0x3C, {1, 6})}) {
        // Asking afresh in each round shows that the unset value comes from the other request
        // clearing the 5. The others differ from the valid one in NAD (7E), length (5) or service
        // (B0), or end before the service.
        responseAfter(request);
        EXPECT_EQ(responseAfter(other), kLinUnsetByte);
    }
}

}  // namespace
