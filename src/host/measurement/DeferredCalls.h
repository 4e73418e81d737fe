#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

/// What the real-time layer reports outside the stream of events, with the type of the payload.
enum class KDeferredCallId : int {
    kLinMasterMode = 64,         ///< std::uint8_t, 1 for master mode
    kLinMasterNode = 65,         ///< std::uint32_t, the client index of the new master
    kLinBreakLengths = 66,       ///< KLinBreakLengths
    kLinSchedulerRunState = 67,  ///< std::uint8_t, 1 for running
    kLinResetStatistics = 81,    ///< None; channel 0 stands for all channels.
};

/// In bit times.
struct KLinBreakLengths {
    double mBreak = 0;
    double mDelimiter = 0;

    friend bool operator==(const KLinBreakLengths&, const KLinBreakLengths&) = default;
};

struct KDeferredCall {
    KDeferredCallId mId;
    int mChannel = 0;
    std::span<const std::byte> mPayload = {};

    /// Nothing if the payload is too short for a T.
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    std::optional<T> PayloadAs() const {
        if (mPayload.size() < sizeof(T)) {
            return std::nullopt;
        }
        T value;
        std::memcpy(&value, mPayload.data(), sizeof(T));
        return value;
    }
};

class IDeferredFunction {
public:
    virtual void Execute(const KDeferredCall& call) = 0;

protected:
    ~IDeferredFunction() = default;
};

class IDeferredProcCallManager {
public:
    /// A function that is registered for `id` already stays registered once.
    virtual void Register(KDeferredCallId id, IDeferredFunction& function) = 0;
    virtual void Unregister(KDeferredCallId id, IDeferredFunction& function) = 0;

    /// Queues a copy of the call. Safe on any thread.
    virtual void Post(const KDeferredCall& call) = 0;

    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Post(KDeferredCallId id, int channel, const T& payload) {
        Post({id, channel, std::as_bytes(std::span(&payload, 1))});
    }

    /// Executes the queued calls in order; a running measurement does so before each event. Takes no lock while the
    /// queue is empty.
    virtual void ExecutePending() = 0;

protected:
    ~IDeferredProcCallManager() = default;
};

/// Null while no application runs.
IDeferredProcCallManager* GetDPCManager();

/// These two do nothing while no application runs.
void RegisterDeferredCalls(std::span<const KDeferredCallId> ids, IDeferredFunction& function);
void UnregisterDeferredCalls(std::span<const KDeferredCallId> ids, IDeferredFunction& function);
