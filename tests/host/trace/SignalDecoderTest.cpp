/*
 * Checks how the signals of a LIN frame become trace cells, highlighted bit ranges and sorted
 * lists, and how physical values and detail rows become text. The fixture parses one description,
 * and its tests all read the same frame. A signal is addressed by its index in the chosen sort
 * order, which by default is the order of the frame's own listing. The byte count, not the size of
 * the array, says how much was received.
 */
#include "host/database/Reading.h"
#include "host/trace/DetailViewContent.h"
#include "host/trace/SignalDecoder.h"

namespace {

using namespace NTraceLineDatabaseUtility;

// The frame lists Array before Temp, which lies first in its bytes.
const std::string kFrameLdf = kLdfHead + R"(
Signals { Temp: 8, 0, A, M; Wide: 38, 0, A, M; Array: 16, {0, 0}, A, M; }
Frames { F: 0x10, A, 8 { Array, 8; Temp, 0; One, 24; Wide, 25; } }
Signal_encoding_types {
    T { physical_value, 0, 200, 0.5, -40, "degC"; logical_value, 255, "invalid"; }
}
Signal_representation { T: Temp; }
)";

class SignalDecoder : public testing::Test {
protected:
    SignalDecoder() : mpBus(ParseClean(kFrameLdf)), mFrame(*mpBus->GetFrames().Find("F")) {}

    /// The cells of one sub-line: name, value and raw value, "-" where one is empty.
    std::vector<std::string> Cells(std::size_t index, std::span<const std::uint8_t> data, std::size_t byteCount,
                                   KTraceControlSignalSortCriteria criteria = {}) const {
        std::vector<std::string> cells;
        for (const KTraceSublineColumn column :
             {KTraceSublineColumn::kName, KTraceSublineColumn::kValue, KTraceSublineColumn::kRawValue}) {
            // A fresh item for each column, so that the emptiness check below cannot see what an
            // earlier column left.
            KTraceViewLineItem item;
            const KTraceControlSublineInformation info{{static_cast<std::int32_t>(index)}, criteria};
            const int filled = GetSubline(info, column, item, mFrame, data, byteCount);
            EXPECT_EQ(filled != 0, !item.mCell.IsEmpty());
            cells.push_back(filled != 0 ? item.mCell.ToString() : "-");
        }
        return cells;
    }

    // Declared before mFrame because members are initialised in this order and the frame is looked
    // up in the bus.
    std::shared_ptr<const TarnLib::ILINBus> mpBus;
    const TarnLib::ILINFrame& mFrame;
};

TEST_F(SignalDecoder, ShowsTheInterpretationWhereTheEncodingHasOneAndElseTheRawValue) {
    // Temp is byte 0: 0x64 is 100, and 100 * 0.5 - 40 gives 10 degC. Array is bytes 1 and 2. One
    // is bit 24, the lowest of byte 3, and Wide takes the 38 bits from 25 to 62, all set. Index 4
    // is past the last signal, so its cells stay empty.
    const std::array<std::uint8_t, 8> data{0x64, 0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_THAT(Cells(0, data, 8), testing::ElementsAre("Array", "41 42", "41 42"));
    EXPECT_THAT(Cells(1, data, 8), testing::ElementsAre("Temp", "10 degC", "64"));
    EXPECT_THAT(Cells(2, data, 8), testing::ElementsAre("One", "1", "1"));
    // Beyond 32 bits the raw value is written as a text.
    EXPECT_THAT(Cells(3, data, 8), testing::ElementsAre("Wide", "0x3FFFFFFFFF", "0x3FFFFFFFFF"));
    EXPECT_THAT(Cells(4, data, 8), testing::ElementsAre("-", "-", "-"));

    // 255 lies outside the physical range of 0 to 200 and matches the logical value, so its text
    // is shown without a number or unit.
    const std::array<std::uint8_t, 8> invalid{0xFF};
    EXPECT_THAT(Cells(1, invalid, 1), testing::ElementsAre("Temp", "invalid", "FF"));
}

TEST_F(SignalDecoder, ASignalBeyondTheReceivedBytesHasNoValue) {
    const std::array<std::uint8_t, 8> data{0x64, 0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Array needs bytes 1 and 2, but only bytes 0 and 1 count as received. Its name still shows,
    // while Temp in byte 0 still decodes.
    EXPECT_THAT(Cells(0, data, 2), testing::ElementsAre("Array", "-", "-"));
    const auto decoded = DecodeSignal(mFrame, 1, {}, data, 2);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->mValue->mPhysical, 10);
    EXPECT_EQ(decoded->mValue->mUnit, "degC");

    KTraceDataHighlighting highlighting;
    // Only index 1, Temp, yields a range: Array and Wide reach past the two bytes, 9 names no
    // signal and the last entry holds no index.
    EXPECT_EQ(GetDataHighlightingInformation({{0}, {1}, {3}, {9}, {}}, {}, mFrame, 2, highlighting), 1);
    EXPECT_THAT(highlighting, testing::ElementsAre(KTraceBitRange{0, 8}));
}

TEST(PhysicalValue, ShowsNoDigitsThatTheScalingMadeUp) {
    // In binary floating point 3 * 0.025 is 0.07500000000000001, and that last digit must not
    // reach the text.
    EXPECT_EQ(FormatPhysicalValue(3 * 0.025, "A"), "0.075 A");
    EXPECT_EQ(FormatPhysicalValue(3 * 0.01 - 327.68, "A"), "-327.65 A");
    EXPECT_EQ(FormatPhysicalValue(123456.5, ""), "123456.5");
    EXPECT_EQ(FormatPhysicalValue(-40, "degC"), "-40 degC");
}

TEST_F(SignalDecoder, OrdersTheSignalsAsAsked) {
    const auto names = [this](KTraceControlSignalSortCriteria criteria) {
        std::vector<std::string> result;
        for (const auto* pSignal : GetSortedSignals(mFrame, criteria)) {
            result.push_back(pSignal->GetName());
        }
        return result;
    };
    EXPECT_THAT(names(KTraceControlSignalSortCriteria::kUnsorted),
                testing::ElementsAre("Array", "Temp", "One", "Wide"));
    EXPECT_THAT(names(KTraceControlSignalSortCriteria::kByPosition),
                testing::ElementsAre("Temp", "Array", "One", "Wide"));
    EXPECT_THAT(names(KTraceControlSignalSortCriteria::kByName), testing::ElementsAre("Array", "One", "Temp", "Wide"));
}

TEST(DetailViewContent, ListsGroupsAndTheirRowsInOrder) {
    KDetailViewContent content;
    // The ID is given as a number and comes out in hexadecimal digits, 0x10 as "10". A row with an
    // empty label shows its value alone, as the Data group does.
    auto& general = content.AddGroup("General", "", 1);
    general.AddRow("Type:").SetValueText("LIN Frame");
    general.AddRow("ID:").GetValueCell().SetUInt32(0x10);
    content.AddGroup("Data", "", 1).AddRow("").GetValueCell().SetByteArray(std::array<std::uint8_t, 2>{1, 2});
    EXPECT_EQ(content.ToText(), "General\n  Type: LIN Frame\n  ID: 10\nData\n  01 02\n");
    ASSERT_NE(content.FindGroup("Data"), nullptr);
    EXPECT_EQ(content.FindGroup("General")->FindRow("ID:")->GetValue().ToString(), "10");
    EXPECT_EQ(content.FindGroup("Nothing"), nullptr);
}

}  // namespace
