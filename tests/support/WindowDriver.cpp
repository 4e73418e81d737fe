/*
 * Drives Qt windows from a test by sending their widgets mouse, key and timer events. Public
 * methods look a control up in the current window by its numeric id and act on it through the free
 * helpers. The desktop object watches for windows being shown: it lists ordinary ones, and for
 * modal ones and menus it plays the waiting steps from within their event loop. Steps must
 * therefore be handed over before the action that opens such a window, because that action returns
 * only after the window has closed.
 */
#include "support/WindowDriver.h"

#include <iostream>
#include <map>
#include <stdexcept>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SendKey(QWidget& widget, int key, const QString& text = {}) {
    // A key press can delete the widget, as when Enter closes a dialog. The guarded pointer then
    // turns null and the release is dropped.
    const QPointer pWidget(&widget);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        if (pWidget) {
            QApplication::sendEvent(pWidget, &event);
        }
    }
}

void SendClick(QWidget& widget, QPoint at, QEvent::Type press = QEvent::MouseButtonPress) {
    const QPointer pWidget(&widget);
    const QPoint global = widget.mapToGlobal(at);
    QMouseEvent down(press, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &down);
    // A release names the button that went up, but no button is held any more, hence NoButton.
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    if (pWidget) {
        QApplication::sendEvent(pWidget, &up);
    }
}

// Qt reports a double click as press, release, double click, release: the second press is
// replaced, not added to.
void SendDoubleClick(QWidget& widget, QPoint at) {
    SendClick(widget, at);
    SendClick(widget, at, QEvent::MouseButtonDblClick);
}

/// Gives the focus as a click would; false if the user can't reach the widget.
bool Reach(QWidget& widget) {
    if (!widget.isVisible() || !widget.isEnabled()) {
        return false;
    }
    widget.activateWindow();
    // Activation can depend on pending events, so these are handled before the focus is set.
    QApplication::processEvents();
    widget.setFocus(Qt::MouseFocusReason);
    return true;
}

void ClickButton(QAbstractButton& button) {
    // A check box reacts on its indicator and label, not on the empty space of a wide control, so
    // the click goes near the left edge: at (8, 10) for a height of 20.
    constexpr int kIndicatorX = 8;
    if (Reach(button)) {
        SendClick(button, {kIndicatorX, button.height() / 2});
    }
}

void TypeInto(QLineEdit& edit, std::string_view text) {
    if (Reach(edit)) {
        edit.selectAll();
        // The old text goes by a key press too, so typing an empty text clears the edit.
        SendKey(edit, Qt::Key_Delete);
        for (const QChar character : ToQt(text)) {
            // Qt's key codes for Latin letters are those of the capitals: "a" is sent as key 0x41
            // with the text "a".
            SendKey(edit, character.toUpper().unicode(), character);
        }
    }
}

QPoint FindRow(QListWidget& list, std::string_view text) {
    // value(0) gives null if nothing matches; of several equal rows the first is taken.
    QListWidgetItem* pItem = list.findItems(ToQt(text), Qt::MatchExactly).value(0);
    if (pItem == nullptr) {
        throw std::logic_error("The list has no row " + std::string(text));
    }
    // The rectangle is relative to the viewport, so it must be asked for after scrolling, or the
    // click could land outside the visible part.
    list.scrollToItem(pItem);
    return list.visualItemRect(pItem).center();
}

// The path holds child rows from the top: {1, 0} is the first child of the second top-level item.
// An empty path gives the invisible root.
QTreeWidgetItem& FindItem(const QTreeWidget& tree, const KWindowDriver::KTreePath& path) {
    QTreeWidgetItem* pItem = tree.invisibleRootItem();
    for (const int row : path) {
        pItem = pItem->child(row);
        if (pItem == nullptr) {
            throw std::logic_error("The tree has no such item");
        }
    }
    return *pItem;
}

