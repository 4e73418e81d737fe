/*
 * Connects the toolkit-free KWindow with a Qt widget through a peer object that exists from Create
 * or RunModal until Destroy. The window and its peer point at each other, and both pointers are
 * cut together before the widget goes. Calls on the window pass through the peer to the widget;
 * events come back through the peer's event filter and the controls' notifiers, and run the
 * window's virtual methods or registered handlers inside RunHandler. Handlers may destroy their
 * own window, which is why the deletion in Destroy is deferred and pointers are checked again
 * after a handler or a nested event loop.
 */
#include "host/windows/Window.h"

#include <stdexcept>
#include <string>

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "host/base/MessageBox.h"
#include "host/windows/qt/Widgets.h"

using namespace NWidgets;

// Return and the keypad's Enter become the same key; whatever is not in the table becomes kOther.
KKey NWidgets::ToKey(int toolkitKey) {
    static const std::map<int, KKey> sKeys{
        {Qt::Key_Space, KKey::kSpace},   {Qt::Key_Return, KKey::kEnter}, {Qt::Key_Enter, KKey::kEnter},
        {Qt::Key_Escape, KKey::kEscape}, {Qt::Key_F1, KKey::kF1},        {Qt::Key_F9, KKey::kF9},
    };
    return sKeys.contains(toolkitKey) ? sKeys.at(toolkitKey) : KKey::kOther;
}

QWidget* NWidgets::GetFrontWindow() {
    QWidget* pModal = QApplication::activeModalWidget();
    // A modal window comes first, because a box opened over another window would lie outside the
    // one that holds the input.
    QWidget* pWindow = pModal != nullptr ? pModal : QApplication::activeWindow();
    // A window that has just been closed may still count as active, and would take its children with it.
    return pWindow != nullptr && pWindow->isVisible() ? pWindow : nullptr;
}

void NWidgets::RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        PopupAppMsgBox(error.what(), {}, KMessageBoxStyle::kError);
    }
}

/// The toolkit's side of a window. It is a child of the window's widget and so outlives Destroy for a moment, cut off
/// from its owner.
class KWindow::KPeer final : public QObject {
public:
    /// Leaves it to the window whether Escape and the close button close it.
    class KModalWidget final : public QDialog {
    public:
        KModalWidget() : QDialog(GetFrontWindow()) { setModal(true); }
        void reject() override { close(); }
    };

    KPeer(KWindow& owner, QWidget& widget) : QObject(&widget), mpOwner(&owner), mWidget(widget) {
        const KTemplate& layout = owner.GetTemplate();
        widget.setWindowTitle(ToQt(layout.mTitle));
        mForm = BuildForm(widget, layout, [this](KControlId id) -> KNotifier {
            // The controls keep this notifier and may still call it while the widget is torn down,
            // when the peer may already be gone. The QPointer is null by then.
            return [pPeer = QPointer(this), id](KNotification notification) {
                if (pPeer) {
                    pPeer->Notify(id, notification);
                }
            };
        });
        widget.installEventFilter(this);
        // Done after BuildForm, so that the controls exist. A window embedded later is not
        // covered: its own peer filters its controls, and OfferKey passes their keys outwards.
        for (QWidget* pControl : widget.findChildren<QWidget*>()) {
            pControl->installEventFilter(this);
        }
        owner.mpPeer = this;
    }

