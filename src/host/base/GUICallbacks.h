#pragma once

#include <functional>
#include <utility>

namespace TQModules {

class KGUICallbacks {
public:
    /// Brings the windows up to date in the midst of a long job. It takes no input from the user.
    void Refresh() const {
        if (mRefresh) {
            mRefresh();
        }
    }

    /// For the window layer; while none runs there is nothing to refresh.
    void SetRefreshHandler(std::function<void()> refresh) { mRefresh = std::move(refresh); }

private:
    std::function<void()> mRefresh;
};

KGUICallbacks& GetGUICallbacks();

}  // namespace TQModules
