#pragma once

class ITraceHighlightingService;

namespace TQModules {

/// The services of the host's windows that a bus module uses.
class KWindowsCallbacks {
public:
    /// Null while no trace window runs.
    ITraceHighlightingService* GetTraceHighlighting() const { return mpHighlighting; }
    /// The service is borrowed.
    void SetTraceHighlighting(ITraceHighlightingService* pHighlighting) { mpHighlighting = pHighlighting; }

private:
    ITraceHighlightingService* mpHighlighting = nullptr;
};

KWindowsCallbacks& GetWindowsCallbacks();

}  // namespace TQModules
