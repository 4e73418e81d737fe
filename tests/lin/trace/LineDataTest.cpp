/*
 * Checks the timing columns that depend on neighbouring events. Adding an event to a window makes
 * the extender create data for the line; the extender keeps the data as waiting for its channel
 * and completes it when the next event there arrives. The data is thus held by two sides, trace
 * and extender, and may be destroyed only when both have let go. Some tests read the result as
 * cells of a window, others call the extender directly and play the window's part. Times in the
 * records are nanoseconds, with the time stamp at the end of a frame.
 */
#include <limits>

#include "host/base/LINCallbacks.h"
#include "host/trace/TraceControlGlobalOptions.h"
#include "host/trace/TraceWindow.h"
#include "lin/event/LinEvents.h"
#include "lin/trace/LINTraceExtender.h"
#include "lin/trace/LINTraceLineEventSpecificData.h"
#include "lin/trace/NextEventColumns.h"
#include "support/Frames.h"
#include "support/ModuleFixture.h"
#include "support/Reports.h"

namespace {

using enum KTraceControlColumn;

constexpr std::int64_t kMillisecond = 1'000'000;
// The stop bit of the response ends 20 us after the time stamp. A frame from 10 ms therefore ends
// at 13.020 ms, and one that starts at 20 ms leaves a gap of 6.980 ms.
constexpr std::int64_t kResponseOffset = 20'000;

/// A frame of one data byte, or a checksum error, that starts at `start` and ends 3 ms later.
template <typename Record = KILinMessage>
Record FrameAt(std::int64_t start, KChannel channel = 1, std::uint8_t id = 0x10) {
    Record record = MakeFrame<Record>(id, {1}, channel);
    record.mStartOfFrame = start;
    record.mTimeStamp = start + 3 * kMillisecond;
    record.mEarlyStopbitOffsetResponse = kResponseOffset;
    return record;
}

KILinSpikeEvent SpikeAt(std::int64_t start, KChannel channel = 1) {
    KILinSpikeEvent record;
    record.mChannel = channel;
    record.mStartOfFrame = start;
    // A spike has no length here: it starts and ends at the same time.
    record.mTimeStamp = start;
    return record;
}

using LineData = KModuleFixture;

/// The lines of a scrolling window, with what they show in one column.
std::vector<std::string> Column(const KTraceWindow& window, KTraceControlColumn column) {
    std::vector<std::string> cells;
    for (const auto& line : window.GetLines()) {
        cells.push_back(window.GetCell(line, column).ToString());
    }
    return cells;
}

TEST_F(LineData, AFrameLearnsTheStartOfTheNextEventOnItsChannel) {
    KTraceWindow window(KTraceWindowMode::kScrolling, 100);
    window.Add(KLinMessage(FrameAt(10 * kMillisecond)));
    // The first line is incomplete because its successor on the channel is still open; the second
    // frame both closes it and begins to wait itself.
    EXPECT_FALSE(KTraceWindow::IsComplete(window.GetLines().front()));
    window.Add(KLinMessage(FrameAt(20 * kMillisecond)));
    EXPECT_TRUE(KTraceWindow::IsComplete(window.GetLines().front()));

    // Slot delay runs from start to start, 20 - 10 ms. Interframe space runs from end to start, 20
    // - 13.020 ms. Both belong to the earlier line, so the last line stays empty.
    EXPECT_THAT(Column(window, kSlotDelay), testing::ElementsAre("10.000 ms", ""));
    EXPECT_THAT(Column(window, kInterframeSpace), testing::ElementsAre("6.980 ms", ""));
    // The second's bus idle goes from the first's end, with the stop bit of its response.
    EXPECT_THAT(Column(window, kBusIdle), testing::ElementsAre("", "6.980 ms"));

    // Relative to the event before, the second starts 10 ms on; the first has none before it.
    window.SetTimeMode(KTraceTimeMode::kRelative);
    EXPECT_THAT(Column(window, kStartOfFrame), testing::ElementsAre("", "0.010000000"));
}

TEST_F(LineData, TheStartOfFrameIsATimeInTheFormatOfTheTraceOptions) {
    KTraceWindow window(KTraceWindowMode::kScrolling, 100);
    window.Add(KLinMessage(FrameAt(10 * kMillisecond)));
    // The 7 ns make sure that no format cuts the time short: they have to appear as the last digit
    // in seconds as well as in milliseconds.
    window.Add(KLinMessage(FrameAt(20 * kMillisecond + 7)));
    const auto& second = window.GetLines().back();
    const KTraceCell start = window.GetCell(second, kStartOfFrame);
    EXPECT_TRUE(start.HasFormatFlag(NTraceFormat::kTimeFormat));
    EXPECT_EQ(start.GetTimeFormat(), KTraceTimeFormat::kSeconds);
    EXPECT_EQ(start.ToString(), "0.020000007");

    // The cell takes the format that the options have when it is asked for, as the time column does.
    auto& options = KTraceControlGlobalOptions::GetInstance();
    options.SetTimeFormat(KTraceTimeFormat::kMilliseconds);
    EXPECT_EQ(window.GetCell(second, kStartOfFrame).GetTimeFormat(), KTraceTimeFormat::kMilliseconds);
    EXPECT_EQ(window.GetCell(second, kStartOfFrame).ToString(), "20.000007");
    // The time column shows the end of the frame, 3 ms after its start, in the same format.
    EXPECT_EQ(window.GetCell(second, kTime).ToString(), "23.000007");
    window.SetTimeMode(KTraceTimeMode::kRelative);
    EXPECT_EQ(window.GetCell(second, kStartOfFrame).ToString(), "10.000007");
    // The options are one shared object, so the format goes back to seconds for the tests that
    // follow.
    options.SetTimeFormat(KTraceTimeFormat::kSeconds);
}

// A trace may print a line as soon as the next event on its channel has come, and so it has to know which cells that
// event fills: every other cell shows then what it showed before.
TEST_F(LineData, TheNextEventFillsTheColumnsThatWaitForItAndNoOthers) {
    const auto cells = [](const KTraceWindow& window) {
        std::vector<std::string> shown;
        // The columns are walked by number from kTime to kDataSecondForm. The loop below turns an
        // index back into a column, which works as long as kTime has the value 0 and the numbers
        // have no gaps.
        for (auto column = kTime; column <= kDataSecondForm;
             column = static_cast<KTraceControlColumn>(static_cast<std::uint32_t>(column) + 1)) {
            shown.push_back(window.GetCell(window.GetLines().front(), column).ToString());
        }
        return shown;
    };
    const KLinMessage frame(FrameAt(10 * kMillisecond));
    const KLinCRCError checksumError(FrameAt<KILinCRCError>(10 * kMillisecond));
    // A good frame and a checksum error go through the same steps, since both wait for their
    // successor.
    for (const KGeneralEvent* pFirst : std::initializer_list<const KGeneralEvent*>{&frame, &checksumError}) {
        SCOPED_TRACE(static_cast<int>(pFirst->GetType()));
        KTraceWindow window(KTraceWindowMode::kScrolling, 100);
        window.Add(*pFirst);
        const std::vector<std::string> before = cells(window);
        window.Add(KLinMessage(FrameAt(20 * kMillisecond)));
        const std::vector<std::string> after = cells(window);
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t slot = 0; slot < before.size(); ++slot) {
            const auto column = static_cast<KTraceControlColumn>(slot);
            // The comparison works both ways. A column that changes without being listed fails,
            // and so does a listed one that doesn't change; a new column that depends on the next
            // event must therefore be added to IsFilledAtNextEvent.
            EXPECT_EQ(before[slot] != after[slot], NLinTrace::IsFilledAtNextEvent(column))
                << "column " << slot << ": " << before[slot] << " and then " << after[slot];
            // A listed column must also be empty before, so that a line printed too early shows a
            // blank and not a wrong number.
            EXPECT_TRUE(!NLinTrace::IsFilledAtNextEvent(column) || before[slot].empty()) << "column " << slot;
        }
    }
}

