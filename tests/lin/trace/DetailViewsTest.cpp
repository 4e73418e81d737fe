/*
 * Turns the detail view of LIN events into plain strings and compares them. The fixture loads one
 * database on each of two channels. A test fills a record, wraps it in its event class and hands
 * that to Rows, which lets the line fill a content object and joins group title, row label and
 * value. The channel in the record selects the database, and with it the protocol version that
 * shapes some rows. Values follow the global number base, hexadecimal at the start, except for
 * quantities such as widths and slave numbers.
 */
#include "host/trace/DetailViewContent.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

constexpr KChannel kDoor = 1;   // door.ldf, LIN 2.1
constexpr KChannel kWiper = 3;  // wiper.ldf, LIN 1.3

class DetailViews : public KNetworkFixture {
protected:
    DetailViews() {
        LoadExample("door.ldf", kDoor);
        LoadExample("wiper.ldf", kWiper);
    }

    /// "Group/Label=value" for every row, in their order.
    static std::vector<std::string> Rows(const ITraceLine& line) {
        KDetailViewContent content;
        line.GetDetailViewContent(content);
        std::vector<std::string> rows;
        for (const auto& group : content.GetGroups()) {
            // Flag and description don't go into the returned strings, so they are checked here,
            // for the groups of whatever event a test passes in.
            EXPECT_EQ(group.GetFlag(), 1);
            EXPECT_EQ(group.GetDescription(), "");
            for (const auto& row : group.GetRows()) {
                rows.push_back(group.GetTitle() + "/" + row.GetLabel() + "=" + row.GetValue().ToString());
            }
        }
        return rows;
    }
};

TEST_F(DetailViews, AFrameShowsItsIdentifiersAndData) {
    KLinMessage frame(MakeFrame(0x10, {0x01, 0x50, 0x03}, kDoor));
    const auto rows = Rows(frame);
    ASSERT_EQ(rows.size(), 5U);
    // The first row is counted but not compared. In 0x10 bit 4 alone is set, which makes the first
    // parity bit 1 and the inverted second one 0, so the identifier with parity reads 50.
    EXPECT_THAT(std::vector(rows.begin() + 1, rows.end()),
                testing::ElementsAre("General/ID:=10", "General/Name:=DoorCommand", "General/ID with parity:=50",
                                     "Data/=01 50 03"));

    frame.GetRecord().mDlc = kLinPlaceholderDlc;
    EXPECT_EQ(Rows(frame).back(), "Data/=*");
}

TEST_F(DetailViews, AnEventTriggeredResponseNamesItsAssociatedFrameInPlaceOfTheIdentifier) {
    // The first data byte of such a response is the protected identifier of the associated frame:
    // 0x12 with parity is 0x92. The data row shows it as it came, while the type row shows it
    // without the parity bits.
    KLinMessage response(MakeFrame(0x2A, {AddIdParity(0x12), 0x05}, kDoor));
    response.SetETF(true);
    EXPECT_THAT(Rows(response), testing::ElementsAre("General/Type:=ETF single response (0x12)",
                                                     "General/ID with parity:=6A", "Data/=92 05"));
    response.SetETFIllegalResponse();
    EXPECT_EQ(Rows(response).front(), "General/Type:=ETF single response (invalid id)");
}

TEST_F(DetailViews, ErrorsOfAFrame) {
    KLinCRCError checksumError(MakeFrame<KILinCRCError>(0x10, {0x01, 0x50, 0x03}, kDoor));
    checksumError.SetCRC(0x12);
    const auto crcRows = Rows(checksumError);
    EXPECT_EQ(crcRows.front(), "General/Type:=CSError (Illegal checksum)");
    // The first number is the checksum set above. The one in parentheses is matched by its shape
    // alone, two hexadecimal digits here and three padded places in decimal.
    EXPECT_THAT(crcRows.back(), testing::MatchesRegex(R"(General/Checksum:=12 \([0-9A-F]{2}\) "Enhanced")"));
    // The base stays decimal for the rest of this test, which is why 0x7E is expected as 126
    // further down and the data bytes have no leading zeros.
    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    EXPECT_THAT(Rows(checksumError).back(), testing::MatchesRegex(R"(General/Checksum:= 18 \([ 0-9]{3}\) "Enhanced")"));

    KILinReceiveError record(0x10);
    record.mChannel = kDoor;
    record.mStateReason = 0x15;  // an illegal character in the second data byte
    record.mOffendingByte = 0x7E;
    EXPECT_EQ(Rows(KLinReceiveError(record)).back(), "General/Offending byte:=126");
    record.mStateReason = 0x04;
    record.mTimeoutDuringDlcDetection = 1;
    record.mDlc = kLinUnknownDlc;
    EXPECT_EQ(Rows(KLinReceiveError(record)).back(), "General/Error:=timeout");
    // Without a frame identifier the view has nothing to say about a frame, and just the type and
    // error rows are left.
    record.mId = kLinNoFrameId;
    EXPECT_THAT(Rows(KLinReceiveError(record)),
                testing::ElementsAre("General/Type:=LIN ReceiveError", "General/Error:=timeout"));

    KILinShortOrSlowResponse response;
    response.mChannel = kDoor;
    response.mId = 0x10;
    // The record holds five response bytes but a length of 2, and the data row stops at the
    // length: 1 2.
    response.mDlc = 2;
    response.mNumberOfRespBytes = 5;
    response.mSlowResponse = 1;
    response.mRespBytes = {1, 2, 3, 4, 5};
    const auto responseRows = Rows(KLinShortOrSlowResponse(response));
    EXPECT_EQ(responseRows.front(), "General/Type:=LIN Error Interpretation (slow response)");
    EXPECT_EQ(responseRows.back(), "Data/=1 2");
}

