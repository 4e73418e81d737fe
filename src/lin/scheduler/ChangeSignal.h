#pragma once

#include <functional>
#include <memory>

namespace boost::signals2 {
class connection;
}

/// A Boost signal without arguments that keeps the library's headers to itself.
class KChangeSignal {
public:
    KChangeSignal();
    KChangeSignal(const KChangeSignal&) = delete;
    KChangeSignal& operator=(const KChangeSignal&) = delete;
    ~KChangeSignal();

    boost::signals2::connection Connect(const std::function<void()>& handler);

    /// Calls the handlers on this thread, in the order of their connection.
    void Fire() const;

private:
    struct KSignal;

    std::unique_ptr<KSignal> mpSignal;
};
