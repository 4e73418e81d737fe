/*
 * Checks what a trace line says about itself: its colours, whether it is shown, the symbol and
 * signals it stands for, and which columns allow byte colouring. Colours come from the shared
 * event tree, where Mark gives a category a colour that no other has, and Draw then shows which
 * category a line took. Visibility goes through a trace window, which the line asks for its
 * capture filter. Event tree, frame colours and filters outlive a single call, so some tests put
 * them back.
 */
#include "host/base/WindowsCallbacks.h"
#include "host/trace/CaptureFilter.h"
#include "host/trace/TraceColors.h"
#include "host/trace/TraceWindow.h"
#include "lin/base/Channel.h"
#include "lin/event/LinEvents.h"
#include "lin/trace/LINTraceEventFilter.h"
#include "lin/trace/TNHLSystemLin.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

using KCategory = KTNHLSystemLin::KCategory;

constexpr KColorRef kRed = 0x0000FF;
constexpr KColorRef kGreen = 0x008000;
constexpr KColorRef kBlue = 0xFF0000;
constexpr KColorRef kBlack = 0x000000;

class LineAttributes : public KNetworkFixture {
protected:
    LineAttributes() {
        LoadExample("door.ldf");
        // The result is dropped; the call is there so that the event tree exists before Mark looks
        // for the LIN system in it.
        KTraceEventTree::Instance();
    }

    /// Gives one category a text colour of its own, to tell which category a line was drawn in.
    static void Mark(int category, KColorRef colour) {
        KTNHLSystem* pSystem = KTraceEventTree::Instance().FindSystem(KTNHLSystemLin::kSysType);
        ASSERT_NE(pSystem, nullptr);
        KTNEventHLInfo item;
        // Reading the item first keeps its background and its other fields as they were; only the
        // text colour is replaced.
        ASSERT_TRUE(pSystem->GetItemHilighting(category, item));
        item.mTextColor = colour;
        pSystem->SetItemHilighting(category, item);
    }

    static KTraceControlLineDisplayAttributes Draw(const ITraceLine& line) {
        KTraceControlLineDisplayAttributes attributes;
        line.GetDisplayAttributes(attributes);
        // Each line drawn here has to bring a colour index, so the check sits in the helper and
        // the tests compare just the number.
        EXPECT_NE(attributes.mFlags & KTraceControlLineDisplayAttributes::kHasColorIndex, 0U);
        return attributes;
    }
};

TEST_F(LineAttributes, EachEventHasItsColourAndCategory) {
    constexpr KColorRef kMarked = 0x123456;
    Mark(KCategory::kSleepCommand, kMarked);
    // Both frames have identifier 0x3C, and the first data byte decides: 0 makes a sleep command,
    // 5 an ordinary master request. The marks differ by one, so a mix-up of the two categories
    // shows in the text colour.
    const auto goToSleep = Draw(KLinMessage(MakeFrame(0x3C, {0, 0xFF})));
    EXPECT_EQ(goToSleep.mColorIndex, 17);
    EXPECT_EQ(goToSleep.mTextColor, kMarked);

    Mark(KCategory::kMasterRequest, kMarked + 1);
    const auto request = Draw(KLinMessage(MakeFrame(0x3C, {0x05, 0x06, 0xB3, 0x01, 0x02, 0xFF, 0x00, 0x7F})));
    EXPECT_EQ(request.mColorIndex, 21);
    EXPECT_EQ(request.mTextColor, kMarked + 1);

    KILinMessage measured = MakeFrame(0x10, {1});
    // The same frame is drawn twice. Without the measured flag it has index 82, with it 51.
    EXPECT_EQ(Draw(KLinMessage(measured)).mColorIndex, 82);
    measured.mMeasuredFlags = kLinMeasuredDlc;
    EXPECT_EQ(Draw(KLinMessage(measured)).mColorIndex, 51);
    EXPECT_EQ(Draw(KLinMessage(measured)).mTextColor, kBlack);

    KILinReceiveError collision = MakeFrame<KILinReceiveError>(0x30, {});
    // A receive error with the event-triggered mark is a collision. It takes the category of
    // event-triggered frames, not that of errors.
    collision.mETF = 1;
    Mark(KCategory::kEventTriggeredFrame, kMarked + 2);
    EXPECT_EQ(Draw(KLinReceiveError(collision)).mColorIndex, 19);
    EXPECT_EQ(Draw(KLinReceiveError(collision)).mTextColor, kMarked + 2);

    EXPECT_EQ(Draw(KLinCRCError(MakeFrame<KILinCRCError>(0x10, {1}))).mTextColor, kRed);
    EXPECT_EQ(Draw(KLinWakeupEvent()).mTextColor, kGreen);
    EXPECT_EQ(Draw(KLinSleepModeEvent()).mTextColor, kBlue);
    EXPECT_EQ(Draw(KLinBaudrateEvent()).mColorIndex, 82);
    EXPECT_FALSE(Draw(KLinBaudrateEvent()).mTextColor);
}

TEST_F(LineAttributes, ColoursOfTheFrameItselfComeFirst) {
    KTraceColorsProtocol::GetInstance().SetColors(LinAppChannel(1), 0x10, 0x0000AA, 0xFFFFFF);
    const auto attributes = Draw(KLinMessage(MakeFrame(0x10, {1})));
    // Draw has already copied the colours, so the shared table can be reset before the checks.
    KTraceColorsProtocol::GetInstance().ResetColors();
    EXPECT_EQ(attributes.mTextColor, 0x0000AA);
    EXPECT_EQ(attributes.mBackgroundColor, 0xFFFFFF);
}

