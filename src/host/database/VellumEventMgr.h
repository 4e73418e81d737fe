#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "host/base/ListenerList.h"

class KVellumChangedEvent {
public:
    /// A database was loaded, reloaded or unloaded. Pointers into one that went are good until this returns.
    virtual void OnVellumChanged() = 0;

protected:
    ~KVellumChangedEvent() = default;
};

/// Tells of database changes. Sinks with a higher notification number come first, so that caches and tables are up
/// to date before the views that read them.
class KVellumEventMgr {
public:
    /// Still usable while statics are destroyed.
    static KVellumEventMgr& GetInstance();

    /// These two are safe on any thread.
    void Register(KVellumChangedEvent& sink, int notification);
    void Unregister(const KVellumChangedEvent& sink, int notification);

    void NotifyChanged();

private:
    KVellumEventMgr() = default;

    /// Recursive, since sinks come and go while others are being told.
    std::recursive_mutex mMutex;
    std::map<int, KListenerList<KVellumChangedEvent>, std::greater<>> mSinks;
};

/// Keeps a sink registered for its own lifetime.
class KVellumRegistratorHelper {
public:
    KVellumRegistratorHelper(KVellumChangedEvent& sink, int notification) : mSink(sink), mNotification(notification) {
        KVellumEventMgr::GetInstance().Register(mSink, mNotification);
    }
    KVellumRegistratorHelper(const KVellumRegistratorHelper&) = delete;
    KVellumRegistratorHelper& operator=(const KVellumRegistratorHelper&) = delete;
    ~KVellumRegistratorHelper() { KVellumEventMgr::GetInstance().Unregister(mSink, mNotification); }

private:
    KVellumChangedEvent& mSink;
    int mNotification;
};

/// Base of a class that overrides OnVellumChanged and is registered for as long as it lives.
template <int kNotification>
class KVellumChangedSinkHelper : public KVellumChangedEvent {
protected:
    KVellumChangedSinkHelper() = default;
    ~KVellumChangedSinkHelper() = default;

private:
    KVellumRegistratorHelper mRegistration{*this, kNotification};
};
