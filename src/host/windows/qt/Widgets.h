#pragma once

// For the files of this folder and their tests alone: nothing else in the project sees the toolkit.

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <QEvent>
#include <QIcon>
#include <QWidget>

#include "host/base/Text.h"
#include "host/windows/Controls.h"
#include "host/windows/Input.h"
#include "host/windows/Resources.h"

class QBoxLayout;

namespace NWidgets {

inline QString ToQt(std::string_view text) {
    return QString::fromStdString(ToUtf8(text));
}

KKey ToKey(int toolkitKey);

/// Runs a handler for the toolkit, through whose frames no exception may pass: the user is told of one instead.
void RunHandler(const std::function<void()>& handler);

/// The window over which a modal one opens; null if none is on the screen.
QWidget* GetFrontWindow();

QIcon MakeIcon(KImage image, KImage overlay = {});

using KNotifier = std::function<void(KNotification)>;

/// A widget that is also one of our controls.
template <typename Widget, typename Interface>
class KControl : public Widget, public Interface {
public:
    explicit KControl(KNotifier notifier) : mNotify(std::move(notifier)) {}

    void Enable(bool isEnabled) override { this->setEnabled(isEnabled); }
    bool IsEnabled() const override { return this->isEnabled(); }
    void Show(bool isShown) override { this->setVisible(isShown); }
    void SetFocus() override { this->setFocus(Qt::TabFocusReason); }
    bool HasFocus() const override { return this->hasFocus(); }
    void SetToolTip(std::string_view text) override { this->setToolTip(ToQt(text)); }

protected:
    bool event(QEvent* pEvent) override {
        const bool isHandled = Widget::event(pEvent);
        if (pEvent->type() == QEvent::FocusIn || pEvent->type() == QEvent::FocusOut) {
            mNotify(pEvent->type() == QEvent::FocusIn ? KNotification::kFocusGained : KNotification::kFocusLost);
        }
        return isHandled;
    }

    KNotifier mNotify;
};

/// The widgets are IControls too, and have no parent yet.
QWidget* MakeControl(const KField& field, KNotifier notifier);
QWidget* MakeTree(KNotifier notifier);

/// What a template has become.
struct KForm {
    std::map<KControlId, IControl*> mControls;
    QBoxLayout* mpClientArea = nullptr;
    QWidget* mpFirstTabStop = nullptr;
    bool mIsResizable = false;
};

KForm BuildForm(QWidget& window, const KTemplate& layout, const std::function<KNotifier(KControlId)>& makeNotifier);

}  // namespace NWidgets