TEST_F(DetailViews, BusEventsDependOnTheChannelsProtocol) {
    KILinWakeupEvent wakeup;
    wakeup.mChannel = kDoor;
    wakeup.mWidth = 150;
    wakeup.mLengthInfo = KILinWakeupEvent::KLengthInfo::kTooShort;
    wakeup.mSignal = 0x80;
    EXPECT_EQ(Rows(KLinWakeupEvent(wakeup)).back(), "General/Width:=150 us (wake-up request too short)");
    // The same record on the LIN 1.3 channel ends with its signal byte instead of its width.
    wakeup.mChannel = kWiper;
    EXPECT_EQ(Rows(KLinWakeupEvent(wakeup)).back(), "General/Signal:=80");

    KILinUnexpectedWakeupEvent unexpected;
    unexpected.mChannel = kDoor;
    // This width is in nanoseconds, unlike the 150 us of the wakeup event above: 1500 ns are 1.5
    // us and get rounded up to 2.
    unexpected.mWidth = 1500;
    unexpected.mSignal = 0x80;
    EXPECT_THAT(Rows(KLinUnexpectedWakeupEvent(unexpected)),
                testing::ElementsAre("General/Type:=LIN Error Interpretation (unexpected wakeup)",
                                     "General/Length:=approx. 2 us"));
    unexpected.mChannel = kWiper;
    EXPECT_EQ(Rows(KLinUnexpectedWakeupEvent(unexpected)).back(), "General/Signal:=80");

    KILinLongDominantSignal dominant;
    // A type outside the enumeration gives a state row without a value; the row itself stays. The
    // length is in nanoseconds, so 25,000,000 become 25000 us.
    dominant.mDomSigType = static_cast<KILinLongDominantSignal::KType>(7);
    dominant.mLength = 25'000'000;
    const auto dominantRows = Rows(KLinLongDominantSignal(dominant));
    EXPECT_THAT(std::vector(dominantRows.begin() + 1, dominantRows.end()),
                testing::ElementsAre("General/State:=", "General/Length:=25000 us"));

    KILinSyncError sync;
    sync.mTimeDiffs = {0x10, 0x20, 0x30, 0x40};
    EXPECT_EQ(Rows(KLinSyncError(sync)).back(), "General/Measured timings:=10 20 30 40");
}

TEST_F(DetailViews, StateEventsShowTheirNumbersAsTheyAre) {
    KILinSlaveTimeout timeout;
    // The base is still hexadecimal here, where 12 would read C and the table number 11 below
    // would read B. Both are expected in decimal.
    timeout.mSlaveId = 12;
    timeout.mState = 3;
    timeout.mFollowState = 4;
    EXPECT_THAT(Rows(KLinSlaveTimeout(timeout)),
                testing::ElementsAre("General/Type:=LIN Slave Timeout", "General/Slave ID:=12",
                                     "General/Current state:=3", "General/Following state:=4"));

    KILinSchedulerModeChange change;
    change.mOldMode = 1;
    change.mNewMode = 11;
    change.mOldSlot = 2;
    change.mNewSlot = 0;
    const auto changeRows = Rows(KLinSchedulerModeChange(change));
    EXPECT_THAT(std::vector(changeRows.begin() + 1, changeRows.end()),
                testing::ElementsAre("General/Old Table:=1", "General/New Table:=11", "General/Old Slot:=2",
                                     "General/New Slot:=0"));
}

}  // namespace
