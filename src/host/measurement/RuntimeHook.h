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

/// What a hook of the managed layer has in common, whatever kind of event it judges.
class KRuntimeHookBase {
public:
    explicit KRuntimeHookBase(std::shared_ptr<IManagedHookWrapper> pWrapper) : mpWrapper(std::move(pWrapper)) {}

    void CallInitMeasurement() const;
    void CallStartMeasurement() const;
    void CallStopMeasurement() const;
    void CallEndMeasurement() const;

    /// While it lives, its thread is judging an event. It comes in through the gate of KMSThreadMgr, so it waits while
    /// a change on another thread holds the gate closed. One within another on a thread passes as the outer one did.
    class KBusyScope {
    public:
        KBusyScope();
        KBusyScope(const KBusyScope&) = delete;
        KBusyScope& operator=(const KBusyScope&) = delete;
        ~KBusyScope();
    };

private:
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

/// The threads of the measurement setup, and the gate through which every judge of an event passes
/// (KRuntimeHookBase::KBusyScope). What the judges judge by, such as a checker's entries and flags, is changed within a
/// KSetupCall, and only when SynchronizeBGThreads lets it.
class KMSThreadMgr {
public:
    static KMSThreadMgr& Instance();

    /// Marks one change of what the judges judge by, or a call of the managed layer that makes several changes
    /// whole together. They nest on a thread; the end of the outermost one opens a gate that SynchronizeBGThreads
    /// has closed within it.
    class KSetupCall {
    public:
        KSetupCall();
        KSetupCall(const KSetupCall&) = delete;
        KSetupCall& operator=(const KSetupCall&) = delete;
        ~KSetupCall();
    };

    /// Closes the gate to the judges and returns once no other thread is judging an event; whether the change that
    /// follows may go ahead. The gate stays closed until the calling thread's outermost KSetupCall ends, so that no
    /// judge on another thread runs between this call and the end of the change; the calling thread's own judges
    /// pass. A judge that comes meanwhile waits at the gate, and a second change on another thread waits until the
    /// gate is open again. From within a judge the call waits for the judges of other threads alike, but not for
    /// another thread's change, which waits for this judge to leave: when another thread holds the gate closed, that
    /// is reported and the answer is no. Outside a setup call nothing would open the gate again: that is reported
    /// too, and the answer is no.
    [[nodiscard]] bool SynchronizeBGThreads();

    /// How often SynchronizeBGThreads has let a change go ahead, each counted once the gate is closed for it.
    std::uint64_t GetSynchronizations() const { return mSynchronizations; }

private:
    KMSThreadMgr() = default;

    std::atomic<std::uint64_t> mSynchronizations = 0;
};
