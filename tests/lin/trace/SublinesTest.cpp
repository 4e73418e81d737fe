#include "host/setup/ChipLINConfiguration.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

constexpr KChannel kDoor = 1;     // door.ldf, LIN 2.1
constexpr KChannel kClimate = 4;  // climate.ldf, LIN 2.0, with the event-triggered frame Alarms (0x0A)

KTraceControlSublineInformation Request(int index, KTraceControlSignalSortCriteria criteria = {}) {
    return {{index}, criteria};
}

/// What the trace shows in a sub-line's column, or "-" for an empty cell.
std::string Cell(const ITraceLine& line, int index, KTraceSublineColumn column,
                 KTraceControlSignalSortCriteria criteria = {}) {
    KTraceViewLineItem item;
    const int filled = line.SublineGetItem(Request(index, criteria), column, item);
    EXPECT_EQ(filled != 0, !item.mCell.IsEmpty());
    return filled != 0 ? item.mCell.ToString() : "-";
}

std::vector<std::string> Column(const ITraceLine& line, KTraceSublineColumn column,
                                KTraceControlSignalSortCriteria criteria = {}) {
    std::vector<std::string> cells;
    for (int index = 0; index < line.GetSublineCount(0); ++index) {
        cells.push_back(Cell(line, index, column, criteria));
    }
    return cells;
}

class Sublines : public KNetworkFixture {
protected:
    Sublines() {
        LoadExample("door.ldf", kDoor);
        LoadExample("climate.ldf", kClimate);
    }
};

TEST_F(Sublines, AFrameWithThreeSignalsExpandsToThreeDecodedValues) {
    const KLinMessage frame(MakeFrame(0x10, {0x01, 0x50, 0x03}, kDoor));
    EXPECT_EQ(frame.HasSublines(0), 1);
    ASSERT_EQ(frame.GetSublineCount(0), 3);
    EXPECT_EQ(frame.SublineGetLayout(Request(0)), KTraceControlSublineLayoutIdentifier::kNameAndValue);
    EXPECT_THAT(Column(frame, KTraceSublineColumn::kName),
                testing::ElementsAre("WindowMove", "WindowTarget", "MirrorTilt"));
    EXPECT_THAT(Column(frame, KTraceSublineColumn::kValue), testing::ElementsAre("up", "40 %", "up"));
    EXPECT_THAT(Column(frame, KTraceSublineColumn::kRawValue), testing::ElementsAre("1", "50", "3"));
    EXPECT_EQ(Cell(frame, 3, KTraceSublineColumn::kName), "-");

    EXPECT_THAT(Column(frame, KTraceSublineColumn::kName, KTraceControlSignalSortCriteria::kByName),
                testing::ElementsAre("MirrorTilt", "WindowMove", "WindowTarget"));

    KTraceDataHighlighting highlighting;
    EXPECT_EQ(frame.GetDataHighlightingInformation({{1}, {2}}, {}, highlighting), 1);
    EXPECT_THAT(highlighting, testing::ElementsAre(KTraceBitRange{8, 8}, KTraceBitRange{16, 3}));
}

TEST_F(Sublines, AFrameThatTheDatabaseDoesNotKnowHasNone) {
    const KLinMessage frame(MakeFrame(0x2A, {1, 2}, kDoor));
    EXPECT_EQ(frame.HasSublines(0), 0);
    EXPECT_EQ(frame.GetSublineCount(0), 0);
    EXPECT_EQ(Cell(frame, 0, KTraceSublineColumn::kName), "-");
}

