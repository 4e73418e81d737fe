#pragma once

#include "host/base/ListenerList.h"

class ICMPropertiesEvents {
public:
    virtual void OnChange() = 0;

protected:
    ~ICMPropertiesEvents() = default;
};

/// The properties of a bus or of one of its items, as far as others can watch them.
class ICMProperties {
public:
    virtual void Advise(ICMPropertiesEvents& listener) = 0;
    virtual void Unadvise(ICMPropertiesEvents& listener) = 0;

protected:
    ~ICMProperties() = default;
};

class KPropertyNotifier final : public ICMProperties {
public:
    void Advise(ICMPropertiesEvents& listener) override { mListeners.Add(&listener); }
    void Unadvise(ICMPropertiesEvents& listener) override { mListeners.Remove(&listener); }
    void FireChange() const { mListeners.Notify(&ICMPropertiesEvents::OnChange); }

private:
    KListenerList<ICMPropertiesEvents> mListeners;
};
