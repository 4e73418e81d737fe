#pragma once

#include <bitset>
#include <functional>
#include <string>

#include "host/measurement/GeneralEvent.h"

/// Every event type lies below it.
inline constexpr std::size_t kEventTypeCount = 2050;

class IEventDispatcher {
public:
    /// False when the event was refused.
    virtual bool MainDispatcher(KGeneralEvent& event) = 0;

protected:
    ~IEventDispatcher() = default;
};

/// A station of an analysis chain. Events of the types that it has not registered for pass it by.
class KRuntimeNode : public IEventDispatcher {
public:
    /// The thread index places the node in a host that runs an analysis chain on each of several threads; here a
    /// chain dispatches on the thread that feeds it, so the index is not kept.
    KRuntimeNode(int /*threadIndex*/, std::string name) : mName(std::move(name)) {}

    /// A copy belongs to no chain.
    KRuntimeNode(const KRuntimeNode& other) : mName(other.mName) {}
    KRuntimeNode& operator=(const KRuntimeNode& other);
    virtual ~KRuntimeNode() = default;

    const std::string& GetName() const { return mName; }

    /// Asked when the node joins a chain. By default the node takes all types.
    virtual void RegisterInBypassMatrix() { mTypes.set(); }

    // The phases, in the order in which they come.
    virtual void DoInitMeasurement() {}
    virtual void DoActivateMeasurement() {}
    virtual void DoDeactivateMeasurement() {}
    virtual void DoEndMeasurement() {}

protected:
    void RegisterInBypassMatrix(KEventType type);

private:
    friend class KNodeChain;
    friend class KRNTransferbox;

    /// Gives the event to the first node from `pNode` on that takes its type. Where there is none, it counts as
    /// accepted.
    static bool DispatchFrom(KRuntimeNode* pNode, KGeneralEvent& event);

    std::string mName;
    std::bitset<kEventTypeCount> mTypes;
    KRuntimeNode* mpNext = nullptr;  ///< The node after this one in its chain.
};

/// A node that hands events on.
class KRNTransferbox : public KRuntimeNode {
public:
    using KRuntimeNode::KRuntimeNode;

protected:
    /// Gives the event to the next node that takes its type. Where there is none, it counts as accepted.
    bool Forward(KGeneralEvent& event) const;
};

/// A node in which the events that it takes end.
class KRNFinalbox : public KRuntimeNode {
public:
    using KRuntimeNode::KRuntimeNode;
};

/// Shows every event to a function and hands it on.
class KRNObserver final : public KRNTransferbox {
public:
    explicit KRNObserver(std::function<void(KGeneralEvent&)> observe)
        : KRNTransferbox(0, {}), mObserve(std::move(observe)) {}

    bool MainDispatcher(KGeneralEvent& event) override {
        mObserve(event);
        return Forward(event);
    }

private:
    std::function<void(KGeneralEvent&)> mObserve;
};
