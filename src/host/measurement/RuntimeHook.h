#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "host/measurement/EventConsumers.h"
#include "host/measurement/RuntimeNode.h"

/// The managed side of a hook in the node chain, told of the measurement's phases.
class IManagedHookWrapper {
public:
    virtual ~IManagedHookWrapper() = default;

    virtual void OnInitMeasurement() = 0;
    virtual void OnStartMeasurement() = 0;
    virtual void OnStopMeasurement() = 0;
    virtual void OnEndMeasurement() = 0;
};

/// What a hook of the managed layer has in common, whatever kind of event it judges. It counts the threads that are
/// judging an event, so that the judges can be changed safely in between (KMSThreadMgr).
class KRuntimeHookBase {
public:
    explicit KRuntimeHookBase(std::shared_ptr<IManagedHookWrapper> pWrapper) : mpWrapper(std::move(pWrapper)) {}

    void CallInitMeasurement() const;
    void CallStartMeasurement() const;
    void CallStopMeasurement() const;
    void CallEndMeasurement() const;

    /// While it lives, its thread counts as judging an event.
    class KBusyScope {
    public:
        KBusyScope() { sBusyThreads.fetch_add(1, std::memory_order_acquire); }
        KBusyScope(const KBusyScope&) = delete;
        KBusyScope& operator=(const KBusyScope&) = delete;
        ~KBusyScope() {
            // Only the last judge to leave can end a wait.
            if (sBusyThreads.fetch_sub(1, std::memory_order_release) == 1) {
                sBusyThreads.notify_all();
            }
        }
    };

    /// Sleeps until no thread is judging an event.
    static void WaitUntilNoneIsBusy();

private:
    static std::atomic<int> sBusyThreads;
    std::shared_ptr<IManagedHookWrapper> mpWrapper;
};

/// A hook for events of class Event. The class's NETControlAction asks ProcessEvent.
template <typename Event>
class KRuntimeHook : public KRuntimeHookBase, public IRuntimeEventHook {
public:
    using KRuntimeHookBase::KRuntimeHookBase;
    KRuntimeHook(const KRuntimeHook&) = delete;
    KRuntimeHook& operator=(const KRuntimeHook&) = delete;

protected:
    ~KRuntimeHook() = default;
};

class IEventProcessorBase {
public:
    virtual ~IEventProcessorBase() = default;
};

/// Judges events of class Event for the managed layer, and makes the nodes through which the chain asks it.
template <typename Event>
class IEventProcessor : public IEventProcessorBase {
public:
    /// A final node ends the events that it takes; a transfer node hands on those that it accepts. The caller owns it.
    virtual std::unique_ptr<KRuntimeNode> CreateRuntimeHook(std::shared_ptr<IManagedHookWrapper> pWrapper, bool isFinal,
                                                            int nodeArgument) = 0;
    virtual bool AreRuntimeTestsThreadsafe() const = 0;
    virtual bool IsEventAccepted(const Event& event) const = 0;
};

/// The threads of the measurement setup.
class KMSThreadMgr {
public:
    static KMSThreadMgr& Instance();

    /// Returns once no thread is judging an event, so that the judges can be changed. Not from within a hook.
    void SynchronizeBGThreads();

    /// How often SynchronizeBGThreads has been called.
    std::uint64_t GetSynchronizations() const { return mSynchronizations; }

private:
    KMSThreadMgr() = default;

    std::atomic<std::uint64_t> mSynchronizations = 0;
};
