#pragma once

/// The first step of the module's entry points: has the host initialise the module unless that has happened. After
/// the initialisation it only reads a flag, so any thread may call it.
extern "C" void TQAssertInitializedLinDll();

/// Sets that flag for the life of the process. True for the one caller that finds it clear.
bool BeginLinInitialization();
