/*
 * Logs records through a fixture that acts as the log file, and compares the bytes of the written
 * objects with bytes put together here field by field. Numbered makes most of the input, Object
 * and the small layout helpers make the expectation, and ExpectObjects brings the two together.
 * Log empties mObjects first, so a comparison sees the writes of one event. The derived fixtures
 * rerun the expectations under ini settings that add or replace older objects. Their flags must
 * agree with their ini text, because the expectations follow the flags and the logger follows the
 * text.
 */
#include <numeric>

#include "host/log/Ravel.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/ModuleFixture.h"

namespace {

/// The values back to back.
template <typename... Values>
std::string Bytes(const Values&... values) {
    std::string bytes;
    // Strings go in by content, anything else as raw memory, so the width of an argument's type
    // matters: a plain 2 adds four bytes. A bare text literal would bring its terminating null
    // along, which is why LOBJ is wrapped in std::string.
    const auto append = [&]<typename T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            bytes += value;
        } else {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    };
    (append(values), ...);
    return bytes;
}

std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}

// The low bytes of a number on a little-endian machine, such as the lower half of a 64-bit offset.
// For a struct or array it is a prefix: five bytes of mSubIdentifier are supplier, message and
// NAD.
template <typename T>
std::string Low(std::size_t count, T value) {
    return Bytes(value).substr(0, count);
}

/// Each byte holds its offset, so that no field can pass for another.
template <typename Record>
Record Numbered() {
    std::array<std::uint8_t, sizeof(Record)> bytes{};
    // Counting in bytes wraps, so offset 256 holds 0 again.
    std::iota(bytes.begin(), bytes.end(), 0);
    auto record = std::bit_cast<Record>(bytes);
    // The numbering has overwritten the type too; without the right one the record would no longer
    // say what kind it is.
    record.mType = Record().mType;
    return record;
}

/// Filled up with zeros.
template <typename... Fields>
std::string Object(std::uint32_t type, std::uint32_t size, std::uint16_t version, const Fields&... fields) {
    // The common head takes 32 bytes: 4 for LOBJ, 2 + 2, 4 for the size, 4 for the type, 4 for the
    // 2, 2 zeros, 2 for the version and 8 for the time stamp. The time stamp of a numbered
    // KILinMessage serves for the other records as well, as long as they keep it at the same
    // offset.
    const std::string bytes = Bytes(std::string("LOBJ"), std::uint16_t{32}, std::uint16_t{1}, size, type, 2, Zeros(2),
                                    version, Numbered<KILinMessage>().mTimeStamp, fields...);
    // Fields longer than size would make this difference wrap around, and building the string
    // would throw.
    return bytes + Zeros(size - bytes.size());
}

std::string Bus(const KILinBusEvent& r) {
    return Bytes(r.mStartOfFrame, r.mChannelBaudrate, r.mChannel, Zeros(2));
}

std::string Sync(const KILinSynchFieldEvent& r) {
    return Bytes(Bus(r), r.mSynchBreakLength, r.mSynchDelimiterLength);
}

std::string Descriptor(const KILinMessageDescriptor& r) {
    return Bytes(Sync(r), Low(5, r.mSubIdentifier), r.mId, r.mDlc, Low(1, r.mChecksumModel));
}

std::string Frame(const KILinDatabyteTimestampEvent& r) {
    return Bytes(Descriptor(r), r.mByteTimestamps);
}

std::string HeaderTiming(const KILinDatabyteTimestampEvent& r) {
    return Bytes(r.mMeasuredHeaderBaudrate, Low(4, r.mEarlyStopbitOffset));
}

// An event writes to the fixture itself through IRVFFile, and one call to Write counts as one
// object.
class BinaryLogging : public KModuleFixture, public IRVFFile {
protected:
    using KModuleFixture::KModuleFixture;

    bool Write(std::string_view bytes) override {
        mObjects.emplace_back(bytes);
        // The failing write is recorded like the others. A mFailingWrite of 0 never matches, since
        // the size is at least 1 here.
        return mObjects.size() != mFailingWrite;
    }

    template <typename Record>
    bool Log(Record record) {
        mObjects.clear();
        return CreateLinEvent(record)->LogToRVF(*this);
    }

    template <typename Record>
    void ExpectObjects(const Record& record, const std::string& current, const std::string& older = {}) {
        EXPECT_TRUE(Log(record));
        // With the 6.1 setting the older object is expected ahead of the current one; an event
        // without an older form writes the same single object either way.
        EXPECT_EQ(mObjects, mWantsBefore6_1 && !older.empty() ? std::vector({older, current}) : std::vector({current}))
            << "event type " << static_cast<int>(record.mType);
    }

    void ExpectFrameObjects();
    void ExpectBusObjects();

    std::vector<std::string> mObjects;
    std::size_t mFailingWrite = 0;  ///< Counts from 1.
    bool mWantsBefore6_1 = false;
    bool mWantsBefore8_2 = false;
};