TEST_F(LineAttributes, TheCaptureFilterHidesByKind) {
    KTraceWindow window(KTraceWindowMode::kScrolling, 100);
    ITracePredefinedCaptureFilter* pFilter = nullptr;
    // The window returns 0 for success and sets the pointer. Changes made through it act on the
    // window at once, as the steps below rely on.
    ASSERT_EQ(window.GetPredefinedCaptureFilter(KLINTraceEventFilter::kFilterKind, pFilter), 0);

    const KLinMessage frame(MakeFrame(0x10, {1}));
    const KLinMessage goToSleep(MakeFrame(0x3C, {}));  // No data counts as going to sleep too.
    KILinReceiveError collision = MakeFrame<KILinReceiveError>(0x30, {});
    collision.mETF = 1;
    const KLinReceiveError etfCollision(collision);
    const KLinReceiveError receiveError(MakeFrame<KILinReceiveError>(0x10, {}));
    const KLinSleepModeEvent sleep;
    const KLinWakeupEvent wakeup;

    // The answers come in the order frame, sleep command, collision, receive error, sleep mode
    // event, wakeup. Each expected list below is read by these positions.
    const auto shown = [&] {
        std::vector<int> answers;
        for (const ITraceLine* pLine : std::initializer_list<const ITraceLine*>{&frame, &goToSleep, &etfCollision,
                                                                                &receiveError, &sleep, &wakeup}) {
            answers.push_back(pLine->ShallBeShown(&window));
        }
        return answers;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(1, 1, 1, 1, 1, 1));
    pFilter->SetFilterControlElement(KLINTraceEventFilter::kSleepAndWakeup, false);
    // The sleep command goes with the wakeup, although it is a frame. The sleep mode event stays
    // in spite of its name, so another flag governs it.
    EXPECT_THAT(shown(), testing::ElementsAre(1, 0, 1, 1, 1, 0));
    pFilter->SetFilterControlElement(KLINTraceEventFilter::kFrames, false);
    // The collision disappears together with the frames while the plain receive error stays: for
    // the filter a collision is a frame, not an error.
    EXPECT_THAT(shown(), testing::ElementsAre(0, 0, 0, 1, 1, 0));
    // Both flags go back on first, so that the zeros that follow can come from the main switch
    // alone.
    pFilter->SetFilterControlElement(KLINTraceEventFilter::kFrames, true);
    pFilter->SetFilterControlElement(KLINTraceEventFilter::kSleepAndWakeup, true);
    pFilter->SetFilterControlElement(0, false);
    EXPECT_THAT(shown(), testing::ElementsAre(0, 0, 0, 0, 0, 0));
    // Add asks the same question as ShallBeShown and reports false for a line it doesn't take.
    EXPECT_FALSE(window.Add(frame));

    // Without a trace that asks, every line is shown.
    EXPECT_EQ(frame.ShallBeShown(nullptr), 1);
    TQModules::GetWindowsCallbacks().GetFilterRegistry().ResetCaptureFilters();
}

TEST_F(LineAttributes, AFrameStandsForItsSymbolAndSignals) {
    const KLinMessage frame(MakeFrame(0x10, {1, 0x50, 3}));
    KSymbolListItem event;
    ASSERT_EQ(frame.GetSymbolicEvent(event), 1);
    EXPECT_EQ(event.mSymbolName, "DoorCommand");
    EXPECT_EQ(event.mDatabaseName, "door");
    // For a frame the symbol type carries the identifier.
    EXPECT_EQ(event.mSymbolType, 0x10);

    KSymbolListItem signal;
    // Signals are counted from 0 in the database's own order, so 1 is the second. An index past
    // the last returns 0, which lets a caller walk the signals until the answer is 0.
    ASSERT_EQ(frame.GetSymbolicSignal(1, KTraceControlSignalSortCriteria::kUnsorted, signal), 1);
    EXPECT_EQ(signal.mKind, KSymbolListItem::KKind::kSignal);
    EXPECT_EQ(signal.mSignalName, "WindowTarget");
    EXPECT_EQ(frame.GetSymbolicSignal(3, KTraceControlSignalSortCriteria::kUnsorted, signal), 0);

    // This identifier has no name in door.ldf, and the call returns 0 in place of a symbol.
    KSymbolListItem unknown;
    EXPECT_EQ(KLinMessage(MakeFrame(0x2A, {1})).GetSymbolicEvent(unknown), 0);
}

TEST_F(LineAttributes, OnlyTheDataOfARealFrameCanBeColouredByteByByte) {
    using enum KTraceControlColumn;
    EXPECT_EQ(KLinMessage(MakeFrame(0x10, {1})).ColumnSupportsByteColoring(kData), 1);
    EXPECT_EQ(KLinMessage(MakeFrame(0x10, {1})).ColumnSupportsByteColoring(kChecksum), 0);
    KILinMessage placeholder = MakeFrame(0x10, {});
    // A placeholder has no bytes of its own, so there is nothing to colour even in the data
    // column.
    placeholder.mDlc = kLinPlaceholderDlc;
    EXPECT_EQ(KLinMessage(placeholder).ColumnSupportsByteColoring(kData), 0);
    EXPECT_EQ(KLinShortOrSlowResponse().ColumnSupportsByteColoring(kData), 1);
}

}  // namespace
