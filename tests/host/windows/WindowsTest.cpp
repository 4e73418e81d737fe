/*
 * Drives sample dialogs and views through simulated user input and checks what they show, report
 * and return. Templates, help topics and bitmaps are tied to the windows by id alone. The dialog
 * tests run their steps while DoModal is still blocking, whereas the frame tests nest a view in a
 * frame in a box and act on them directly. Both sample windows log their notifications in mEvents,
 * so a test can compare the exact order.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "host/base/MessageBox.h"
#include "host/windows/Dialog.h"
#include "host/windows/EditValidator.h"
#include "host/windows/FrameWindow.h"
#include "host/windows/Resources.h"
#include "host/windows/Tree.h"
#include "support/Files.h"
#include "support/Reports.h"
#include "support/WindowDriver.h"

namespace {

using namespace NFields;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr KTemplateId kDialogTemplate{90001};
constexpr KTemplateId kViewTemplate{90002};
constexpr KControlId kEdit{10}, kCheck{11}, kLeft{12}, kRight{13}, kDropDown{14}, kList{15}, kHelp{16}, kBrowse{17};
constexpr KControlId kTree{20}, kRun{21}, kMute{22}, kPath{23};
constexpr KHelpId kTopic{90001};
constexpr KBitmapId kImages{90001};
constexpr KTimerId kTimer{1};

// No code below names these three tables: a window passes only an id, which must match an entry
// here.
const KResources<KTemplate> kTemplates{
    {kDialogTemplate,
     {"Sample",
      {Group("Fields", {Grid({Row({Label("&Number:"), Edit(kEdit).Width(6)})}), CheckBox(kCheck, "Check"),
                        RadioButton(kLeft, "Left"), RadioButton(kRight, "Right")}),
       DropDown(kDropDown), List(kList), Button(kBrowse, "Browse"), Edit(kPath).Width(12), DialogButtons(kHelp)}}},
    {kViewTemplate, {"", {Tree(kTree)}}},
};
const KResources<KHelpTopic> kTopics{{kTopic, {"About", "How it works."}}};
// Image 0 is the picture of the tree items, and image 1 is the overlay that the Run command adds.
const KResources<KBitmap> kBitmaps{{kImages, {{{KGlyph::kPlay, KInk::kGreen}, {KGlyph::kFlash, KInk::kAmber}}}}};

class KSampleDialog : public KDialog {
public:
    KSampleDialog() : KDialog(kDialogTemplate) {
        SetHelp(kTopic, kHelp);
        Record(kEdit, KNotification::kTextChanged, "changed");
        Record(kCheck, KNotification::kClicked, "check");
        Record(kRight, KNotification::kClicked, "radio");
        Record(kDropDown, KNotification::kSelectionChanged, "drop-down");
        Record(kList, KNotification::kSelectionChanged, "list");
        Record(kList, KNotification::kDoubleClicked, "double click");
        HandleCommand(kBrowse, [this] { GUIShowOpenSingleFileDialog(mFile, "", "ini"); });
    }

    std::vector<std::string> mEvents;
    NPathUtils::KPath mFile;

private:
    // The handler keeps only the pointer, so the name must outlive the dialog; the callers pass
    // string literals.
    void Record(KControlId id, KNotification notification, const char* pName) {
        Handle(id, notification, [this, pName] { mEvents.emplace_back(pName); });
    }

    bool OnInitDialog() override {
        for (const KControlId id : {kDropDown, kList}) {
            // The drop-down and the list share one interface. The number is data kept with the
            // entry and differs from its index: "two" has index 1 and data 2.
            Get<IChoice>(id).Add("one", 1);
            Get<IChoice>(id).Add("two", 2);
        }
        return true;
    }

    // Leaving out the base call refuses the OK and keeps the dialog open until the box is checked.
    void OnOK() override {
        if (IsChecked(kCheck)) {
            KDialog::OnOK();
        }
    }
};

class KDialogTest : public testing::Test {
protected:
    // DoModal returns only once the dialog is closed, so the steps have to run while it blocks,
    // and the result is there only after InModal returns.
    KDialogResult Run(const KWindowDriver::KSteps& steps) {
        KDialogResult result{};
        mUser.InModal([&] { result = mDialog.DoModal(); }, steps);
        return result;
    }

    KWindowDriver mUser;
    KSampleDialog mDialog;
};

TEST_F(KDialogTest, OnlyAnEditTellsOfWhatTheProgramSets) {
    Run([&] {
        EXPECT_EQ(mDialog.Get<IChoice>(kDropDown).GetSelection(), std::nullopt);
        EXPECT_EQ(mDialog.Get<IChoice>(kList).GetSelection(), std::nullopt);
        // Setting an empty text on an edit that is still empty already counts as a change. The
        // four calls after it must leave no event.
        mDialog.SetText(kEdit, "");
        mDialog.SetChecked(kCheck, true);
        mDialog.SetChecked(kRight, true);
        mDialog.Get<IChoice>(kDropDown).Select(0);
        mDialog.Get<IChoice>(kList).Select(0);
        // Takes the events out as well, so that the user's actions below start from an empty log.
        EXPECT_THAT(std::exchange(mDialog.mEvents, {}), ElementsAre("changed"));

        mUser.Type(kEdit, "7");
        mUser.Click(kCheck);
        mUser.Click(kRight);
        mUser.Choose(kDropDown, "two");
        // The first click of the two selects "two", so "list" comes before "double click".
        mUser.DoubleClick(kList, "two");
        EXPECT_THAT(mDialog.mEvents, ElementsAre("changed", "check", "radio", "drop-down", "list", "double click"));
        EXPECT_EQ(mDialog.Get<IChoice>(kDropDown).GetSelectedData<int>(), 2);
    });
}

TEST_F(KDialogTest, RadioButtonsExcludeOneAnotherAndCanAllBeOff) {
    Run([&] {
        mUser.Click(kLeft);
        mUser.Click(kRight);
        EXPECT_FALSE(mUser.IsChecked(kLeft));
        // The click on the right button has already cleared the left one, so clearing the right by
        // program leaves none set. The clicks after it check that the buttons still exclude each
        // other from that state.
        mDialog.SetChecked(kRight, false);
        EXPECT_FALSE(mUser.IsChecked(kLeft) || mUser.IsChecked(kRight));
        mUser.Click(kRight);
        mUser.Click(kLeft);
        EXPECT_FALSE(mUser.IsChecked(kRight));
    });
}

TEST_F(KDialogTest, AnEditFiltersTypingAndCanBeReadOnly) {
    Run([&] {
        // Of "0x1-x2" the first x passes because it completes the prefix. The dash is no digit,
        // and the second x no longer stands in the prefix, so both are dropped and "0x12" remains.
        KCEditValidator validator;
        validator.AddCharRange('0', '9');
        validator.AddPrefix("0x");
        mDialog.Get<IEdit>(kEdit).SetValidator(validator);
        mUser.Type(kEdit, "0x1-x2");
        EXPECT_EQ(mUser.Text(kEdit), "0x12");
        mDialog.Get<IEdit>(kEdit).SetReadOnly(true);
        mUser.Type(kEdit, "5");
        EXPECT_EQ(mUser.Text(kEdit), "0x12");
    });
}

TEST_F(KDialogTest, APathGivesWayInItsFoldersFirstAndThenAtTheStartOfItsName) {
    struct KCase {
        const char* mpPath;
        /// What the shown text ends with; the mark comes first where the folders are all gone.
        const char* mpShownEnd;
        bool mIsShortened;
    };
    // One character on the screen but three bytes in UTF-8, which is why the checks below skip
    // mark.size() and not one.
    const std::string mark = "\u2026";
    // A name of letters of two UTF-16 units each, far wider than the edit, so that the edit cuts the name.
    std::string longName = "/";
    for (int added = 0; added < 63; ++added) {
        longName += "\U0001D5C2";
    }
    Run([&] {
        for (const KCase& sample :
             {KCase{"a.ini", "a.ini", false}, KCase{"C:\\configurations\\door\\a.ini", "\\a.ini", true},
              KCase{"/configurations/door/a.ini", "/a.ini", true},
              KCase{"C:\\x\\window-lifter-front.ini", "front.ini", true},
              KCase{"window-lifter-front.ini", "front.ini", true},
              // Characters of two UTF-16 units each, which a cut must keep whole.
              KCase{"/\U0001F697\U0001F697\U0001F697\U0001F697\U0001F697\U0001F697\U0001F697\U0001F697\U0001F697ii/"
                    "\U0001F6AA\U0001F6AA.ini",
                    "/\U0001F6AA\U0001F6AA.ini", true},
              KCase{longName.c_str(), "\U0001D5C2", true}}) {
            const std::string path = sample.mpPath;
            SCOPED_TRACE(path);
            mDialog.Get<IEdit>(kPath).ShowPath(path);
            const std::string shown = mUser.Text(kPath);
            EXPECT_TRUE(mUser.ShowsAllText(kPath)) << shown;
            // The tooltip keeps the full path, also where nothing was cut.
            EXPECT_EQ(mUser.ToolTip(kPath), path);
            EXPECT_THAT(shown, testing::EndsWith(sample.mpShownEnd));
            // An unshortened path holds no mark, so the checks on the cut do not apply to it.
            if (!sample.mIsShortened) {
                EXPECT_EQ(shown, path);
                continue;
            }
            // What stands before the mark must begin the path and what follows must end it. Were
            // "window-lifter-front.ini" shown as the mark and "front.ini", the cut would be 0 and
            // the rest, three bytes on, "front.ini".
            const std::size_t cut = shown.find(mark);
            ASSERT_NE(cut, std::string::npos) << shown;
            EXPECT_THAT(path, testing::StartsWith(shown.substr(0, cut)));
            EXPECT_THAT(path, testing::EndsWith(shown.substr(cut + mark.size())));
            if (shown.find_first_of("/\\") == std::string::npos) {
                EXPECT_EQ(cut, 0U) << "no folder is left, so the cut is in the name";
            }
        }
        // Plain text ends the showing of a path: it stands whole, and the tooltip no longer names the path.
        const std::string text = "C:\\configurations\\door\\window-lifter-front.ini";
        mDialog.Get<IEdit>(kPath).SetText(text);
        // A new size is when a path would be fitted again, so it would reveal an edit that still
        // remembered the old one.
        mUser.Resize(200, 300);
        EXPECT_EQ(mUser.Text(kPath), text);
        EXPECT_EQ(mUser.ToolTip(kPath), "");
    });
}

TEST_F(KDialogTest, EnterIsAnOkThatCanBeRefusedAndEscapeCancels) {
    EXPECT_EQ(Run([&] {
                  mUser.Focus(kEdit);
                  // The box is still unchecked, so OnOK refuses. Tab then moves from the edit to
                  // the check box, Space checks it, and the second Enter is accepted.
                  mUser.Press(KKey::kEnter);
                  EXPECT_TRUE(mUser.IsOpen());
                  mUser.PressTab();
                  mUser.Press(KKey::kSpace);
                  mUser.Press(KKey::kEnter);
              }),
              KDialogResult::kOk);
    // The same dialog object runs a second time, so DoModal must be able to open it again after it
    // has closed.
    EXPECT_EQ(Run([&] {
                  mUser.Press(KKey::kEscape);
                  EXPECT_FALSE(mUser.IsOpen());
              }),
              KDialogResult::kCancel);
    EXPECT_FALSE(mDialog.Exists());
}

TEST_F(KDialogTest, HelpQuestionsAndTheFileChooserOpenAboveIt) {
    const KTempFolder folder;
    const auto file = folder.Write("a b.ini", "");
    Run([&] {
        // The help button and F1 must lead to the same topic. Each opens a box that blocks its
        // caller, so the answer is handed over beforehand as a step.
        const auto readHelp = [&] { EXPECT_EQ(mUser.AnswerMessageBox("OK"), "How it works."); };
        mUser.ClickAndThen(kHelp, readHelp);
        mUser.InModal([&] { mUser.Press(KKey::kF1); }, readHelp);
        mUser.InModal(
            [] { EXPECT_EQ(PopupAppMsgBox("Sure?", {}, KMessageBoxStyle::kErrorYesNo), KMessageBoxAnswer::kYes); },
            [&] { mUser.AnswerMessageBox("Yes"); });
        mUser.ClickAndChooseFile(kBrowse, file);
    });
    EXPECT_EQ(mDialog.mFile, file);
}

class KSampleView : public KWindow {
public:
    KSampleView() : KWindow(kViewTemplate) {
        // The command works on the selected item, so it needs a selection; in the test the context
        // menu on the item comes first. An hour is far longer than the test runs, so the timer
        // goes off only when the test fires it.
        HandleCommand(kRun, [this] {
            Get<ITree>(kTree).GetSelection()->SetOverlay(1);
            SetTimer(kTimer, 1h);
        });
    }

    std::vector<std::string> mEvents;

private:
    bool OnCreate() override {
        auto& tree = Get<ITree>(kTree);
        tree.SetImages(kImages);
        tree.SetColumns({{"Name", 75}, {"Delay", 25}});
        tree.SetHandlers({
            .mExpanded = [this](ITreeItem&, bool isExpanded) { mEvents.emplace_back(isExpanded ? "open" : "shut"); },
            .mKeyDown = [this](KKey key) { mEvents.emplace_back(key == KKey::kSpace ? "space" : "key"); },
            .mContextMenu = [this](ITreeItem&,
                                   KPoint at) { TrackPopupMenu({{{kMute, "Mute", false}, {kRun, "Run"}}}, at); },
        });
        // The handlers are already set at this point, yet expanding the root here must log
        // nothing: the test finds mEvents empty before its first key press.
        ITreeItem& root = tree.AddRoot("Table", 0);
        root.SetImage(0);
        root.Expand(true);
        ITreeItem& child = root.AddChild("Slot", 1);
        child.SetText(1, "10");
        child.SetImage(0);
        child.Enable(false);
        return true;
    }

    void OnTimer(KTimerId id) override {
        // Ends the timer at its first tick, which makes it a one-shot; the test then finds no
        // interval for it.
        KillTimer(id);
        Get<ITree>(kTree).GetSelection()->SetOverlay(std::nullopt);
    }
};

class KFrameTest : public testing::Test {
protected:
    KFrameTest() {
        // Each window needs its parent created first, and the chain stops at the first failure.
        // The members are declared in the same order, so the view is destroyed before the frame
        // and the frame before the box.
        EXPECT_TRUE(mBox.Create() && mFrame.Create(&mBox) && mView.Create(&mFrame));
        mBox.Show();
    }

    KBoxWindow mBox;
    KFrameWindow mFrame;
    KSampleView mView;
    KWindowDriver mUser;
};

TEST_F(KFrameTest, AGreyItemStillHasItsMenuAndKeys) {
    EXPECT_THAT(mUser.TreeItem(kTree, {0, 0}).mColumns, ElementsAre("Slot", "10"));
    EXPECT_FALSE(mUser.TreeItem(kTree, {0, 0}).mIsEnabled);
    EXPECT_THAT(mUser.UseContextMenu(kTree, {0, 0}, kRun),
                ElementsAre(KShownMenuItem{kMute, false, false}, KShownMenuItem{kRun, true, false}));
    // Both items carry image 0, so their pictures differ only while the overlay lies on the child.
    EXPECT_NE(mUser.TreeItem(kTree, {0, 0}).mPicture, mUser.TreeItem(kTree, {0}).mPicture);
    mUser.FireTimer(kTimer);
    EXPECT_EQ(mUser.TreeItem(kTree, {0, 0}).mPicture, mUser.TreeItem(kTree, {0}).mPicture);
    EXPECT_EQ(mUser.TimerInterval(kTimer), std::nullopt);

    EXPECT_THAT(mView.mEvents, IsEmpty());
    // Space reaches the key handler although the selected item is grey. The root starts expanded,
    // so the double click shuts it.
    mUser.Press(KKey::kSpace);
    mUser.DoubleClickItem(kTree, {0});
    EXPECT_THAT(mView.mEvents, ElementsAre("space", "shut"));
}

TEST_F(KFrameTest, ColumnsKeepTheirSharesAndChildrenEndWithTheirParent) {
    mFrame.SetStatusText("Ready");
    EXPECT_EQ(mUser.Text(KFrameWindow::kStatusBar), "Ready");
    mUser.Resize(700, 400);
    const std::vector<int> widths = mUser.ColumnWidths(kTree);
    EXPECT_GT(widths[0], 480);
    // The shares of 75 and 25 make the first column three times the second. Rounding the second by
    // up to one pixel moves its triple by 3 and the first by 1, hence the tolerance of 4.
    EXPECT_NEAR(widths[0], 3 * widths[1], 4);

    mUser.Close();
    EXPECT_FALSE(mView.IsVisible());
    // Destroying the outermost window must end the view's window too, while the mView object
    // itself lives on.
    mBox.Destroy();
    EXPECT_FALSE(mView.Exists());
}

// No window system exists at first, so the dialog reports that it was not created. The variables
// are then changed to leave no display to connect to, and the constructor must throw instead of
// ending the process. The last line selects the offscreen platform for tests that run later in
// this process.
TEST(KWindowSystemTest, WithoutADisplayNothingOpens) {
    EXPECT_EQ(KSampleDialog().DoModal(), KDialogResult::kNotCreated);
    ::unsetenv("QT_QPA_PLATFORM");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("DISPLAY", "/nowhere:0", 1);
    EXPECT_THROW(KWindowSystem(), std::runtime_error);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace
