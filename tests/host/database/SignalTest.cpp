#include <fmt/format.h>

#include "host/database/Reading.h"
#include "host/database/ScriptAccess.h"

namespace {

using namespace TarnLib;

TEST(Signal, HasItsPlaceInEitherByteOrder) {
    const struct {
        std::string_view mOrder;
        std::string_view mSizeAndValue;
        unsigned mOffset;
        std::uint64_t mRaw;
        KFrameData mData;
    } cases[] = {
        {"little", "3, 2", 2, 2, {0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"big", "3, 2", 2, 2, {0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"little", "16, 0x1234", 4, 0x1234, {0x4F, 0x23, 0xF1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"big", "16, 0x1234", 4, 0x1234, {0x1F, 0x23, 0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"big", "16, 0x1234", 48, 0x1234, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34}},
        {"big", "64, {1, 2, 3, 4, 5, 6, 7, 0x80}", 0, 0x8007060504030201, {1, 2, 3, 4, 5, 6, 7, 0x80}},
    };
    for (const auto& [order, sizeAndValue, offset, raw, data] : cases) {
        const std::string tail =
            fmt::format("LIN_sig_byte_order_{}_endian; Signals {{ S: {}, M; }} Frames {{ F: 1, M, 8 {{ S, {}; }} }}",
                        order, sizeAndValue, offset);
        SCOPED_TRACE(tail);
        const auto pBus = ParseClean(kLdfHead + tail);
        EXPECT_EQ(pBus->FindFrame(1)->GetInitialData(), data);
        EXPECT_EQ(pBus->FindFrame(1)->GetMappedSignals().At(0)->ReadRaw(data), raw);
    }
}

TEST(Signal, IsNeitherReadNorWrittenWhereTheDataEndsTooEarly) {
    const auto pBus = ReadExample("door.ldf");
    const IMappedSignal& current = *pBus->FindFrame(0x20)->GetMappedSignals().Find("MotorCurrent");
    std::array<std::uint8_t, 3> data{};
    EXPECT_FALSE(current.Decode(std::span(data).first(2)));
    EXPECT_FALSE(current.WriteRaw(std::span(data).first(2), 1));
    EXPECT_THAT(data, testing::Each(0));
    EXPECT_TRUE(current.WriteRaw(data, ~std::uint64_t{0}));
    EXPECT_THAT(data, testing::ElementsAre(0x00, 0xFF, 0x03));
}

TEST(Signal, MeansWhatItsEncodingSays) {
    constexpr std::string_view kRanges = R"(physical_value, 1, 9, 0.5, -1, "A"; physical_value, 10, 20, 2, 0;
                                            logical_value, 9, "limit"; logical_value, 21, "invalid";)";
    const struct {
        std::string_view mEncoding;
        std::string_view mInitialValue;
        std::optional<double> mPhysical;
        std::string_view mUnit;
        std::string_view mText;
    } cases[] = {
        {kRanges, "0", {}, "", ""},
        {kRanges, "1", -0.5, "A", ""},
        {kRanges, "9", 3.5, "A", "limit"},
        {kRanges, "20", 40, "", ""},
        {kRanges, "21", {}, "", "invalid"},
        {"bcd_value;", "0x1234", 1234, "", ""},
        {"bcd_value;", "{0x12, 0x34, 0x56}", 123456, "", ""},
        {"bcd_value;", "0x1A", {}, "", ""},
        {"ascii_value;", "{0x41, 0x0A, 0x00}", {}, "", "A."},
    };
    for (const auto& [encoding, initialValue, physical, unit, text] : cases) {
        const std::string tail = fmt::format(
            "Signals {{ S: 24, {}, M; }} Frames {{ F: 1, M, 3 {{ S, 0; }} }} "
            "Signal_encoding_types {{ E {{ {} }} }} Signal_representation {{ E: S; }}",
            initialValue, encoding);
        SCOPED_TRACE(tail);
        const auto pBus = ParseClean(kLdfHead + tail);
        const ILINFrame& frame = *pBus->FindFrame(1);
        const KSignalValue value = frame.GetMappedSignals().At(0)->Decode(frame.GetInitialData()).value();
        EXPECT_EQ(std::tie(value.mPhysical, value.mUnit, value.mText), std::tie(physical, unit, text));
    }
}

TEST(Signal, ScriptsGetStartValuesAndAttributesOfAFrame) {
    const auto pBus = ReadExample("door.ldf");
    const ILINFrame* pStatus = pBus->FindFrame(0x20);
    std::array<std::uint8_t, 4> data{0, 0xFF, 0xFF, 0};
    EXPECT_EQ(SetSignalStartValuesOptMessage(nullptr, data), KStartValuesResult::kNoFrame);
    EXPECT_EQ(SetSignalStartValues(*pStatus, std::span(data).first(3)), KStartValuesResult::kIncomplete);
    EXPECT_THAT(data, testing::ElementsAre(200, 0x00, 0x7C, 0));
    EXPECT_EQ(SetSignalStartValuesOptMessage(pStatus, data), KStartValuesResult::kDone);
    EXPECT_EQ(data.back(), 63);

    EXPECT_EQ(getMessageAttribute(pStatus, "Length"), 4);
    EXPECT_EQ(getMessageAttribute(pStatus, "Colour"), 0);
    EXPECT_EQ(getMessageAttribute(nullptr, "Length"), 0);
}

}  // namespace