TEST_F(LineData, OnlySomeEventsCloseASlot) {
    KTraceWindow window(KTraceWindowMode::kScrolling, 100);
    window.Add(KLinMessage(FrameAt(10 * kMillisecond)));
    window.Add(KLinSpikeEvent(SpikeAt(15 * kMillisecond)));
    window.Add(KLinMessage(FrameAt(20 * kMillisecond)));
    // The spike is the next event of the first frame but gives it no slot. It also ends the wait,
    // so the frame at 20 ms doesn't fill the first line afterwards.
    EXPECT_THAT(Column(window, kSlotDelay), testing::ElementsAre("", "", ""));
    EXPECT_THAT(Column(window, kInterframeSpace), testing::ElementsAre("", "", ""));
}

TEST_F(LineData, ChannelsWaitApartButShareThePreviousStart) {
    KLINTraceExtender extender;
    std::vector<KLINTraceLineEventSpecificData*> lines;
    for (int index = 0; index < 4; ++index) {
        // Four frames at 10, 20, 30 and 40 ms on channels 1, 2, 1, 2, so that the neighbour in
        // time is never the neighbour on the channel.
        const KLinMessage frame(FrameAt((index + 1) * 10 * kMillisecond, static_cast<KChannel>(1 + index % 2)));
        auto* pData =
            dynamic_cast<KLINTraceLineEventSpecificData*>(frame.CreateEventSpecificData(&extender, nullptr, 1));
        ASSERT_NE(pData, nullptr);
        // A window would set this on taking the line over. Without it the extender would be the
        // only holder, and the pointers kept here could outlive their data.
        pData->SetIsReferencedFromTrace(true);
        lines.push_back(pData);
    }
    // The previous start crosses channels: the frame at 20 ms on channel 2 sees the 10 ms of
    // channel 1. The next start and the previous end stay on the channel, so 10 ms is followed by
    // 30 ms, and 30 ms looks back to the end of the frame from 10 ms.
    EXPECT_EQ(lines[1]->GetPreviousSofNS(), 10 * kMillisecond);
    EXPECT_EQ(lines[2]->GetPreviousSofNS(), 20 * kMillisecond);
    EXPECT_EQ(lines[0]->GetNextSofNSChan(), 30 * kMillisecond);
    EXPECT_EQ(lines[1]->GetNextSofNSChan(), 40 * kMillisecond);
    EXPECT_EQ(lines[2]->GetPreviousEofNSChan(), 13 * kMillisecond + kResponseOffset);
    EXPECT_TRUE(lines[3]->IsReferencedFromTraceExtender());

    // Outside 1..64 an event gets no data and leaves the channels as they are.
    for (const KChannel channel : {KChannel{0}, KChannel{65}}) {
        EXPECT_EQ(KLinMessage(FrameAt(50 * kMillisecond, channel)).CreateEventSpecificData(&extender, nullptr, 1),
                  nullptr);
    }
    EXPECT_TRUE(lines[3]->IsReferencedFromTraceExtender());

    for (auto* pData : lines) {
        // The trace lets go first and then asks. Data that no one waits for is destroyed here; the
        // last frame of each channel still belongs to the extender, and destroying it here would
        // leave the extender with a dangling pointer.
        pData->SetIsReferencedFromTrace(false);
        if (!pData->IsReferencedFromTraceExtender()) {
            pData->Destroy();
        }
    }
}

