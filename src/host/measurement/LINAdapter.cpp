/*
 * Remembers the latest state reported for each channel and decides which adapter receives the
 * reports. Each notification replaces one field through Store, while GetChannelState returns a
 * copy; both take the same mutex, so reports and reads may come from different threads.
 * GetLINAdapter prefers the adapter given to SetLINAdapter and otherwise falls back on the host's
 * own.
 */
#include "host/measurement/LINAdapter.h"

#include <atomic>

namespace HalvNet {
namespace {

std::atomic<ILINAdapter*> gpAdapter = nullptr;

}  // namespace

KLINAdapter& KLINAdapter::Instance() {
    // Never destroyed: the module may still report from exit-time destructors.
    static auto& sInstance = *new KLINAdapter;
    return sInstance;
}

KLinChannelState KLINAdapter::GetChannelState(KChannel channel) const {
    const std::scoped_lock lock(mMutex);
    const auto found = mStates.find(channel);
    // Asking about an unknown channel adds no entry to the map.
    return found != mStates.end() ? found->second : KLinChannelState{};
}

template <typename T>
void KLINAdapter::Store(KChannel channel, std::optional<T> KLinChannelState::* field, T value) {
    const std::scoped_lock lock(mMutex);
    // The first report for a channel creates its state, with the other fields left empty.
    mStates[channel].*field = value;
}

void KLINAdapter::OnBaudrateChanged(KChannel channel, std::uint32_t baudrate) {
    Store(channel, &KLinChannelState::mBaudrate, baudrate);
}

void KLINAdapter::OnMasterModeChanged(KChannel channel, bool isMasterMode) {
    Store(channel, &KLinChannelState::mIsMasterMode, isMasterMode);
}

void KLINAdapter::OnMasterNodeChanged(KChannel channel, std::uint32_t clientIndex) {
    Store(channel, &KLinChannelState::mMasterNode, clientIndex);
}

void KLINAdapter::OnBreakLengthsChanged(KChannel channel, KLinBreakLengths lengths) {
    Store(channel, &KLinChannelState::mBreakLengths, lengths);
}

void KLINAdapter::OnSchedulerRunStateChanged(KChannel channel, bool isRunning) {
    Store(channel, &KLinChannelState::mIsSchedulerRunning, isRunning);
}

void KLINAdapter::OnSchedulerModeChanged(KChannel channel, KLinScheduleChange change) {
    Store(channel, &KLinChannelState::mScheduleChange, change);
}

void KLINAdapter::OnSleepStateChanged(KChannel channel, KLinSleepState state) {
    Store(channel, &KLinChannelState::mSleepState, state);
}

void KLINAdapter::OnDisturbanceStateChanged(KChannel channel, bool isActive) {
    Store(channel, &KLinChannelState::mIsDisturbed, isActive);
}

ILINAdapter& GetLINAdapter() {
    // Read once, so that a concurrent SetLINAdapter(nullptr) cannot slip in between the test and
    // the dereference.
    ILINAdapter* pAdapter = gpAdapter;
    return pAdapter != nullptr ? *pAdapter : KLINAdapter::Instance();
}

void SetLINAdapter(ILINAdapter* pAdapter) {
    // Ownership stays with the caller. References handed out earlier still lead to the previous
    // adapter, which has to outlive their use.
    gpAdapter = pAdapter;
}

}  // namespace HalvNet
