#pragma once

#include "host/archive/PersistentBase.h"

/// A persistent class of an extension module. The location names the module, so that the host can load it before it
/// reads the class's objects.
class KDelayedDllPersistentBase : public KPersistentBase {
public:
    int GetDllLocation() const { return mDllLocation; }

protected:
    explicit KDelayedDllPersistentBase(int dllLocation) : mDllLocation(dllLocation) {}
    KDelayedDllPersistentBase(const KDelayedDllPersistentBase&) = default;
    KDelayedDllPersistentBase& operator=(const KDelayedDllPersistentBase&) = default;

private:
    int mDllLocation;
};