    /// Makes the window's first appearance: its natural size, and then its contents.
    bool Initialize() {
        KWindow& owner = *mpOwner;
        QWidget& top = *mWidget.window();
        // An embedded window is left out, since the layout that holds it decides its size.
        if (mWidget.isWindow() && !mForm.mIsResizable) {
            mWidget.layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        if (!top.isVisible()) {
            top.layout()->invalidate();
            top.adjustSize();
            // adjustSize marks the size as chosen by hand. With the mark cleared, Qt fits the
            // window again when it is first shown, and so allows for what OnCreate adds; a
            // SetBounds in OnCreate sets the mark anew and its size stays.
            top.setAttribute(Qt::WA_Resized, false);
        }
        top.grab();  // Hidden widgets are laid out only when they are drawn.
        if (mForm.mpFirstTabStop != nullptr) {
            mForm.mpFirstTabStop->setFocus();
        }
        // Comes last, so that OnCreate can already find controls and set bounds. It isn't wrapped
        // in RunHandler: an exception goes to the caller of Create or RunModal.
        if (owner.OnCreate()) {
            return true;
        }
        // Destroy only schedules the deletion of the widget, so this peer still stands when the
        // function returns.
        owner.Destroy();
        return false;
    }

    /// Cuts the windows within `widget` off from their owners.
    static void DetachAll(const QWidget& widget) {
        // The search goes through all depths and so also finds the peers of embedded windows,
        // whose widgets will be deleted along with this one.
        for (QObject* pObject : widget.findChildren<QObject*>()) {
            if (auto* pPeer = dynamic_cast<KPeer*>(pObject); pPeer != nullptr && pPeer->mpOwner != nullptr) {
                // Cuts both directions in one step: the peer forgets its owner, and that owner's
                // mpPeer becomes null.
                std::exchange(pPeer->mpOwner, nullptr)->mpPeer = nullptr;
            }
        }
    }

    void Notify(KControlId id, KNotification notification) const {
        if (mpOwner != nullptr && mpOwner->mHandlers.contains({id, notification})) {
            // A copy, because the handler may delete its window.
            RunHandler(std::function(mpOwner->mHandlers.at({id, notification})));
        }
    }

    QTimer& GetTimer(KTimerId id) {
        // A reference into the map: an unknown id gets a null entry, which the lines below fill.
        // The timer is a child of the peer and is deleted with it.
        QTimer*& pTimer = mTimers[id];
        if (pTimer == nullptr) {
            pTimer = new QTimer(this);
            pTimer->setObjectName("timer " + QString::number(static_cast<int>(id)));
            connect(pTimer, &QTimer::timeout, this, [this, id] {
                if (mpOwner != nullptr) {
                    RunHandler([&] { mpOwner->OnTimer(id); });
                }
            });
        }
        return *pTimer;
    }

    // Null once the window is detached; the peer may still receive events after that.
    KWindow* mpOwner;
    QWidget& mWidget;
    KForm mForm;
    // The peer of the window that this one is embedded in; null for a window of its own.
    QPointer<KPeer> mpParent;
    // The loop in which WaitUntilHidden sits, if any. It lives on that function's stack, and the
    // pointer clears itself when the loop is gone.
    QPointer<QEventLoop> mpWait;

private:
    bool eventFilter(QObject* pTarget, QEvent* pEvent) override {
        switch (pEvent->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                // A key that a control ignores comes by again, addressed to each of its parents.
                return pTarget == GetKeyTarget() && OfferKey(*static_cast<QKeyEvent*>(pEvent));
            case QEvent::Close:
                if (pTarget != &mWidget || mpOwner == nullptr) {
                    return false;
                }
                // Stopping the event is not enough: a close event starts out accepted, and Qt
                // would hide the widget. Whether the window closes is up to OnClose.
                pEvent->ignore();
                RunHandler([this] { mpOwner->OnClose(); });
                return true;
            case QEvent::HideToParent:
                // Works without an owner, because Destroy detaches first and hides afterwards, and
                // that hiding has to end the wait too.
                if (pTarget == &mWidget && mpWait) {
                    mpWait->quit();
                }
                return false;
            default:
                return false;
        }
    }

    QWidget* GetKeyTarget() const {
        QWidget* pTop = mWidget.window();
        return pTop->focusWidget() != nullptr ? pTop->focusWidget() : pTop;
    }

    bool OfferKey(const QKeyEvent& key) const {
        const KKeyStroke stroke{ToKey(key.key()), key.type() == QEvent::KeyPress,
                                key.modifiers().testFlag(Qt::AltModifier)};
        const bool asksForHelp = stroke.mIsDown && stroke.mKey == KKey::kF1;
        bool isTaken = false;
        // Asks this window first and then the ones around it, until one takes the key. Pressing F1
        // asks for help, while its release goes to OnKey like other keys. If a handler throws,
        // isTaken stays false and the next window is asked. A detached peer ends the walk.
        for (const KPeer* pPeer = this; !isTaken && pPeer != nullptr && pPeer->mpOwner != nullptr;
             pPeer = pPeer->mpParent) {
            RunHandler([&] { isTaken = asksForHelp ? pPeer->mpOwner->OnHelpInfo() : pPeer->mpOwner->OnKey(stroke); });
        }
        return isTaken;
    }

    std::map<KTimerId, QTimer*> mTimers;
};

KWindow::~KWindow() {
    Destroy();
}

bool KWindow::Create(KWindow* pParent) {
    // A parent must have been created and its template must have a client area; otherwise Create
    // fails before it makes anything.
    const bool hasPlace = pParent == nullptr || (pParent->Exists() && pParent->mpPeer->mForm.mpClientArea != nullptr);
    if (QApplication::instance() == nullptr || Exists() || !hasPlace) {
        return false;
    }
    auto* pPeer = new KPeer(*this, *new QWidget);
    if (pParent != nullptr) {
        pPeer->mpParent = pParent->mpPeer;
        pParent->mpPeer->mForm.mpClientArea->addWidget(&pPeer->mWidget);
        // Marks the embedded widget as shown, so it appears together with its parent. A window
        // without a parent stays hidden until Show.
        pPeer->mWidget.show();
    }
    return pPeer->Initialize();
}

bool KWindow::RunModal() {
    // The order matters: the dialog is constructed only once an application is known to exist. If
    // Initialize fails, it has already destroyed the window.
    if (QApplication::instance() == nullptr || Exists() ||
        !(new KPeer(*this, *new KPeer::KModalWidget))->Initialize()) {
        return false;
    }
    Show();
    WaitUntilHidden();
    Destroy();
    return true;
}

void KWindow::WaitUntilHidden() const {
    // A hidden window would never send the event that ends the loop, so there is no wait for one.
    if (IsVisible()) {
        QEventLoop loop;
        mpPeer->mpWait = &loop;
        loop.exec();
    }
}

void KWindow::Destroy() {
    if (Exists()) {
        QWidget& widget = mpPeer->mWidget;
        // Has to come before hide, which can send focus and hide events at once; they would reach
        // an owner that may be halfway through its destructor.
        KPeer::DetachAll(widget);
        widget.hide();
        widget.setParent(nullptr);
        // Destroy may be called from a handler that an event of this very widget has started, so
        // the widget must outlive the call.
        widget.deleteLater();
    }
}

void KWindow::DestroyAll() {
    // A dialog may be a child of another window in this list and be deleted with it. Its QPointer
    // is null then, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        KPeer::DetachAll(*pWindow);
        if (pWindow->windowType() == Qt::Window || pWindow->windowType() == Qt::Dialog) {
            windows.append(pWindow);
        }
    }
    qDeleteAll(windows);
}