QPoint RevealItem(QTreeWidget& tree, const KWindowDriver::KTreePath& path) {
    QTreeWidgetItem& item = FindItem(tree, path);
    // Scrolling also expands collapsed parents, without which the item would have no rectangle to
    // click.
    tree.scrollToItem(&item);
    return tree.visualItemRect(&item).center();
}

}  // namespace

/// Knows the open windows and starts the steps that wait for a modal one.
class KWindowDriver::KDesktop final : public QObject {
public:
    // A filter on the application sees the events of all its widgets, so the QApplication must
    // exist before the driver does.
    KDesktop() { qApp->installEventFilter(this); }

    /// False if `open` opened nothing.
    bool RunWithin(const KSteps& open, const KSteps& steps) {
        // The steps are borrowed from the caller, which keeps them alive until `open` returns.
        // eventFilter sets the pointer to null when a window takes them, so null below means that
        // one opened.
        mpWaitingSteps = &steps;
        open();
        return std::exchange(mpWaitingSteps, nullptr) == nullptr;
    }

    /// Null if none is open.
    QWidget* FindWindow() const {
        // The window whose steps are playing comes first, the innermost if they are nested. If it
        // has been deleted, the result is null, not the window beneath it.
        if (!mScripted.isEmpty()) {
            return mScripted.back();
        }
        // The search runs from the latest shown window back and skips hidden and deleted ones.
        const auto open = std::find_if(mShown.rbegin(), mShown.rend(),
                                       [](const auto& pWindow) { return pWindow && pWindow->isVisible(); });
        return open != mShown.rend() ? open->data() : nullptr;
    }

    QWidget& Window() const {
        if (FindWindow() == nullptr) {
            throw std::logic_error("No window is open");
        }
        return *FindWindow();
    }

    template <typename Widget = QWidget>
    Widget& Get(KControlId id) const {
        // Controls carry their id as object name in decimal, so id 1001 is found as "1001". A
        // control with that name but of another type counts as missing.
        const QString name = QString::number(static_cast<int>(id));
        auto* pWidget = Window().findChild<Widget*>(name);
        if (pWidget == nullptr) {
            throw std::logic_error("The window has no fitting control " + name.toStdString());
        }
        return *pWidget;
    }

    // Without a focused child, keys go to the window itself.
    QWidget& KeyTarget() const { return Window().focusWidget() != nullptr ? *Window().focusWidget() : Window(); }

    QTimer* FindRunningTimer(KTimerId id) const {
        auto* pTimer = Window().findChild<QTimer*>("timer " + QString::number(static_cast<int>(id)));
        return pTimer != nullptr && pTimer->isActive() ? pTimer : nullptr;
    }

private:
    bool eventFilter(QObject* pTarget, QEvent* pEvent) override {
        auto* pWindow = pEvent->type() == QEvent::Show ? qobject_cast<QWidget*>(pTarget) : nullptr;
        // Spontaneous show events come from the window system, for example when a minimised window
        // is restored, and don't mean a new window.
        if (pWindow == nullptr || !pWindow->isWindow() || pEvent->spontaneous()) {
            return false;
        }
        if (pWindow->isModal() || qobject_cast<QMenu*>(pWindow) != nullptr) {
            // The show event comes before the modal loop runs, so the steps wait for a zero timer
            // that fires inside that loop. They are taken out at once, so that a further window
            // can't get them too. With the window as context, the timer's call is dropped if the
            // window is deleted first.
            QTimer::singleShot(0, pWindow, [this, pWindow, pSteps = std::exchange(mpWaitingSteps, nullptr)] {
                Play(*pWindow, pSteps);
            });
        } else if (pWindow->windowType() == Qt::Window) {
            // Non-modal dialogs, tool tips and drop-down lists have other window types and are not
            // listed.
            mShown.append(pWindow);
        }
        return false;
    }

