#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "host/base/Types.h"
#include "host/measurement/DeferredCalls.h"

namespace HalvNet {

/// The values are the types of the events that lead to the state.
enum class KLinSleepState : std::uint16_t { kAsleep = 1111, kAwake = 1112 };

struct KLinScheduleChange {
    std::uint8_t mOldTable = 0;
    std::uint8_t mNewTable = 0;
    std::uint8_t mOldSlot = 0;
    std::uint8_t mNewSlot = 0;
    bool mIsFirstAfterWakeUp = false;

    friend bool operator==(const KLinScheduleChange&, const KLinScheduleChange&) = default;
};

/// Where the module tells the managed components about the state of the channels, from any thread.
class ILINAdapter {
public:
    virtual void OnBaudrateChanged(KChannel channel, std::uint32_t baudrate) = 0;
    virtual void OnMasterModeChanged(KChannel channel, bool isMasterMode) = 0;
    virtual void OnMasterNodeChanged(KChannel channel, std::uint32_t clientIndex) = 0;
    virtual void OnBreakLengthsChanged(KChannel channel, KLinBreakLengths lengths) = 0;
    virtual void OnSchedulerRunStateChanged(KChannel channel, bool isRunning) = 0;
    virtual void OnSchedulerModeChanged(KChannel channel, KLinScheduleChange change) = 0;
    virtual void OnSleepStateChanged(KChannel channel, KLinSleepState state) = 0;
    virtual void OnDisturbanceStateChanged(KChannel channel, bool isActive) = 0;

protected:
    ~ILINAdapter() = default;
};

/// What was last told about a channel; empty where nothing was.
struct KLinChannelState {
    std::optional<std::uint32_t> mBaudrate;
    std::optional<bool> mIsMasterMode;
    std::optional<std::uint32_t> mMasterNode;
    std::optional<KLinBreakLengths> mBreakLengths;
    std::optional<bool> mIsSchedulerRunning;
    std::optional<KLinScheduleChange> mScheduleChange;
    std::optional<KLinSleepState> mSleepState;
    std::optional<bool> mIsDisturbed;
};

/// The host's own adapter, from which managed components read.
class KLINAdapter final : public ILINAdapter {
public:
    static KLINAdapter& Instance();

    KLinChannelState GetChannelState(KChannel channel) const;

    void OnBaudrateChanged(KChannel channel, std::uint32_t baudrate) override;
    void OnMasterModeChanged(KChannel channel, bool isMasterMode) override;
    void OnMasterNodeChanged(KChannel channel, std::uint32_t clientIndex) override;
    void OnBreakLengthsChanged(KChannel channel, KLinBreakLengths lengths) override;
    void OnSchedulerRunStateChanged(KChannel channel, bool isRunning) override;
    void OnSchedulerModeChanged(KChannel channel, KLinScheduleChange change) override;
    void OnSleepStateChanged(KChannel channel, KLinSleepState state) override;
    void OnDisturbanceStateChanged(KChannel channel, bool isActive) override;

private:
    template <typename T>
    void Store(KChannel channel, std::optional<T> KLinChannelState::* field, T value);

    mutable std::mutex mMutex;
    std::map<KChannel, KLinChannelState> mStates;
};

ILINAdapter& GetLINAdapter();

/// Lets another adapter take the notifications; null gives them back to the host's own.
void SetLINAdapter(ILINAdapter* pAdapter);

}  // namespace HalvNet
