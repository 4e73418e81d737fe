#pragma once

#include "host/archive/DelayedDllPersistentBase.h"

/// Ties a persistent class to this module.
class KLINPersistentBase : public KDelayedDllPersistentBase {
protected:
    static constexpr int kLinDllLocation = 1;

    KLINPersistentBase() : KDelayedDllPersistentBase(kLinDllLocation) {}
};
