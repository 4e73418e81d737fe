#pragma once

#include "host/base/Application.h"

extern "C" {

/// Does the load-time work when the host attaches the module. False if there is no host to extend.
bool DllMain(KAttachReason reason);

/// Initialises the module, once per process. The host calls it before a second thread enters.
void TQInitLinDll();

/// Hands the host the module's callbacks; always the same object.
void TQInitLINCallbacks();

/// Readies the module for a measurement that the calling thread is about to start. The host calls it before each one,
/// once its databases are loaded: it makes the services that have to hear the measurement's first phase, and lets the
/// thread's rate and checksum tables forget what an earlier measurement taught them. Until the bus announces a rate,
/// each channel with a database runs at its configured one.
void TQPrepareLinMeasurement();
}

inline constexpr KModuleEntry kLinModule{&DllMain, &TQInitLinDll, &TQInitLINCallbacks};