bool KWindow::IsVisible() const {
    return Exists() && mpPeer->mWidget.isVisible();
}

void KWindow::Show() {
    if (Exists()) {
        // For an embedded window this is the outermost one around it, whereas Hide acts on the
        // embedded widget alone.
        QWidget& top = *mpPeer->mWidget.window();
        top.show();
        top.raise();
        top.activateWindow();
    }
}

void KWindow::Hide() {
    if (Exists()) {
        mpPeer->mWidget.hide();
    }
}

void KWindow::SetTitle(std::string_view title) {
    if (Exists()) {
        mpPeer->mWidget.setWindowTitle(ToQt(title));
    }
}

const KTemplate& KWindow::GetTemplate() const {
    return KResources<KTemplate>::Load(mTemplateId);
}

KRect KWindow::GetBounds() const {
    const QRect place = Exists() ? mpPeer->mWidget.geometry() : QRect();
    // Right and bottom lie just outside: x 10 and width 100 give a right edge of 110. Without a
    // widget all four are 0.
    return {place.x(), place.y(), place.x() + place.width(), place.y() + place.height()};
}

void KWindow::SetBounds(const KRect& bounds) {
    if (!Exists()) {
        return;
    }
    const QRect desktop = mpPeer->mWidget.screen()->availableVirtualGeometry();
    // Cuts the bounds to the desktop. QRect's right() is the last pixel inside, hence the + 1: on
    // a desktop 1920 wide it is 1919, and bounds from 1800 to 2100 become 1800 to 1920. If nothing
    // remains, the window keeps its place.
    const KRect visible{std::max(bounds.mLeft, desktop.left()), std::max(bounds.mTop, desktop.top()),
                        std::min(bounds.mRight, desktop.right() + 1), std::min(bounds.mBottom, desktop.bottom() + 1)};
    if (!visible.IsEmpty()) {
        mpPeer->mWidget.setGeometry(visible.mLeft, visible.mTop, visible.mRight - visible.mLeft,
                                    visible.mBottom - visible.mTop);
    }
}

IControl* KWindow::Find(KControlId id) const {
    return Exists() && mpPeer->mForm.mControls.contains(id) ? mpPeer->mForm.mControls.at(id) : nullptr;
}

void KWindow::ThrowMissingControl(KControlId id) {
    throw std::logic_error("The window has no fitting control " + std::to_string(static_cast<int>(id)) + ".");
}

void KWindow::Handle(KControlId id, KNotification notification, std::function<void()> handler) {
    // Replaces an earlier handler for the same pair. Handlers belong to the window and not to its
    // peer, so they can be set before Create and survive Destroy.
    mHandlers[{id, notification}] = std::move(handler);
}

void KWindow::TrackPopupMenu(const KMenu& menu, KPoint position) {
    if (!Exists()) {
        return;
    }
    // The menu runs its own event loop, in which the window may be destroyed; the QPointer tells
    // afterwards.
    const QPointer pPeer(mpPeer);
    QMenu popup;
    for (const KMenuItem& item : menu.mItems) {
        QAction* pAction = popup.addAction(ToQt(item.mText));
        pAction->setData(static_cast<int>(item.mCommand));
        pAction->setEnabled(item.mIsEnabled);
        // Only a checked item is checkable, so the others show no empty box.
        pAction->setCheckable(item.mIsChecked);
        pAction->setChecked(item.mIsChecked);
    }
    const QAction* pChoice = popup.exec(QPoint(position.mX, position.mY));
    if (pChoice != nullptr && pPeer) {
        // A command arrives as a click on the control of the same number, so Handle serves menus
        // and buttons alike.
        pPeer->Notify(KControlId{pChoice->data().toInt()}, KNotification::kClicked);
    }
}

void KWindow::SetTimer(KTimerId id, std::chrono::milliseconds interval) {
    if (Exists()) {
        // Fires repeatedly until KillTimer; calling it for a running timer starts that anew with
        // the new interval.
        mpPeer->GetTimer(id).start(interval);
    }
}

void KWindow::KillTimer(KTimerId id) {
    if (Exists()) {
        mpPeer->GetTimer(id).stop();
    }
}
