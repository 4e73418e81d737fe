#pragma once

#include <algorithm>
#include <vector>

/// Borrowed listeners, called in the order of their registration. One that registers twice is called twice.
template <typename Listener>
class KListenerList {
public:
    void Add(Listener* pListener) { mListeners.push_back(pListener); }

    /// Takes back the earliest registration of the listener, if there is one.
    void Remove(const Listener* pListener) {
        if (const auto found = std::ranges::find(mListeners, pListener); found != mListeners.end()) {
            mListeners.erase(found);
        }
    }

    bool IsEmpty() const { return mListeners.empty(); }

    /// Listeners may come and go meanwhile: one that has left is not called any more, a new one not yet.
    template <typename Method, typename... Arguments>
    void Notify(Method method, Arguments&&... arguments) const {
        for (Listener* pListener : std::vector(mListeners)) {
            if (std::ranges::find(mListeners, pListener) != mListeners.end()) {
                (pListener->*method)(arguments...);
            }
        }
    }

private:
    std::vector<Listener*> mListeners;
};
