#pragma once

#include "host/base/Path.h"

enum class KAttachReason { kProcessDetach = 0, kProcessAttach = 1, kThreadAttach = 2, kThreadDetach = 3 };

/// The functions through which the host starts and ends an extension module.
struct KModuleEntry {
    bool (*mpMain)(KAttachReason reason);
    void (*mpInitialize)();
    void (*mpInitializeCallbacks)();
};

/// The life of the host, from its ini file to its orderly shut-down. A process has one.
class KApplication {
public:
    explicit KApplication(const NPathUtils::KPath& iniFile);
    KApplication(const KApplication&) = delete;
    KApplication& operator=(const KApplication&) = delete;

    /// Destroys the setup and the registered singletons, then detaches the module.
    ~KApplication();

    /// Lets the module do its load-time work and hand over its callbacks. It is initialised on demand. A module that
    /// refuses is detached again.
    [[nodiscard]] bool Attach(const KModuleEntry& module);

private:
    void Detach();
};

/// For a module's entry function: whether a host is there to be extended.
bool IsApplicationRunning();
