/*
 * Checks how text log lines are read, mostly by a round trip: a record becomes an event, the event
 * a line, and the event that the importer makes of that line must print the same line again. The
 * fixture is itself the dispatcher that the importer delivers to, so an accepted event lands in
 * mEvent, while a refused line comes back as the text of its KBadLine. One importer serves a whole
 * test, so loaded databases and earlier lines bear on later ones, and the order of imports
 * matters.
 */
#include <random>

#include <boost/algorithm/string/replace.hpp>

#include "host/setup/MBBusSystemMgr.h"
#include "lin/event/LinEvents.h"
#include "linhost/log/LogImporter.h"
#include "support/Files.h"
#include "support/Frames.h"
#include "support/LogLines.h"
#include "support/NetworkFixture.h"
#include "support/Reports.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class LogImporter : public KNetworkFixture, public IEventDispatcher {
protected:
    using KNetworkFixture::KNetworkFixture;

    bool MainDispatcher(KGeneralEvent& event) override {
        mEvent = event.DoClone();
        return true;
    }

    /// What is wrong with the line; empty if mEvent is its event.
    std::string Import(std::string_view line, bool hasLineEnd = true) {
        // Made at the first import rather than with the fixture, so that a test can load its
        // databases before the importer exists.
        if (!mImporter) {
            mImporter.emplace(*this);
        }
        // Cleared first, so that a line that gives no event can't pass for one that repeats the
        // last.
        mEvent = {};
        try {
            mImporter->Import({line, false, hasLineEnd});
        } catch (const KBadLine& error) {
            EXPECT_FALSE(mEvent);
            return error.what();
        }
        return {};
    }

    /// The record as it is after writing and reading its line, which has to be the same again.
    template <typename Record>
    Record RoundTrip(Record record, KLogFormat format = kHexNumbers) {
        // A number in a line doesn't show its base: 10 may be ten or sixteen. The importer is told
        // first and has to remember it for the line that follows.
        Import(format.mNumberBase == KNumberBase::kDecimal ? "# numbers: dec" : "# numbers: hex");
        const std::string line = LogLineOf(*CreateLinEvent(record), format);
        EXPECT_EQ(Import(line), "") << line;
        // The type has to be known before the static_cast below, which checks nothing itself.
        if (!mEvent || mEvent->GetType() != record.mType) {
            ADD_FAILURE() << "no such event from " << line;
            return Record();
        }
        // Lines are compared, not records. A field that the line doesn't show can differ unnoticed
        // here, so tests that care for one look at the returned copy.
        EXPECT_EQ(LogLineOf(*mEvent, format), line);
        return static_cast<const Record&>(mEvent->GetRecord());
    }

    // From 0 to limit - 1; the limit must not be 0.
    std::uint32_t Below(std::uint32_t limit) { return mRandom() % limit; }

    /// With times as a bus would give them, weeks into the measurement.
    template <typename Record>
    Record RandomFrameEvent() {
        Record record;
        record.mChannel = static_cast<KChannel>(Below(4));
        record.mId = static_cast<std::uint8_t>(Below(64));
        record.mDlc = static_cast<std::int8_t>(Below(9));
        record.mChecksumModel = static_cast<KLinChecksumModel>(Below(3));
        record.mSubIdentifier = {static_cast<std::uint16_t>(mRandom()), 0x1234, static_cast<std::uint8_t>(Below(3))};
        record.mChannelBaudrate = 19'200 * Below(2);
        // Zero in about one of seven records, else a multiple of a rate in eighths, such as 3 *
        // (19000 + 805 / 8.0) = 57301.875, so that a fraction has to survive the line too.
        record.mMeasuredHeaderBaudrate = Below(7) * (19'000 + Below(4000) / 8.0);
        record.mSynchBreakLength = Below(2'000'000);
        record.mSynchDelimiterLength = Below(100'000);
        record.mEarlyStopbitOffset = Below(50'000);
        // Widened before the product, which 32 bits can't hold: it reaches about 4e15 ns, or 46
        // days. The factor isn't a round million, so that the last digits vary as well.
        std::int64_t time = record.mStartOfFrame = std::int64_t{Below(4'000'000'000)} * 1'000'003;
        for (std::int64_t& stamp : record.mByteTimestamps) {
            // Each stamp builds on the one before, so they never run backwards, and the record's
            // own time follows the last.
            stamp = time += Below(900'000);
        }
        record.mTimeStamp = time + Below(900'000);
        // The record types differ in their fields; a block whose field is absent is left out when
        // the template is instantiated.
        if constexpr (requires { record.mFSMId; }) {
            record.mFSMId = static_cast<std::uint8_t>(60 + Below(8));
            record.mHeaderTime = static_cast<std::uint8_t>(Below(3));
            record.mFullTime = static_cast<std::uint8_t>(mRandom());
        }
        if constexpr (requires { record.mData; }) {
            // std::ref matters: the algorithm takes its generator by value, so a plain mRandom
            // would be copied, and later draws would repeat the bytes given out here.
            std::ranges::generate(record.mData, std::ref(mRandom));
            record.mResponseBaudrate = Below(200'000);
            record.mEarlyStopbitOffsetResponse = Below(2) * Below(50'000);
        }
        if constexpr (requires { record.mDir; }) {
            record.mDir = static_cast<KLinDirection>(Below(3));
            record.mSimulated = static_cast<std::uint8_t>(Below(2));
            record.mMeasuredFlags = static_cast<std::uint8_t>(Below(2));
        }
        return record;
    }

    std::optional<KLogImporter> mImporter;
    KEventClone mEvent;
    // Seeded by default, so each run draws the same values and a failure can be repeated. An added
    // draw shifts those after it.
    std::mt19937 mRandom;
};

TEST_F(LogImporter, AnyFrameOrErrorIsWrittenAgainAsItWasRead) {
    LoadExample("door.ldf");
    // Stops after the first round that fails, as one broken field could otherwise report thousands
    // of lines.
    for (int n = 0; n < 1000 && !HasFailure(); ++n) {
        const KLogFormat format{static_cast<KPrintMode>(Below(2)), static_cast<KNumberBase>(Below(2))};
        auto frame = RandomFrameEvent<KILinMessage>();
        frame.mChecksum = static_cast<std::uint16_t>(mRandom());
        RoundTrip(frame, format);

        auto checksumError = RandomFrameEvent<KILinCRCError>();
        // Up to 511, so values that don't fit a byte are tried too.
        checksumError.mCRC = static_cast<std::uint16_t>(Below(512));
        RoundTrip(checksumError, format);

        auto sendError = RandomFrameEvent<KILinSendError>();
        RoundTrip(sendError, format);

        auto receiveError = RandomFrameEvent<KILinReceiveError>();
        receiveError.mStateReason = static_cast<std::uint8_t>(1 + Below(255));
        receiveError.mOffendingByte = static_cast<std::uint8_t>(mRandom());
        receiveError.mShortError = static_cast<std::uint8_t>(Below(2));
        receiveError.mHasDatabytes = static_cast<std::uint8_t>(Below(2));
        receiveError.mTimeoutDuringDlcDetection = Below(8) == 0;
        // Reasons whose low four bits are 0 to 3 go without a frame id: 0x12 gives 2 and loses it,
        // 0x25 gives 5 and keeps it. The unknown length is tried just for those that keep it.
        if ((receiveError.mStateReason & 0xF) < 4) {
            receiveError.mId = kLinNoFrameId;
        } else if (Below(8) == 0) {
            receiveError.mDlc = kLinUnknownDlc;
        }
        RoundTrip(receiveError, format);

        auto response = RandomFrameEvent<KILinShortOrSlowResponse>();
        // From 0 to 9, the most that the importer accepts; SaysWhatIsWrong tries more.
        response.mNumberOfRespBytes = Below(10);
        std::ranges::generate(response.mRespBytes, std::ref(mRandom));
        response.mSlowResponse = static_cast<std::uint8_t>(Below(2));
        RoundTrip(response, format);
    }
}

TEST_F(LogImporter, ALineThatIsCutAnywhereIsRefused) {
    for (const std::string& line : Lines(Contents(SourceFile("examples/door.log")))) {
        // Its text is a whole explanation before it ends.
        if (line.starts_with('#') || line.ends_with("or bus traffic")) {
            continue;
        }
        ASSERT_EQ(Import(line), "");
        // Starts with one character that isn't a blank and grows up to one short of the whole
        // line.
        for (std::size_t length = line.find_first_not_of(' ') + 1; length < line.size(); ++length) {
            // A cut inside a last number leaves a shorter one that still reads well, such as 1920
            // of 19200. The missing line end, the false here, is what can give it away.
            ASSERT_NE(Import(line.substr(0, length), false), "") << line.substr(0, length);
        }
        // Anything added to a whole line has to be refused too, but for SleepMode lines this isn't
        // even tried.
        EXPECT_TRUE(line.find("SleepMode") != std::string::npos || !Import(line + " 1").empty()) << line;
    }
}

TEST_F(LogImporter, SaysWhatIsWrong) {
    LoadExample("door.ldf");
    // Numbers are hex unless a line says otherwise, so id 40 is 64, one past the limit, and byte
    // 100 is 256. That line has 20 characters; column 21 is where its last byte ends.
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"date today", "doesn't begin with a time"},
        {"1.0 L65 Baudrate 9600", "expected a channel"},
        {"1.0 Li 40 DlcInfo 2", "identifier from 0 to 63"},
        {"1.0 Li 10 Rx 9 1 2 3 4 5 6 7 8 9", "a length from 0 to 8"},
        {"1.0 Li 10 Rx 2 1 100", "a data byte near column 21"},
        {"1.0 Li 10 2 ShortOrSlowResponse: NumRespBytes = 10", "at most 9 bytes"},
        {"1.0 Li Nobody DlcInfo 2", "\"Nobody\" is no kind of event, and channel 1 has no frame of that name"},
        {"1.0 L2 DoorCommand DlcInfo 2", "channel 2 has no --ldf"},
        {"1.0 Li \033[2J DlcInfo 2", "expected a kind of event"},
        {"1.0 Li Unexpected wakeup: approx. -5 us", "not negative"},
        {"# numbers: octal", "\"dec\" or \"hex\""},
    };
    for (const auto& [line, problem] : kCases) {
        EXPECT_THAT(Import(line), HasSubstr(problem));
    }
}

TEST_F(LogImporter, AFrameMayBeNamedLikeANumberOrAKeyword) {
    LoadText(boost::replace_all_copy(MinimalLdf(), "Status", "a"), 1, "One");
    LoadText(boost::replace_all_copy(MinimalLdf(), "Status", "Baudrate"), 2, "Two");
    // On channel 1 the text "a" is a frame's name and could also be the hex id 0x0A, so both ids
    // have to come back as they were.
    EXPECT_EQ(RoundTrip(MakeFrame(0x10, {1}), kNames).mId, 0x10);
    EXPECT_EQ(RoundTrip(MakeFrame(0x0A, {1}), kNames).mId, 0x0A);
    EXPECT_EQ(RoundTrip(MakeFrame(0x10, {1}, 2), kNames).mId, 0x10);
    // A frame on channel 2 bears the name of this event's keyword; RoundTrip fails if the line
    // comes back as a frame.
    KILinBaudrateEvent baudrate;
    baudrate.mChannel = 2;
    RoundTrip(baudrate, kNames);
}

TEST_F(LogImporter, TheDatabaseAndEarlierLinesCompleteARecord) {
    LoadExample("door.ldf");
    // The response to an event-triggered frame starts with the protected id of the frame that
    // answers, 0xA3 for 0x23. Below, a bare 0x22 has the wrong parity bits, and channel 2 has no
    // database to say that 0x30 is event-triggered.
    const KLinMessage single(RoundTrip(MakeFrame(0x30, {AddIdParity(0x23), 1})));
    EXPECT_TRUE(single.IsETFValidSingleResponse());
    EXPECT_EQ(single.GetETFId(), 0x30);
    EXPECT_TRUE(KLinMessage(RoundTrip(MakeFrame(0x30, {0x22, 1}))).IsETFIllegalResponse());
    EXPECT_FALSE(RoundTrip(MakeFrame(0x30, {0x23, 1}, 2)).mETF);
    EXPECT_TRUE(RoundTrip(KILinSendError(0x30)).mETF);
    EXPECT_EQ(RoundTrip(KILinSendError(0x22)).mDlc, 5);

    // Asks node 0x0A by service 0xB2 for identifier 1. The positive response, 0xB2 + 0x40 = 0xF2,
    // doesn't repeat the identifier, so it can be known only from this earlier line.
    RoundTrip(MakeFrame(0x3C, {0x0A, 6, 0xB2, 1, 0, 0, 0, 0}));
    RoundTrip(KILinChecksumInfo());
    const KILinMessage response = RoundTrip(MakeFrame(0x3D, {0x0A, 5, 0xF2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(response.mReadByIdIdentifier, 1);
    EXPECT_EQ(response.mMeasuredFlags, kLinMeasuredChecksumModel);
    EXPECT_TRUE(RoundTrip(KILinBitDisturbanceEvent()).mReplayed);
}

TEST_F(LogImporter, AWakeupIsWordedByTheDatabaseOrElseAsItWasRead) {
    LoadExample("door.ldf", 1);
    LoadExample("wiper.ldf", 2);
    // Makes channel 3 exist without a database, for the texts that have to stay as they were read.
    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, 3);
    const auto rewrite = [this](const std::string& line) {
        EXPECT_EQ(Import(line), "");
        return mEvent ? LogLineOf(*mEvent) : "";
    };
    // Two wordings of one wakeup: 80 is sent lowest bit first, so the start bit and seven zeros
    // hold the bus dominant for 8 bits, and 8 / 19200 s is about 417 us.
    const std::string signal = " Unexpected wakeup: Signal = 80  SOF = 0.900000000  BR = 19200";
    const std::string width = " Unexpected wakeup: approx. 417 us  SOF = 0.900000000  BR = 19200";
    const std::string wakeup = " SleepModeEvent 1 waking up due to external wakeup frame";
    // Each channel gets the wording that its database doesn't use, so a text that was merely
    // passed on would fail.
    EXPECT_THAT(rewrite("1 Li" + signal), EndsWith(width));
    EXPECT_THAT(rewrite("1 L2" + width), EndsWith(signal));
    for (const std::string& text : {signal, width, wakeup, wakeup + " or bus traffic"}) {
        EXPECT_THAT(rewrite("1 L3" + text), EndsWith(text));
    }
}

TEST_F(LogImporter, AValueThatHasNoNameComesBackWithoutOne) {
    KILinBitDisturbanceEvent disturbance;
    disturbance.mDisturbanceType = static_cast<KILinBitDisturbanceEvent::KDisturbanceType>(7);
    RoundTrip(disturbance);

    ASSERT_EQ(Import("1 Li SleepModeEvent 0 starting up in wake mode"), "");
    // The same line is read twice and has to mean opposite things: without an explanation the
    // state turns from the one before, from awake to asleep and back.
    for (const bool isAwake : {false, true}) {
        const KExpectedChecks checks{"false"};
        ASSERT_EQ(Import("2 Li SleepModeEvent 1 no explanation"), "");
        EXPECT_EQ(static_cast<const KLinSleepModeEvent&>(*mEvent).IsAwake(), isAwake);
        EXPECT_EQ(LogLineOf(*mEvent), "   2.000000000 Li SleepModeEvent 1 no explanation");
    }
}

class CompatibleLogImporter : public LogImporter {
protected:
    // Passes the option on to the network fixture, so that it is given before the test body runs.
    CompatibleLogImporter() : LogImporter("[LIN]\nASCIILogging_5_2_Compatible=1\n") {}
};

TEST_F(CompatibleLogImporter, TheAdditionalFieldsAreSkipped) {
    RoundTrip(RandomFrameEvent<KILinMessage>());
    // Shows that the option took effect; without the extra fields, the round trip above would
    // prove nothing about skipping them.
    EXPECT_THAT(LogLineOf(*mEvent), HasSubstr("sync break"));
}

}  // namespace