TEST_F(LineData, ACopyOfTheExtenderKeepsTheSharedState) {
    auto pFirst = std::make_unique<KLINTraceExtender>();
    const KLinMessage first(FrameAt(10 * kMillisecond));
    auto* pData =
        dynamic_cast<KLINTraceLineEventSpecificData*>(first.CreateEventSpecificData(pFirst.get(), nullptr, 1));
    pData->SetIsReferencedFromTrace(true);
    KLINTraceExtender copy(*pFirst);
    // The copy shares the waiting lines and doesn't duplicate them, so the first extender can go
    // without ending the wait.
    EXPECT_EQ(copy.GetShareCount(), 2);
    pFirst.reset();
    EXPECT_TRUE(pData->IsReferencedFromTraceExtender());

    // What counts is the effect on the waiting line: the event arrives through the copy and
    // completes data that was created through the first extender.
    KLinMessage(FrameAt(20 * kMillisecond)).CreateEventSpecificData(&copy, nullptr, 0);
    EXPECT_EQ(pData->GetNextSofNSChan(), 20 * kMillisecond);
    EXPECT_FALSE(pData->IsReferencedFromTraceExtender());
    pData->Destroy();
}

TEST_F(LineData, ALineUpdatedInPlaceShowsTheGapsOfItsEarlierEventMeanwhile) {
    KTraceWindow window(KTraceWindowMode::kUpdateInPlace, 1);
    window.Add(KLinMessage(FrameAt(10 * kMillisecond)));
    window.Add(KLinMessage(FrameAt(20 * kMillisecond, 1, 0x20)));
    // The window keeps one line per identifier, so the third frame replaces the first in its line
    // and there are two lines for three frames.
    window.Add(KLinMessage(FrameAt(30 * kMillisecond)));
    ASSERT_EQ(window.GetLines().size(), 2);

    // The line of 0x10 now shows the frame of 30 ms, whose successor hasn't come; 0x20 came 10 ms after the first.
    const auto& line = window.GetLines().front();
    // While the frame of 30 ms waits, the line keeps the numbers of the earlier frame: 20 - 10 ms
    // for the slot and 20 - 13.020 ms for the gap.
    EXPECT_EQ(window.GetCell(line, kSlotDelay).ToString(), "10.000 ms");
    EXPECT_EQ(window.GetCell(line, kInterframeSpace).ToString(), "6.980 ms");
    window.SetTimeMode(KTraceTimeMode::kRelative);
    // Relative time in this mode counts from the earlier event of the same line, 30 - 10 ms, and
    // not from the frame of 0x20 in between.
    EXPECT_EQ(window.GetCell(line, kStartOfFrame).ToString(), "0.020000000");

    window.Add(KLinMessage(FrameAt(45 * kMillisecond, 1, 0x20)));
    // Now the successor has come and the line's own number replaces the old one: 45 - 30 ms.
    EXPECT_EQ(window.GetCell(line, kSlotDelay).ToString(), "15.000 ms");
}

