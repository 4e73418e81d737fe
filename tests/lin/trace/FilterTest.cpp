/*
 * Checks the LIN capture filter and the colour categories of the LIN event tree, both as the
 * module registers them with the host. The filter tests fetch one shared filter from the registry,
 * switch its elements and read the effect through its flags, its saved text or its availability.
 * The event tree tests look up categories by number, either in the system that waits in the host
 * callbacks or in one they make themselves. Registry, callbacks and channel configuration are
 * shared state that the fixtures set up before a test body runs.
 */
#include "host/archive/TextArchive.h"
#include "host/base/WindowsCallbacks.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/trace/LINTraceEventFilter.h"
#include "lin/trace/TNHLSystemLin.h"
#include "support/ModuleFixture.h"

namespace {

using KFlag = KLINTraceEventFilter::EFilterFlags;
// FlagStates reports in this order, so the expected lists below read frames, errors, sleep and
// wakeup, state events.
constexpr std::array kFlags{KFlag::kFrames, KFlag::kErrors, KFlag::kSleepAndWakeup, KFlag::kStateEvents};

class CaptureFilter : public KModuleFixture {
protected:
    // The filter offers elements only while LIN channels are configured, so most tests here need a
    // count above zero before they ask for it.
    CaptureFilter() { KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, 2); }

    static KFilterRegistry& Registry() { return TQModules::GetWindowsCallbacks().GetFilterRegistry(); }

    static KLINTraceEventFilter& TraceFilter() {
        // The registry hands filters out by kind under a common base; the cast gets back the LIN
        // class, whose flags FlagStates needs.
        auto* pFilter =
            dynamic_cast<KLINTraceEventFilter*>(Registry().GetCaptureFilter(KLINTraceEventFilter::kFilterKind));
        EXPECT_NE(pFilter, nullptr);
        return *pFilter;
    }

    static std::vector<bool> FlagStates(const KLINTraceEventFilter& filter) {
        std::vector<bool> states;
        for (const KFlag flag : kFlags) {
            states.push_back(filter.IsFlagEnabled(flag));
        }
        return states;
    }
};

TEST_F(CaptureFilter, TheModuleInstallsOneFactoryWhoseFiltersStartWithEveryFlagOn) {
    // The module's initialisation has made the factory; a second call must not make another.
    TQInitLINEventFilters();
    ASSERT_TRUE(Registry().HasFactory(KLINTraceEventFilter::kFilterKind));
    KLINTraceEventFilter& filter = TraceFilter();
    // Asking twice must give the same object. The tests rely on it when they change the filter
    // through one reference and look at it through another.
    EXPECT_EQ(&filter, &TraceFilter());
    EXPECT_TRUE(filter.IsEnabled());
    EXPECT_THAT(FlagStates(filter), testing::Each(true));
}

TEST_F(CaptureFilter, AFlagCountsOnlyWhileTheFilterAsAWholeIsOn) {
    KLINTraceEventFilter& filter = TraceFilter();
    ASSERT_TRUE(filter.SetFilterControlElement(KFlag::kErrors, false));
    EXPECT_THAT(FlagStates(filter), testing::ElementsAre(true, false, true, true));

    // Element 0 is the switch of the whole filter. While it is off each flag reads false, even
    // those that were never cleared. The elements run from 0 to 4, so 5 is refused.
    ASSERT_TRUE(filter.SetFilterControlElement(0, false));
    EXPECT_THAT(FlagStates(filter), testing::Each(false));
    EXPECT_FALSE(filter.SetFilterControlElement(5, true));
}

TEST_F(CaptureFilter, OffersItsElementsOnlyWhereTheConfigurationHasLinChannels) {
    KLINTraceEventFilter& filter = TraceFilter();
    const auto elements = filter.GetFilterControlElements();
    ASSERT_EQ(elements.size(), 5U);
    EXPECT_EQ(elements[KFlag::kFrames].mText, "Frames");
    EXPECT_TRUE(filter.IsRegisteredAvailable());

    // The filter object is the same as before, so availability has to follow the configuration at
    // the time of the call and can't be fixed when the filter is made.
    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, 0);
    EXPECT_FALSE(filter.IsAvailable());
    EXPECT_TRUE(filter.GetFilterControlElements().empty());
    EXPECT_FALSE(filter.IsRegisteredAvailable());
}

