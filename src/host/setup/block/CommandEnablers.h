#pragma once

class ISSBus;

// Whether the setup's commands are available just now.

/// The setup can't be changed while a measurement runs.
bool EnableSSItemActivate();
bool EnableSSItemCut();
bool EnableSSGeneratorRemove();

/// A generator's window can be used at any time but during a replay, which has no bus to drive.
bool EnableSSInteractiveGeneratorConfiguration();

/// A bus takes one block of each kind.
bool EnableSSConfigurationInsertLinIM(const ISSBus& bus);
bool EnableSSConfigurationInsertLinInteractiveScheduler(const ISSBus& bus);
