#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "host/windows/Controls.h"
#include "host/windows/Ids.h"
#include "host/windows/Input.h"

struct KMenu;
struct KTemplate;

/// A window made from a template. The object may outlive what is on the screen, and without that every operation
/// but Get does nothing. For the main thread only.
class KWindow {
public:
    explicit KWindow(KTemplateId templateId) : mTemplateId(templateId) {}
    KWindow(const KWindow&) = delete;
    KWindow& operator=(const KWindow&) = delete;
    virtual ~KWindow();

    /// Fills the client area of `pParent`, or without one makes a window of its own, hidden until Show. False while
    /// no KWindowSystem runs, if the parent has no client area, or if OnCreate refuses.
    bool Create(KWindow* pParent = nullptr);

    /// Takes the child windows along. Safe within a handler.
    void Destroy();

    bool Exists() const { return mpPeer != nullptr; }
    bool IsVisible() const;

    /// Also brings the window to the foreground.
    void Show();

    void SetTitle(std::string_view title);

    /// Without the border; empty while the window doesn't exist.
    KRect GetBounds() const;

    /// Takes what lies on the screen, and ignores a place that is off it.
    void SetBounds(const KRect& bounds);
    const KTemplate& GetTemplate() const;

    /// Null if the template has no such control.
    IControl* Find(KControlId id) const;

    /// Throws std::logic_error if the template has no such control, or one of another kind.
    template <typename Control = IControl>
    Control& Get(KControlId id) const {
        auto* pControl = dynamic_cast<Control*>(Find(id));
        if (pControl == nullptr) {
            ThrowMissingControl(id);
        }
        return *pControl;
    }

    void Enable(KControlId id, bool isEnabled) const { Get(id).Enable(isEnabled); }
    void SetText(KControlId id, std::string_view text) const { Get<ITextControl>(id).SetText(text); }
    void SetChecked(KControlId id, bool isChecked) const { Get<IButton>(id).SetChecked(isChecked); }
    bool IsChecked(KControlId id) const { return Get<IButton>(id).IsChecked(); }

protected:
    /// Enters a handler into the message map, in place of an earlier one. The window need not exist yet.
    void Handle(KControlId id, KNotification notification, std::function<void()> handler);

    /// For a button or a menu command.
    void HandleCommand(KControlId id, std::function<void()> handler) {
        Handle(id, KNotification::kClicked, std::move(handler));
    }

    /// Returns when the menu has closed and the chosen command has been handled.
    void TrackPopupMenu(const KMenu& menu, KPoint position);

    /// Calls OnTimer again and again until KillTimer. Setting a running timer starts it anew.
    void SetTimer(KTimerId id, std::chrono::milliseconds interval);
    void KillTimer(KTimerId id);

    /// Creates the window and blocks all others until it is closed, then destroys it. False if it can't be created.
    bool RunModal();

    /// Hides the window, which ends RunModal and KWindowSystem::Run.
    void Hide();

    /// The controls are there and laid out, but not shown yet.
    virtual bool OnCreate() { return true; }

    /// The user wants to close a window of its own.
    virtual void OnClose() { Hide(); }

    virtual void OnTimer(KTimerId /*id*/) {}

    /// Sees a key before the control with the focus does, and before the parent windows. True takes the key.
    virtual bool OnKey(const KKeyStroke& /*stroke*/) { return false; }

    /// F1 was pressed. False leaves it to the parent window.
    virtual bool OnHelpInfo() { return false; }

private:
    class KPeer;
    friend class KWindowSystem;

    [[noreturn]] static void ThrowMissingControl(KControlId id);
    static void DestroyAll();
    void WaitUntilHidden() const;

    KTemplateId mTemplateId;
    std::map<std::pair<KControlId, KNotification>, std::function<void()>> mHandlers;
    KPeer* mpPeer = nullptr;
};
