/*
 * Checks which values a trace cell accepts and how its format flags turn them into text. A cell
 * holds one value, and flags, a number base or a time format then steer ToString. Where no flag
 * says otherwise, numbers follow the global number base, which is state shared by the whole
 * process.
 */
#include <gmock/gmock.h>

#include "host/base/GlobalParameters.h"
#include "host/trace/TraceCell.h"
#include "host/trace/TraceControlGlobalOptions.h"

namespace {

TEST(TraceCell, ANumberGoesOnlyIntoAnEmptyValueOrOneOfItsKind) {
    KTraceCell cell;
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_TRUE(cell.SetUInt32(5));
    EXPECT_FALSE(cell.SetDouble(1.5));
    EXPECT_FALSE(cell.SetInt64(7));
    EXPECT_TRUE(cell.SetUInt32(6));
    EXPECT_EQ(std::get<std::uint32_t>(cell.GetValue()), 6);

    // Texts and arrays take the place of whatever was there.
    cell.SetText("up");
    EXPECT_EQ(cell.ToString(), "up");
    EXPECT_FALSE(cell.SetUInt32(1));

    // The first number put into a cell drops a base chosen earlier, so a base has to be set after
    // the value.
    KTraceCell based;
    based.SetNumberBase(KNumberBase::kDecimal);
    based.SetUInt32(26);
    EXPECT_FALSE(based.GetNumberBase());
}

TEST(TraceCell, ShowsItsValueInTheFormatItAsksFor) {
    // Set here because the plain cell below depends on it: 26 shows as 1A in this base, and as 26
    // once it is flagged as a plain number.
    GetGlobalParametersData().mNumberBase = KNumberBase::kHexadecimal;
    KTraceCell time;
    time.SetInt64(-1'500'000'007);
    time.AddFormatFlags(NTraceFormat::kTimeFormat);
    EXPECT_EQ(time.ToString(), "-1.500000007");

    KTraceCell plain;
    plain.SetUInt32(26);
    EXPECT_EQ(plain.ToString(), "1A");
    plain.AddFormatFlags(NTraceFormat::kPlainNumber);
    EXPECT_EQ(plain.ToString(), "26");

    KTraceCell timings;
    const std::array<std::int32_t, 2> values{10, 255};
    timings.SetLongArray(values);
    // With both flags the cell's own base wins over plain decimal, so 10 and 255 show as A and FF.
    timings.AddFormatFlags(NTraceFormat::kPlainNumber | NTraceFormat::kNumberBase);
    timings.SetNumberBase(KNumberBase::kHexadecimal);
    EXPECT_EQ(timings.ToString(), "A FF");

    KTraceCell bytes;
    const std::array<std::uint8_t, 3> data{0x01, 0xAB, 0x00};
    bytes.SetByteArray(data);
    EXPECT_EQ(bytes.ToString(), "01 AB 00");
    bytes.SetDisplayText("shown");
    EXPECT_TRUE(bytes.HasFormatFlag(NTraceFormat::kDisplayText));
    EXPECT_EQ(bytes.ToString(), "shown");
}

// An integer counts nanoseconds and a double counts seconds, yet both must give the same text. In
// milliseconds, 203'829'124 ns becomes 203.829124, and 7 ns keeps its leading zeros as 0.000007.
TEST(TraceCell, ATimeIsShownToTheNanosecondInItsFormat) {
    struct KCase {
        KTraceTimeFormat mFormat;
        std::int64_t mNanoseconds;
        std::string_view mText;
    };
    constexpr std::array kCases{
        KCase{KTraceTimeFormat::kSeconds, 203'829'124, "0.203829124"},
        KCase{KTraceTimeFormat::kSeconds, -1'500'000'007, "-1.500000007"},
        KCase{KTraceTimeFormat::kMilliseconds, 203'829'124, "203.829124"},
        KCase{KTraceTimeFormat::kMilliseconds, -1'500'000'007, "-1500.000007"},
        KCase{KTraceTimeFormat::kMilliseconds, 7, "0.000007"},
    };
    for (const KCase& test : kCases) {
        KTraceCell nanoseconds;
        nanoseconds.SetInt64(test.mNanoseconds);
        nanoseconds.SetTimeFormat(test.mFormat);
        // A format without the flag is not used.
        EXPECT_EQ(nanoseconds.ToString(), std::to_string(test.mNanoseconds));
        nanoseconds.AddFormatFlags(NTraceFormat::kTimeFormat);
        EXPECT_EQ(nanoseconds.ToString(), test.mText);

        KTraceCell seconds;
        seconds.SetDouble(static_cast<double>(test.mNanoseconds) / 1e9);
        seconds.SetTimeFormat(test.mFormat);
        seconds.AddFormatFlags(NTraceFormat::kTimeFormat);
        EXPECT_EQ(seconds.ToString(), test.mText);
    }
    // The formats set on single cells must leave the global option alone.
    EXPECT_EQ(KTraceControlGlobalOptions::GetInstance().GetTimeFormat(), KTraceTimeFormat::kSeconds);
}

}  // namespace