void BinaryLogging::ExpectFrameObjects() {
    const auto state = [](const auto& r) { return Bytes(r.mFSMId, r.mFSMState, r.mHeaderTime, r.mFullTime); };
    const auto head = [](const auto& r) { return Bytes(r.mChannel, r.mId, r.mDlc); };
    const auto timing = [](const auto& r) { return Bytes(HeaderTiming(r), Low(4, r.mEarlyStopbitOffsetResponse)); };

    const auto m = Numbered<KILinMessage>();
    const auto checksum = Bytes(Low(1, m.mChecksum), Zeros(1));  // Its pattern marks it as fixed by hand.
    ExpectObjects(m,
                  Object(57, 184, 1, Frame(m), m.mData, checksum, m.mDir, m.mSimulated, m.mETF, m.mETFAssocIndex,
                         m.mETFId, m.mFSMId, m.mFSMState, Zeros(3), m.mResponseBaudrate, timing(m)),
                  Object(11, 56, 0, head(m), m.mData, state(m), checksum, m.mDir));

    const auto c = Numbered<KILinCRCError>();
    ExpectObjects(c,
                  Object(60, 184, 1, Frame(c), c.mData, c.mCRC, c.mDir, c.mFSMId, c.mFSMState, c.mSimulated, Zeros(2),
                         c.mResponseBaudrate, Zeros(4), timing(c)),
                  Object(12, 56, 0, head(c), c.mData, state(c), c.mCRC, c.mDir));

    const auto r = Numbered<KILinReceiveError>();
    const auto cause = Bytes(r.mStateReason, r.mOffendingByte, r.mShortError, r.mTimeoutDuringDlcDetection);
    ExpectObjects(r,
                  Object(61, 184, 1, Frame(r), r.mData, r.mFSMId, r.mFSMState, cause, r.mETF, r.mHasDatabytes,
                         r.mResponseBaudrate, Zeros(4), timing(r)),
                  Object(14, 48, 0, head(r), state(r), cause));

    const auto s = Numbered<KILinSendError>();
    ExpectObjects(s,
                  Object(58, 104, 1, Descriptor(s), s.mByteTimestamps[0], s.mETF, s.mFSMId, s.mFSMState, Zeros(5),
                         HeaderTiming(s)),
                  Object(15, 40, 0, head(s), state(s)));

    auto slow = Numbered<KILinShortOrSlowResponse>();
    // The count is cut to the nine bytes that the record holds, so 1000 is logged as 9. With 3,
    // the other six bytes are written as zeros even though the record has values there.
    for (const auto& [recorded, logged] : {std::pair{3U, 3U}, {1000U, 9U}}) {
        slow.mNumberOfRespBytes = recorded;
        const auto fields = Bytes(Frame(slow), logged, Low(logged, slow.mRespBytes), Zeros(9 - logged),
                                  slow.mSlowResponse, slow.mInterruptedByBreak, Zeros(1));
        // Either older setting replaces this object instead of adding one: type 88 lacks the
        // header timing that 105 ends with.
        ExpectObjects(slow, mWantsBefore6_1 || mWantsBefore8_2 ? Object(88, 160, 0, fields)
                                                               : Object(105, 176, 0, fields, HeaderTiming(slow)));
    }
}

void BinaryLogging::ExpectBusObjects() {
    const auto y = Numbered<KILinSyncError>();
    ExpectObjects(y, Object(59, 72, 0, Sync(y), y.mTimeDiffs), Object(18, 48, 0, y.mChannel, Zeros(2), y.mTimeDiffs));
    const auto s = Numbered<KILinSpikeEvent>();
    ExpectObjects(s, Object(63, 56, 0, Bus(s), s.mWidth, s.mInternal),
                  Object(42, 40, 0, s.mChannel, Zeros(2), s.mWidth));
    const auto w = Numbered<KILinWakeupEvent>();
    ExpectObjects(w, Object(62, 56, 0, Bus(w), Low(1, w.mLengthInfo), w.mSignal, w.mExternal),
                  Object(21, 40, 0, w.mChannel, w.mSignal, w.mExternal));
    const auto d = Numbered<KILinLongDominantSignal>();
    ExpectObjects(d, Object(75, 64, 0, Bus(d), Low(1, d.mDomSigType), Zeros(7), d.mLength),
                  Object(64, 56, 0, Bus(d), Low(1, d.mDomSigType)));
    const auto u = Numbered<KILinUnexpectedWakeupEvent>();
    ExpectObjects(u, Object(87, 64, 0, Bus(u), u.mWidth, u.mSignal));
}

TEST_F(BinaryLogging, EachEventOnTheWireWritesItsCurrentObject) {
    ExpectFrameObjects();
    ExpectBusObjects();
}

