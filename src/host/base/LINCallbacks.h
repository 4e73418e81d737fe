#pragma once

namespace TQModules {

/// All that the host's generic code can ask of the LIN module.
class ILINCallbacks {
public:
    // Channel services

    // Configured events and filters

    // Blocks of the measurement setup

    // The analysis edition's simulated node

    // The conformance tester's page

    // The conformance tester's settings

    // Test-module generation

    // Node capability files

    // Statistics

    // Sleep mode

    // Trace

    // Interactive master

    // Event classification

protected:
    virtual ~ILINCallbacks() = default;
};

void SetLINCallbacks(ILINCallbacks* pCallbacks);

/// Null until the module has handed its callbacks over.
ILINCallbacks* GetLINCallbacks();

}  // namespace TQModules
