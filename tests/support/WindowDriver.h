#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/windows/Ids.h"
#include "host/windows/Input.h"
#include "host/windows/WindowSystem.h"

/// An entry of a context menu as the user sees it.
struct KShownMenuItem {
    KControlId mCommand;
    bool mIsEnabled;
    bool mIsChecked;

    friend bool operator==(const KShownMenuItem&, const KShownMenuItem&) = default;
};

/// A row of a tree as the user sees it.
struct KShownTreeItem {
    std::vector<std::string> mColumns;
    bool mIsEnabled;
    bool mIsExpanded;
    bool mIsSelected;
    int mChildCount;
    std::size_t mPicture;  ///< Equal for rows whose images, with their overlays, look the same.
};

/// Runs the window system and plays the user: it sends mouse and key events to the real widgets of the foremost
/// window. A modal window or a menu that no step is waiting for fails the test and is closed. To collect the message
/// boxes, create a KCapturedMessageBoxes after the driver.
class KWindowDriver {
public:
    using KSteps = std::function<void()>;

    /// The row numbers from a root item down.
    using KTreePath = std::vector<int>;

    KWindowDriver();
    ~KWindowDriver();

    /// Runs `open`, which must open a modal window, and `steps` within that. What they leave open is cancelled.
    void InModal(const KSteps& open, const KSteps& steps);

    /// InModal for the window that a button opens.
    void ClickAndThen(KControlId button, const KSteps& steps);

    /// Whether the window of the running steps, or else any window, is still open.
    bool IsOpen() const;
    std::string Title() const;

    /// As a window manager may: a window of fixed size gets the size too.
    void Resize(int width, int height);

    /// Uses the window's close button.
    void Close();

    /// Clicking or typing where the user can't has no effect, just as for the user.
    void Click(KControlId button);

    /// Replaces an edit's text key by key.
    void Type(KControlId edit, std::string_view text);

    /// Picks a row of a drop-down or a list.
    void Choose(KControlId choice, std::string_view text);
    void DoubleClick(KControlId list, std::string_view text);

    void Focus(KControlId control);

    /// Both go to the control with the focus.
    void Press(KKey key);
    void PressTab();

    /// Clicks a button that opens the file chooser, and picks `file` there.
    void ClickAndChooseFile(KControlId button, const NPathUtils::KPath& file);

    /// Within a real message box: reads its text and clicks the button with this label.
    std::string AnswerMessageBox(std::string_view label);

    /// Of a drop-down or a list: the selected row's, or empty.
    std::string Text(KControlId control) const;
    std::string ToolTip(KControlId control) const;
    std::vector<std::string> Rows(KControlId choice) const;
    bool IsChecked(KControlId button) const;
    bool IsEnabled(KControlId control) const;
    bool IsVisible(KControlId control) const;
    bool IsReadOnly(KControlId edit) const;

    /// Whether an edit without the focus shows all of its text, none of it scrolled or cut out of sight.
    bool ShowsAllText(KControlId edit) const;
    KControlId Focused() const;

    /// An empty path gives the headings and the number of root items.
    KShownTreeItem TreeItem(KControlId tree, const KTreePath& path) const;
    std::vector<int> ColumnWidths(KControlId tree) const;

    /// These expand the item's parents first, as the user has to.
    void ClickItem(KControlId tree, const KTreePath& path);
    void DoubleClickItem(KControlId tree, const KTreePath& path);

    /// Right-clicks the item and picks `command`, if one is given. Returns the menu, empty if none opened.
    std::vector<KShownMenuItem> UseContextMenu(KControlId tree, const KTreePath& path, KControlId command = kNoControl);

    /// Nothing unless the timer runs.
    std::optional<std::chrono::milliseconds> TimerInterval(KTimerId timer) const;

    /// Lets a running timer expire now.
    void FireTimer(KTimerId timer);

private:
    class KDesktop;

    KWindowSystem mWindowSystem;
    std::unique_ptr<KDesktop> mpDesktop;
};
