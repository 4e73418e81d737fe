#pragma once

#include "host/base/Application.h"

extern "C" {

/// Does the load-time work when the host attaches the module. False if there is no host to extend.
bool DllMain(KAttachReason reason);

/// Initialises the module, once per process. The host calls it before a second thread enters.
void TQInitLinDll();

/// Hands the host the module's callbacks; always the same object.
void TQInitLINCallbacks();
}

inline constexpr KModuleEntry kLinModule{&DllMain, &TQInitLinDll, &TQInitLINCallbacks};