TEST_F(CaptureFilter, SavesItsStatesAndLoadsThemBack) {
    KLINTraceEventFilter& filter = TraceFilter();
    filter.SetFilterControlElement(KFlag::kSleepAndWakeup, false);
    std::string text = "old";
    ASSERT_TRUE(filter.Save(text));
    // Five states separated by blanks, one for each control element. The fourth is the flag
    // cleared above, and the old content of the text is replaced.
    EXPECT_EQ(text, "1 1 1 0 1");

    KCaptureFilterPtr pLoaded = Registry().CreateFilter(KLINTraceEventFilter::kFilterKind);
    ASSERT_NE(pLoaded, nullptr);
    // A new filter starts with its flags on and therefore differs from the one with a cleared
    // flag. Without this check the comparison after Load would prove nothing.
    EXPECT_FALSE(pLoaded->CompareFilter(filter));
    ASSERT_TRUE(pLoaded->Load(text));
    EXPECT_TRUE(pLoaded->CompareFilter(filter));

    // A text of another filter leaves the states as they are.
    for (const std::string_view bad : {"1 1 1", "1 1 1 0 1 1", "1 1 x 0 1", ""}) {
        EXPECT_FALSE(pLoaded->Load(bad)) << bad;
    }
    EXPECT_TRUE(pLoaded->CompareFilter(filter));

    // One flag is off in the source, so a clone that merely took the starting states would not
    // compare equal.
    KCaptureFilterPtr pClone(filter.Clone());
    EXPECT_TRUE(pClone->CompareFilter(filter));
}

TEST_F(CaptureFilter, AnOldConfigurationFileGetsAnEmptyText) {
    // The archive isn't passed to Save. It takes effect by being alive, so it must be made before
    // the call and outlive it.
    const KWriteArchive archive(CreateVersion(4, 2, 0xFFFF));
    std::string text = "old";
    EXPECT_FALSE(TraceFilter().Save(text));
    EXPECT_EQ(text, "");
}

class EventTree : public KModuleFixture {};

TEST_F(EventTree, TheModuleRegistersTheLinSystemWithItsDefaultColours) {
    const auto& systems = TQModules::GetWindowsCallbacks().GetWaitingHLSystems();
    ASSERT_EQ(systems.size(), 1U);
    const KTNHLSystem& system = *systems.front();
    EXPECT_EQ(system.GetSysType(), 2);
    EXPECT_EQ(system.GetSysTypeName(), "LIN");
    ASSERT_EQ(system.GetItems().size(), 17U);

    struct KExpected {
        int mId;
        std::string_view mName;
        bool mIsGroup;
        KColorRef mTextColor;
    };
    // A sample of the 17 items: the four groups and one category out of each. Colours are in
    // Windows order, blue-green-red, so 0x0000FF is red and 0xFF0000 blue.
    for (const KExpected& expected : {
             KExpected{0, "Frame Events", true, 0},
             KExpected{4, "Slave Response", false, 0x000000},
             KExpected{5, "Error Events", true, 0},
             KExpected{8, "Checksum Error", false, 0x0000FF},
             KExpected{10, "NM Events", true, 0},
             KExpected{11, "Wakeup Signal", false, 0x008000},
             KExpected{13, "Status Events", true, 0},
             KExpected{16, "Other Status Events", false, 0xFF0000},
         }) {
        SCOPED_TRACE(expected.mName);
        KTNEventHLInfo item;
        ASSERT_TRUE(system.GetItemHilighting(expected.mId, item));
        EXPECT_EQ(system.GetItemName(expected.mId), expected.mName);
        EXPECT_EQ(item.mIsGroup != 0, expected.mIsGroup);
        EXPECT_EQ(system.IsGroup(expected.mId), expected.mIsGroup);
        EXPECT_EQ(item.mTextColor, expected.mTextColor);
        // Groups have zero for both colours; categories stand on the window background, which is
        // asked for at run time because it depends on the system settings.
        EXPECT_EQ(item.mBackgroundColor, expected.mIsGroup ? 0 : GetWindowColor());
        EXPECT_EQ(item.mIsTextColorUsed, 1);
    }
}

TEST_F(EventTree, AnUnknownCategoryHasNoDefaultAndIsNamedUnknown) {
    const KTNHLSystemLin system;
    KTNEventHLInfo item;
    item.mTextColor = 0x123456;
    // Category 5 is a group. The call succeeds but leaves the item's colour alone, which the odd
    // value set before makes visible. The numbers end at 16, so 17 is the first unknown one.
    EXPECT_TRUE(system.GetDefaultHilighting(5, item));
    EXPECT_EQ(item.mTextColor, 0x123456U);
    EXPECT_FALSE(system.GetDefaultHilighting(17, item));
    const KExpectedChecks checks{"0"};
    EXPECT_EQ(system.GetItemName(17), "Unknown");
}

TEST_F(EventTree, AClonedSystemKeepsTheUsersColours) {
    KTNHLSystemLin system;
    KTNEventHLInfo item;
    // The item is read first and written back with one field changed, so that its other settings
    // survive.
    ASSERT_TRUE(system.GetItemHilighting(7, item));
    item.mTextColor = 0x00FF00;
    ASSERT_TRUE(system.SetItemHilighting(7, item));

    const auto pClone = system.Clone();
    KTNEventHLInfo cloned;
    ASSERT_TRUE(pClone->GetItemHilighting(7, cloned));
    EXPECT_EQ(cloned.mTextColor, 0x00FF00U);

    // The reset acts on the clone and brings back the red of its category, which shows that the
    // default wasn't overwritten by the user's colour.
    pClone->ResetToDefault();
    ASSERT_TRUE(pClone->GetItemHilighting(7, cloned));
    EXPECT_EQ(cloned.mTextColor, 0x0000FFU);
}

}  // namespace