TEST_F(LineData, ALineThatScrollsOutWhileItWaitsIsLeftToTheExtender) {
    // With room for one line, each new frame pushes out the one before while that is still waiting
    // for its channel.
    KTraceWindow window(KTraceWindowMode::kScrolling, 1);
    window.Add(KLinMessage(FrameAt(10 * kMillisecond, 1)));
    window.Add(KLinMessage(FrameAt(12 * kMillisecond, 2)));
    ASSERT_EQ(window.GetLines().size(), 1);
    // The line of channel 1 is gone; its data goes when the next event of channel 1 has no more use for it.
    window.Add(KLinMessage(FrameAt(20 * kMillisecond, 1)));
    window.Add(KLinMessage(FrameAt(22 * kMillisecond, 2)));
    // The last frame on channel 2 starts at 22 ms, and the one before it there ended at 15.020 ms.
    // The gap is right although that earlier line has long left the window.
    EXPECT_THAT(Column(window, kBusIdle), testing::ElementsAre("6.980 ms"));
    TQModules::GetLINCallbacks()->DestroyTraceExtender(nullptr);
}

TEST_F(LineData, WildTimesSaturateInsteadOfOverflowing) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    using enum KTraceTimeMode;
    /// Two frames, 10 ms apart and of 19200 bit/s, as a log may give them.
    using KMake = void (*)(KILinMessage& first, KILinMessage& second);
    const struct {
        const char* mpWhat;
        KMake mpMake;
        KTraceTimeMode mMode;
        KTraceControlColumn mColumn;
        const char* mpShown;  ///< By the second line.
    } kCases[] = {
        {"a first data byte that ends before the header",
         [](KILinMessage& /*first*/, KILinMessage& second) {
             // The header ends at the greatest time and the data byte at 1 ns. The difference is
             // below zero and is shown as 0, not as a negative space.
             second.mByteTimestamps[0] = kMax;
             second.mByteTimestamps[1] = 1;
         },
         kAbsolute, kResponseSpace, "0.000 us (0.0 bits)"},
        {"a first data byte that ends long after the header",
         [](KILinMessage& /*first*/, KILinMessage& second) {
             // The ten bits of the data byte itself are taken off the span: at 52.083 us a bit,
             // the whole range is 177089876482821.2 bits, and 10 less are expected here.
             second.mByteTimestamps[0] = 1;
             second.mByteTimestamps[1] = kMax;
         },
         kAbsolute, kResponseSpace, "9223372036854254.000 us (177089876482811.2 bits)"},
        {"a start long after the one before",
         [](KILinMessage& first, KILinMessage& second) {
             // The true distance is about twice what 64 bits hold, so it stays at the greatest
             // value, some 9223372036.85 s. The digits after the microseconds come from the
             // conversion to floating point.
             first.mStartOfFrame = kMin;
             second.mStartOfFrame = kMax;
         },
         kRelative, kStartOfFrame, "9223372036.854776382"},
        {"a start long before the one before",
         [](KILinMessage& first, KILinMessage& second) {
             first.mStartOfFrame = kMax;
             second.mStartOfFrame = kMin;
         },
         kRelative, kStartOfFrame, "-9223372036.854776382"},
        {"a header that ends at the end of time",
         [](KILinMessage& /*first*/, KILinMessage& second) {
             // Adding the offset to the header's end would overflow, so the sum stays at the
             // maximum. The start at 20 ms is then subtracted, which makes 854.775 ms at the end
             // of the full range into 834.775 ms.
             second.mByteTimestamps[0] = kMax;
             second.mEarlyStopbitOffset = kMax;
         },
         kAbsolute, kHeaderDuration, "9223372036834.775 ms (177089876482437.2 bits)"},
        {"a header that ends at the end of time, in bit times",
         [](KILinMessage& /*first*/, KILinMessage& second) {
             // The same header as before, measured against the nominal 34 bits: 177089876482437.2
             // / 34 is taken in percent and 100 is subtracted.
             second.mByteTimestamps[0] = kMax;
             second.mEarlyStopbitOffset = kMax;
         },
         kAbsolute, kHeaderTolerance, "520852577889421.12 %"},
        {"a header that ends before it starts",
         [](KILinMessage& /*first*/, KILinMessage& second) {
             second.mStartOfFrame = kMax;
             second.mEarlyStopbitOffset = kMin;
             second.mSynchBreakLength = kMax;
             second.mSynchDelimiterLength = kMax;
         },
         kAbsolute, kHeaderInterbyteSpace, ""},
        {"a response whose stop bit comes before time began",
         [](KILinMessage& first, KILinMessage& /*second*/) { first.mEarlyStopbitOffsetResponse = kMin; }, kAbsolute,
         kInterframeSpace, ""},
        {"a frame whose stop bit comes at the end of time",
         [](KILinMessage& /*first*/, KILinMessage& second) { second.mEarlyStopbitOffsetResponse = kMax; }, kAbsolute,
         kFrameDuration, "9223372036854.775 ms (177089876482821.2 bits)"},
    };
    for (const auto& [pWhat, pMake, mode, column, pShown] : kCases) {
        KILinMessage first = FrameAt(10 * kMillisecond);
        KILinMessage second = FrameAt(20 * kMillisecond);
        // Both records first get sensible values: the header ends 1 ms and the first data byte 2
        // ms after the start. The case is applied afterwards, since these values would otherwise
        // overwrite its extremes.
        for (KILinMessage* pRecord : {&first, &second}) {
            pRecord->mChannelBaudrate = 19200;
            pRecord->mByteTimestamps[0] = pRecord->mStartOfFrame + kMillisecond;
            pRecord->mByteTimestamps[1] = pRecord->mStartOfFrame + 2 * kMillisecond;
            pRecord->mSynchBreakLength = pRecord->mSynchDelimiterLength = 1;
        }
        pMake(first, second);
        KTraceWindow window(KTraceWindowMode::kScrolling, 2);
        window.Add(KLinMessage(first));
        window.Add(KLinMessage(second));
        // Every other cell of both lines is computed too, for the sanitizers to see.
        for (const KTraceTimeMode otherMode : {kAbsolute, kRelative}) {
            window.SetTimeMode(otherMode);
            for (const auto& line : window.GetLines()) {
                for (auto other = 0U; other <= static_cast<unsigned>(kDataSecondForm); ++other) {
                    static_cast<void>(window.GetCell(line, static_cast<KTraceControlColumn>(other)));
                }
            }
        }
        // The loop above leaves the window in relative mode, so the mode of the case has to be set
        // after it.
        window.SetTimeMode(mode);
        const auto& line = window.GetLines()[column == kInterframeSpace ? 0 : 1];
        EXPECT_EQ(window.GetCell(line, column).ToString(), pShown) << pWhat;
    }
}