TEST_F(BinaryLogging, EachEventOfTheHardwareWritesItsOnlyObject) {
    const auto b = Numbered<KILinBaudrateEvent>();
    ExpectObjects(b, Object(19, 40, 0, b.mChannel, Zeros(2), b.mBaudrate));
    const auto l = Numbered<KILinDLCInfo>();
    ExpectObjects(l, Object(13, 40, 0, l.mChannel, l.mId, l.mDlc));
    const auto c = Numbered<KILinChecksumInfo>();
    ExpectObjects(c, Object(42, 40, 0, c.mChannel, c.mId, Low(1, c.mModel)));
    const auto t = Numbered<KILinSlaveTimeout>();
    ExpectObjects(t, Object(16, 40, 0, t.mChannel, t.mSlaveId, t.mState, t.mFollowState));
    const auto m = Numbered<KILinSchedulerModeChange>();
    ExpectObjects(
        m, Object(17, 40, 2, m.mChannel, m.mOldMode, m.mNewMode, m.mOldSlot, m.mNewSlot, m.mFirstEventAfterWakeUp));
    auto z = Numbered<KILinSleepModeEvent>();
    // The numbered fields aren't zero, so one has to be cleared to tell the states apart. Was
    // awake counts 1, is awake 2, and 4 is set both times: 1 + 4 gives 5 and, after the swap, 2 +
    // 4 gives 6.
    z.mIsAwake = 0;
    ExpectObjects(z, Object(20, 40, 0, z.mChannel, z.mReason, '\x05'));
    std::swap(z.mIsAwake, z.mWasAwake);
    ExpectObjects(z, Object(20, 40, 0, z.mChannel, z.mReason, '\x06'));
    const auto s = Numbered<KILinStatisticEvent>();
    ExpectObjects(s, Object(54, 72, 0, s.mChannel, Zeros(6), s.mBusload, s.mBurstsTotal, s.mBurstsOverrun,
                            s.mFramesSent, s.mFramesReceived, s.mFramesUnanswered));
    const auto d = Numbered<KILinBitDisturbanceEvent>();
    ExpectObjects(d, Object(89, 56, 0, d.mChannel, d.mId, d.mDisturbingFrameId, d.mDisturbanceType, d.mByteIndex,
                            d.mBitIndex, d.mBitOffsetInSixteenthBits, d.mDisturbanceLengthInSixteenthBits));

    // A status report writes no object, yet that counts as success; false would look like a failed
    // write.
    EXPECT_TRUE(Log(KILinCyclicStatusReport()));
    EXPECT_TRUE(mObjects.empty());
}

TEST_F(BinaryLogging, AFrameIsWrittenWithItsDerivedValues) {
    auto frame = MakeFrame(0x2B, {0x4A, 0x05, 0xF3});
    frame.mSubIdentifier.mNad = 0x85;
    frame.mEarlyStopbitOffset = 26'000;
    ASSERT_TRUE(Log(frame));
    // Offset 68 is 32 for the head, 16 for the bus fields, 16 for the two sync lengths and 4 for
    // supplier and message. There stand the NAD, 85 without its top bit, then identifier, length
    // and FF for a model that isn't set.
    EXPECT_EQ(mObjects.at(0).substr(68, 4), "\x05\x2B\x03\xFF");
    // Head and descriptor take 72 bytes, the nine times 72 and the data 8, which puts the checksum
    // at 152. 2b, 4a, 05 and f3 add up to 6e with the carry, inverted 91.
    EXPECT_EQ(mObjects.at(0).substr(152, 2), Bytes(std::uint16_t{0x91}));
    // The response offset isn't set, so the header's value is written for both.
    EXPECT_EQ(mObjects.at(0).substr(176), Bytes(26'000, 26'000));
}

class BinaryLoggingBefore6_1 : public BinaryLogging {
protected:
    BinaryLoggingBefore6_1() : BinaryLogging("[LIN]\nRVFLogging_Format_Before_6_1=1\n") { mWantsBefore6_1 = true; }
};

TEST_F(BinaryLoggingBefore6_1, TheOlderObjectComesFirst) {
    ExpectFrameObjects();
    ExpectBusObjects();
}

TEST_F(BinaryLoggingBefore6_1, BothWritesAreTriedAndEitherFailureCounts) {
    for (const std::size_t failingWrite : {1, 2}) {
        mFailingWrite = failingWrite;
        EXPECT_FALSE(Log(KILinMessage()));
        // Giving up after a failed first write would leave one object here.
        EXPECT_EQ(mObjects.size(), 2U);
    }
}

class BinaryLoggingBefore8_2 : public BinaryLogging {
protected:
    // A value of 2 doesn't turn the 6.1 setting on, so mWantsBefore6_1 stays false and no
    // additional older objects are expected.
    BinaryLoggingBefore8_2()
        : BinaryLogging("[LIN]\nRVFLogging_Format_Before_8_2=1\nRVFLogging_Format_Before_6_1=2\n") {
        mWantsBefore8_2 = true;
    }
};

TEST_F(BinaryLoggingBefore8_2, OnlyTheShortOrSlowResponseChanges) {
    ExpectFrameObjects();
}

}  // namespace