    void Play(QWidget& window, const KSteps* pSteps) {
        mScripted.append(&window);
        // Exceptions must not pass through Qt's event loop. They become test failures here, and
        // the window is still closed below, so that the modal loop ends and the test goes on.
        try {
            if (pSteps != nullptr) {
                (*pSteps)();
            } else {
                const auto* pBox = qobject_cast<QMessageBox*>(&window);
                ADD_FAILURE() << "Unexpected window: "
                              << (pBox != nullptr ? pBox->text() : window.windowTitle()).toStdString();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The steps may already have closed or deleted the window. Nested windows finish first, so
        // the last entry is this one's.
        if (const QPointer pWindow = mScripted.takeLast(); pWindow && pWindow->isVisible()) {
            pWindow->close();
        }
    }

    const KSteps* mpWaitingSteps = nullptr;
    // Works as a stack: a modal window opened by the steps of another lies on top until its own
    // steps end.
    QList<QPointer<QWidget>> mScripted;
    QList<QPointer<QWidget>> mShown;
};

// The message handler captures nothing, so it can stay installed after the driver is gone.
KWindowDriver::KWindowDriver() : mpDesktop(std::make_unique<KDesktop>()) {
    // The offscreen platform names each thing that it can't do, which would bury a test's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support")) {
            std::cerr << message.toStdString() << '\n';
        }
    });
}

// Defined here because destroying the unique_ptr needs the complete KDesktop.
KWindowDriver::~KWindowDriver() = default;

void KWindowDriver::InModal(const KSteps& open, const KSteps& steps) {
    EXPECT_TRUE(mpDesktop->RunWithin(open, steps)) << "No modal window opened";
}

void KWindowDriver::ClickAndThen(KControlId button, const KSteps& steps) {
    InModal([&] { Click(button); }, steps);
}

bool KWindowDriver::IsOpen() const {
    // A window whose steps are playing is found even after it was hidden, so its visibility is
    // tested as well.
    return mpDesktop->FindWindow() != nullptr && mpDesktop->Window().isVisible();
}

std::string KWindowDriver::Title() const {
    return mpDesktop->Window().windowTitle().toStdString();
}

void KWindowDriver::Resize(int width, int height) {
    QWidget& window = mpDesktop->Window();
    window.windowHandle()->resize(width, height);
    QApplication::processEvents();
}

void KWindowDriver::Close() {
    mpDesktop->Window().close();
}

void KWindowDriver::Click(KControlId button) {
    ClickButton(mpDesktop->Get<QAbstractButton>(button));
}

void KWindowDriver::Type(KControlId edit, std::string_view text) {
    TypeInto(mpDesktop->Get<QLineEdit>(edit), text);
}

void KWindowDriver::Choose(KControlId choice, std::string_view text) {
    QWidget& widget = mpDesktop->Get(choice);
    if (!Reach(widget)) {
        return;
    }
    if (auto* pList = qobject_cast<QListWidget*>(&widget)) {
        SendClick(*pList->viewport(), FindRow(*pList, text));
        return;
    }
    auto& dropDown = mpDesktop->Get<QComboBox>(choice);
    const int row = dropDown.findText(ToQt(text));
    // The assertion only leaves this method; the calling test goes on with a failure noted.
    ASSERT_GE(row, 0) << "The drop-down has no row " << text;
    dropDown.showPopup();
    dropDown.view()->setCurrentIndex(dropDown.model()->index(row, 0));
    QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dropDown.view(), &enter);
    // The override event may already have taken the row and closed the list. The key press follows
    // only if the list is still open.
    if (dropDown.view()->isVisible()) {
        SendKey(*dropDown.view(), Qt::Key_Return);
    }
}

void KWindowDriver::DoubleClick(KControlId list, std::string_view text) {
    auto& widget = mpDesktop->Get<QListWidget>(list);
    if (Reach(widget)) {
        SendDoubleClick(*widget.viewport(), FindRow(widget, text));
    }
}

void KWindowDriver::Focus(KControlId control) {
    // A hidden or disabled control leaves the focus where it was, and no failure is reported.
    Reach(mpDesktop->Get(control));
}

