#pragma once

#include <string_view>

#include "host/windows/Window.h"

/// A client area for one child window, above a status bar.
class KFrameWindow : public KWindow {
public:
    static constexpr KControlId kStatusBar{59393};

    KFrameWindow();

    void SetStatusText(std::string_view text) const;
};

/// Nothing but a client area: the outer window into which a block puts its own.
class KBoxWindow : public KWindow {
public:
    KBoxWindow();
};
