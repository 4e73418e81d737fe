#include "host/database/VellumEventMgr.h"

KVellumEventMgr& KVellumEventMgr::GetInstance() {
    static auto* const spInstance = new KVellumEventMgr;
    return *spInstance;
}

void KVellumEventMgr::Register(KVellumChangedEvent& sink, int notification) {
    const std::scoped_lock lock(mMutex);
    mSinks[notification].Add(&sink);
}

void KVellumEventMgr::Unregister(const KVellumChangedEvent& sink, int notification) {
    const std::scoped_lock lock(mMutex);
    mSinks[notification].Remove(&sink);
}

void KVellumEventMgr::NotifyChanged() {
    const std::scoped_lock lock(mMutex);
    for (const auto& [notification, sinks] : mSinks) {
        sinks.Notify(&KVellumChangedEvent::OnVellumChanged);
    }
}