TEST_F(LineData, DataOfAnotherBusIsIgnored) {
    struct KForeignData final : ITraceLineEventSpecificData {
        ITraceLineEventSpecificData* Create(const ITraceLineEventSpecificData* /*pOther*/) const override {
            return nullptr;
        }
        // The object lives on the stack, so Destroy has nothing to release.
        void Destroy() override {}
        int OnUpdate(ITraceLineEventSpecificData* /*pNew*/) override { return 0; }
        bool IsReferencedFromTraceExtender() const override { return false; }
        void SetIsReferencedFromTrace(bool /*isReferenced*/) override {}
    } foreign;

    KLINTraceLineEventSpecificData data;
    data.SetCurrentSofNS(5);
    {
        // The two names belong to the checks that the casts in OnUpdate and Create report for a
        // foreign type. The object covers this block alone; the extender below must cope with
        // foreign data without such a report.
        const KExpectedChecks checks{"pNewLinData", "pLinData"};
        // The update is turned down and leaves the 5 in place, which the check after the block
        // confirms. Create still returns an object, but one with a start of 0, and the caller has
        // to destroy it.
        EXPECT_EQ(data.OnUpdate(&foreign), 0);
        ITraceLineEventSpecificData* pCopy = data.Create(&foreign);
        EXPECT_EQ(dynamic_cast<KLINTraceLineEventSpecificData&>(*pCopy).GetCurrentSofNS(), 0);
        pCopy->Destroy();
    }
    EXPECT_EQ(data.GetCurrentSofNS(), 5);

    // A frame that is handed foreign data gets data of its own.
    KLINTraceExtender extender;
    auto* pData = KLinMessage(FrameAt(kMillisecond)).CreateEventSpecificData(&extender, &foreign, 1);
    ASSERT_NE(dynamic_cast<KLINTraceLineEventSpecificData*>(pData), nullptr);
    pData->SetIsReferencedFromTrace(true);
    // Deinitialize drops the waiting line although no further event has come. The trace's
    // reference is then the last one, and the data can be destroyed by hand.
    extender.Deinitialize();
    EXPECT_FALSE(pData->IsReferencedFromTraceExtender());
    pData->Destroy();
}

}  // namespace