void KWindowDriver::Press(KKey key) {
    static const std::map<KKey, int> sKeys{
        {KKey::kOther, Qt::Key_F12},     {KKey::kSpace, Qt::Key_Space}, {KKey::kEnter, Qt::Key_Return},
        {KKey::kEscape, Qt::Key_Escape}, {KKey::kF1, Qt::Key_F1},       {KKey::kF9, Qt::Key_F9},
    };
    // The keys carry no text, so Space can press a button but adds no blank to an edit.
    SendKey(mpDesktop->KeyTarget(), sKeys.at(key));
}

void KWindowDriver::PressTab() {
    SendKey(mpDesktop->KeyTarget(), Qt::Key_Tab);
}

void KWindowDriver::ClickAndChooseFile(KControlId button, const NPathUtils::KPath& file) {
    ClickAndThen(button, [&] {
        // This is the object name in Qt's own file dialog. A native dialog has no such child and
        // fails the assertion.
        auto* pName = mpDesktop->Window().findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(pName, nullptr);
        pName->setText(ToQt(file.ToStdString()));
        SendKey(*pName, Qt::Key_Return);
    });
}

std::string KWindowDriver::AnswerMessageBox(std::string_view label) {
    const auto& box = dynamic_cast<QMessageBox&>(mpDesktop->Window());
    for (QAbstractButton* pButton : box.buttons()) {
        // Ampersands mark shortcuts in labels, so a button "&Yes" matches "Yes". If none matches,
        // nothing is clicked.
        if (pButton->text().remove('&') == ToQt(label)) {
            ClickButton(*pButton);
        }
    }
    return box.text().toStdString();
}

std::string KWindowDriver::Text(KControlId control) const {
    const QWidget& widget = mpDesktop->Get(control);
    if (const auto* pList = qobject_cast<const QListWidget*>(&widget)) {
        // For a list the text is that of the first selected row, or empty without a selection.
        return pList->selectedItems().isEmpty() ? "" : pList->selectedItems().front()->text().toStdString();
    }
    if (const auto* pBar = qobject_cast<const QStatusBar*>(&widget)) {
        return pBar->currentMessage().toStdString();
    }
    // Labels, buttons and edits share the property "text". A widget without it gives an empty
    // string, not an error.
    return widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString().toStdString();
}

std::string KWindowDriver::ToolTip(KControlId control) const {
    return mpDesktop->Get(control).toolTip().toStdString();
}

std::vector<std::string> KWindowDriver::Rows(KControlId choice) const {
    const auto* pDropDown = qobject_cast<const QComboBox*>(&mpDesktop->Get(choice));
    const QAbstractItemModel& model =
        pDropDown != nullptr ? *pDropDown->model() : *mpDesktop->Get<QListWidget>(choice).model();
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.push_back(model.index(row, 0).data().toString().toStdString());
    }
    return rows;
}

bool KWindowDriver::IsChecked(KControlId button) const {
    return mpDesktop->Get<QAbstractButton>(button).isChecked();
}

bool KWindowDriver::IsEnabled(KControlId control) const {
    return mpDesktop->Get(control).isEnabled();
}

bool KWindowDriver::IsVisible(KControlId control) const {
    return mpDesktop->Get(control).isVisible();
}

bool KWindowDriver::IsReadOnly(KControlId edit) const {
    return mpDesktop->Get<QLineEdit>(edit).isReadOnly();
}

bool KWindowDriver::ShowsAllText(KControlId edit) const {
    auto& field = mpDesktop->Get<QLineEdit>(edit);
    // An edit scrolls its text as it draws it, to bring the cursor into sight: only a text that fits looks the same
    // with the cursor at either end.
    field.home(false);
    const QImage fromStart = field.grab().toImage();
    // The cursor stays at the end afterwards, although the method is const.
    field.end(false);
    return field.grab().toImage() == fromStart;
}

KControlId KWindowDriver::Focused() const {
    // A name that is not a number, or an empty one, gives id 0.
    return KControlId{mpDesktop->KeyTarget().objectName().toInt()};
}