TEST_F(Sublines, AnEventTriggeredResponseNamesItsFrameFirst) {
    KLinMessage response(MakeFrame(0x0A, {AddIdParity(0x08), 0x01}, kClimate));
    response.SetETF(true);
    EXPECT_EQ(response.HasSublines(0), 1);
    ASSERT_EQ(response.GetSublineCount(0), 2);
    EXPECT_THAT(Column(response, KTraceSublineColumn::kName),
                testing::ElementsAre("Associated frame", "BlowerStalled"));
    EXPECT_EQ(Cell(response, 0, KTraceSublineColumn::kValue), "BlowerAlarm (0x08)");
    EXPECT_EQ(Cell(response, 0, KTraceSublineColumn::kRawValue), "08");

    // The request itself keeps its index, so every column of a sub-line shows the same signal.
    const KTraceControlSublineInformation request = Request(1);
    KTraceViewLineItem item;
    ASSERT_EQ(response.SublineGetItem(request, KTraceSublineColumn::kName, item), 1);
    EXPECT_EQ(request.mSublineIdentifier.front(), 1);

    KTraceDataHighlighting highlighting;
    EXPECT_EQ(response.GetDataHighlightingInformation({{0}, {1}}, {}, highlighting), 1);
    EXPECT_THAT(highlighting, testing::SizeIs(1));

    response.SetETFIllegalResponse();
    EXPECT_EQ(response.GetSublineCount(0), 0);
}

TEST_F(Sublines, AReceiveErrorListsTheBytesBeforeTheError) {
    KILinReceiveError record(0x10);
    record.mStateReason = 0x07;  // timeout at the fourth byte of the response
    record.mHasDatabytes = 1;
    record.mData = {0x11, 0x22, 0x33, 0x44};
    for (const auto& [dlc, names] : {
             std::pair{4, std::vector<std::string>{"Byte0", "Byte1", "Byte2"}},
             std::pair{2, std::vector<std::string>{"Byte0", "Byte1", "Checksum"}},
             // Without a known DLC no byte can be told for the checksum.
             std::pair{-1, std::vector<std::string>{"Byte0", "Byte1", "Byte2"}},
         }) {
        record.mDlc = static_cast<std::int8_t>(dlc);
        const KLinReceiveError error(record);
        EXPECT_EQ(error.HasSublines(0), 1);
        EXPECT_EQ(Column(error, KTraceSublineColumn::kName), names) << dlc;
        EXPECT_THAT(Column(error, KTraceSublineColumn::kRawValue), testing::ElementsAre("11", "22", "33"));
        EXPECT_THAT(Column(error, KTraceSublineColumn::kValue), testing::Each("-"));
    }
    record.mHasDatabytes = 0;
    EXPECT_EQ(KLinReceiveError(record).GetSublineCount(0), 0);
}

TEST_F(Sublines, ADiagnosticFrameShowsItsDecodedFields) {
    const KLinMessage frame(MakeFrame(0x3C, {0x05, 0x06, 0xB3, 0x01, 0x02, 0xFF, 0x00, 0x7F}, kDoor));
    KTraceControlLineItem name;
    ASSERT_EQ(frame.GetItem(KTraceControlColumn::kName, name), 1);
    EXPECT_EQ(name.mCell.ToString(), R"(MasterReq ("Cond-change-NAD"))");
    EXPECT_EQ(frame.HasSublines(0), 1);
    ASSERT_EQ(frame.GetSublineCount(0), 8);
    EXPECT_EQ(Cell(frame, 7, KTraceSublineColumn::kName), "New NAD");
    EXPECT_EQ(Cell(frame, 7, KTraceSublineColumn::kValue), "Broadcast");
    EXPECT_EQ(Cell(frame, 7, KTraceSublineColumn::kRawValue), "7F");
    EXPECT_EQ(Cell(frame, -1, KTraceSublineColumn::kName), "-");
    KTraceDataHighlighting highlighting;
    EXPECT_EQ(frame.GetDataHighlightingInformation({{0}}, {}, highlighting), 0);
}

class SublinesWithoutDatabase : public KModuleFixture {};

TEST_F(SublinesWithoutDatabase, AJ2602BroadcastKeepsItsEightSublinesWithEmptyCells) {
    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, 1);
    KChipLINConfiguration::Instance().SetSettings(
        1, {.mProtocolVersion = TarnLib::LINBaseProtocolVersion::k2_0, .mProtocolType = KLinProtocolType::kJ2602});
    const KLinMessage broadcast(MakeFrame(0x38, {1, 2, 3}));
    ASSERT_EQ(broadcast.GetMessageType(), KLinMessage::KMessageType::kJ2602Broadcast);
    ASSERT_EQ(broadcast.GetSublineCount(0), 8);
    EXPECT_THAT(Column(broadcast, KTraceSublineColumn::kName), testing::Each("-"));
}

}  // namespace
