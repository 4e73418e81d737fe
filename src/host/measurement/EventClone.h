#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

class KGeneralEvent;

/// A share in a copy of an event that outlives the dispatch. Handles may be copied and released on any thread.
class KEventClone {
public:
    using KCount = std::atomic<std::uint32_t>;

    KEventClone() = default;
    /// Takes over one reference to an event that starts a block of event memory, in which the count lies too.
    KEventClone(KGeneralEvent* pEvent, KCount* pCount) : mpEvent(pEvent), mpCount(pCount) {}
    KEventClone(const KEventClone& other);
    KEventClone(KEventClone&& other) noexcept
        : mpEvent(std::exchange(other.mpEvent, nullptr)), mpCount(std::exchange(other.mpCount, nullptr)) {}
    KEventClone& operator=(KEventClone other) noexcept;
    ~KEventClone();

    explicit operator bool() const { return mpEvent != nullptr; }
    KGeneralEvent* Get() const { return mpEvent; }
    KGeneralEvent& operator*() const { return *mpEvent; }
    KGeneralEvent* operator->() const { return mpEvent; }

private:
    void Destroy();

    KGeneralEvent* mpEvent = nullptr;
    KCount* mpCount = nullptr;
};
