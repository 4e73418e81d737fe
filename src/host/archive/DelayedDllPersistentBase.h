#pragma once

#include "host/archive/PersistentBase.h"

/// A persistent class of an extension module. The location names the module, so that a host that loads modules on
/// demand can load it before it reads the class's objects. This host has the module loaded before any file is read,
/// so it keeps no record of the location, and no stored form holds it.
class KDelayedDllPersistentBase : public KPersistentBase {
protected:
    explicit KDelayedDllPersistentBase(int /*dllLocation*/) {}
    KDelayedDllPersistentBase(const KDelayedDllPersistentBase&) = default;
    KDelayedDllPersistentBase& operator=(const KDelayedDllPersistentBase&) = default;
};
