#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/base/Types.h"
#include "host/measurement/RTCommunicator.h"

enum class KNETComponentId : std::uint32_t;

namespace boost::signals2 {
class connection;
}

namespace HalvNet {

/// The block of an interactive scheduler as its managed component sees it.
class ILINInteractiveSchedulerNativeConfiguration {
public:
    using KHandler = std::function<void()>;

    /// These two are empty while the block is on no bus.
    virtual std::string GetAssignedSimulationNetworkName() const = 0;
    virtual std::string GetAssignedDatabasePath() const = 0;

    /// Whether the scheduler is the one node that the analysis edition simulates.
    virtual bool GetIsSelectedQuillonSimulationNode() const = 0;

    /// 0 until the block has registered for a measurement.
    virtual std::uint32_t GetRuntimeNodeClientIndex() const = 0;

    /// A handler is called until it is disconnected or the block goes.
    virtual boost::signals2::connection RegisterAssignedNetworkChangedHandler(KHandler handler) = 0;
    virtual boost::signals2::connection RegisterIsSelectedQuillonSimulationNodeChangedHandler(KHandler handler) = 0;

    /// The two flags that say which commands of scripts reach the scheduler.
    virtual void SetTaslCommandFilters(bool first, bool second) = 0;

    /// The channel whose master the scheduler plays, or kNoChannel.
    virtual void SetMasterSimulationChannel(KChannel channel) = 0;

protected:
    ~ILINInteractiveSchedulerNativeConfiguration() = default;
};

/// Where a block talks to its component. What it hands over has to live as long as the component.
class ILINInteractiveScheduler {
public:
    virtual void RegisterNativeConfiguration(KNETComponentId id,
                                             ILINInteractiveSchedulerNativeConfiguration& configuration) = 0;
    virtual void SetCommandInterface(KNETComponentId id, RTCommunicator& commands) = 0;

    /// Null for a component that has not been initialised.
    virtual std::shared_ptr<IRTNode> CreateRuntimeNode(KNETComponentId id) = 0;

    virtual void SetNodeActive(KNETComponentId id, bool isActive) = 0;

protected:
    ~ILINInteractiveScheduler() = default;
};

ILINInteractiveScheduler& GetLINInteractiveScheduler();

/// Keeps what the blocks have told their components. It plays no schedules.
class KLINInteractiveScheduler final : public ILINInteractiveScheduler {
public:
    struct KComponentState {
        bool mIsInitialized = false;
        bool mIsActive = false;
        ILINInteractiveSchedulerNativeConfiguration* mpConfiguration = nullptr;
        RTCommunicator* mpCommands = nullptr;
    };

    static KLINInteractiveScheduler& Instance();

    KComponentState GetState(KNETComponentId id) const;
    void OnComponentInitialized(KNETComponentId id) { mStates[id].mIsInitialized = true; }
    void OnComponentDestroyed(KNETComponentId id) { mStates.erase(id); }

    void RegisterNativeConfiguration(KNETComponentId id,
                                     ILINInteractiveSchedulerNativeConfiguration& configuration) override {
        mStates[id].mpConfiguration = &configuration;
    }
    void SetCommandInterface(KNETComponentId id, RTCommunicator& commands) override {
        mStates[id].mpCommands = &commands;
    }
    std::shared_ptr<IRTNode> CreateRuntimeNode(KNETComponentId id) override;
    void SetNodeActive(KNETComponentId id, bool isActive) override { mStates[id].mIsActive = isActive; }

private:
    KLINInteractiveScheduler() = default;

    std::map<KNETComponentId, KComponentState> mStates;
};

}  // namespace HalvNet