KShownTreeItem KWindowDriver::TreeItem(KControlId tree, const KTreePath& path) const {
    constexpr int kIconSize = 16;
    const auto& widget = mpDesktop->Get<QTreeWidget>(tree);
    const QTreeWidgetItem& item = FindItem(widget, path);
    // The icon is reduced to a hash of its pixels, so tests can compare icons without holding
    // images.
    const QImage picture = item.icon(0).pixmap(kIconSize).toImage();
    KShownTreeItem shown{{},
                         !item.data(0, Qt::ForegroundRole).isValid(),
                         item.isExpanded(),
                         item.isSelected(),
                         item.childCount(),
                         qHashBits(picture.constBits(), picture.sizeInBytes())};
    for (int column = 0; column < widget.columnCount(); ++column) {
        // An empty path reads the header's texts; the child count is then the number of top-level
        // items.
        shown.mColumns.push_back((path.empty() ? *widget.headerItem() : item).text(column).toStdString());
    }
    return shown;
}

std::vector<int> KWindowDriver::ColumnWidths(KControlId tree) const {
    const auto& widget = mpDesktop->Get<QTreeWidget>(tree);
    std::vector<int> widths;
    for (int column = 0; column < widget.columnCount(); ++column) {
        widths.push_back(widget.columnWidth(column));
    }
    return widths;
}

void KWindowDriver::ClickItem(KControlId tree, const KTreePath& path) {
    auto& widget = mpDesktop->Get<QTreeWidget>(tree);
    if (Reach(widget)) {
        SendClick(*widget.viewport(), RevealItem(widget, path));
    }
}

void KWindowDriver::DoubleClickItem(KControlId tree, const KTreePath& path) {
    auto& widget = mpDesktop->Get<QTreeWidget>(tree);
    if (Reach(widget)) {
        SendDoubleClick(*widget.viewport(), RevealItem(widget, path));
    }
}

std::vector<KShownMenuItem> KWindowDriver::UseContextMenu(KControlId tree, const KTreePath& path, KControlId command) {
    auto& widget = mpDesktop->Get<QTreeWidget>(tree);
    std::vector<KShownMenuItem> items;
    const auto open = [&] {
        const QPoint at = RevealItem(widget, path);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.viewport()->mapToGlobal(at));
        QApplication::sendEvent(widget.viewport(), &event);
    };
    const auto pick = [&] {
        auto& menu = dynamic_cast<QMenu&>(mpDesktop->Window());
        for (QAction* pAction : menu.actions()) {
            // The entries are recorded while the menu is open, before a command runs. An action
            // without data gets id 0.
            items.push_back({KControlId{pAction->data().toInt()}, pAction->isEnabled(), pAction->isChecked()});
            if (items.back().mCommand == command && pAction->isEnabled()) {
                menu.setActiveAction(pAction);
            }
        }
        // A command that is missing or disabled leaves no active action unless the menu had one,
        // and Escape then closes the menu without a choice.
        SendKey(menu, menu.activeAction() != nullptr ? Qt::Key_Return : Qt::Key_Escape);
    };
    if (Reach(widget)) {
        // The result is ignored, so a place without a context menu gives an empty list, not a
        // failure.
        mpDesktop->RunWithin(open, pick);
    }
    return items;
}

std::optional<std::chrono::milliseconds> KWindowDriver::TimerInterval(KTimerId timer) const {
    const QTimer* pTimer = mpDesktop->FindRunningTimer(timer);
    return pTimer != nullptr ? std::optional(pTimer->intervalAsDuration()) : std::nullopt;
}

void KWindowDriver::FireTimer(KTimerId timer) {
    if (QTimer* pTimer = mpDesktop->FindRunningTimer(timer)) {
        // QTimer reacts only to its own timer id. The event triggers the timeout at once, without
        // waiting for the interval; a stopped timer is not fired.
        QTimerEvent event(pTimer->timerId());
        QApplication::sendEvent(pTimer, &event);
    }
}
