#pragma once

#include <memory>
#include <vector>

class ITraceHighlightingService;
class KFilterRegistry;
class KTNHLSystem;

namespace TQModules {

/// The services of the host's windows that a bus module uses.
class KWindowsCallbacks {
public:
    KWindowsCallbacks();
    KWindowsCallbacks(const KWindowsCallbacks&) = delete;
    KWindowsCallbacks& operator=(const KWindowsCallbacks&) = delete;
    ~KWindowsCallbacks();

    /// Null while no trace window runs.
    ITraceHighlightingService* GetTraceHighlighting() const { return mpHighlighting; }
    /// The service is borrowed. It takes over the systems of the event tree that wait for it.
    void SetTraceHighlighting(ITraceHighlightingService* pHighlighting);

    /// The factories of the trace's predefined capture filters.
    KFilterRegistry& GetFilterRegistry() { return *mpFilters; }

    /// Adds a bus system to the trace's high-level event tree; it waits here while no trace window runs.
    void RegisterHLSystem(std::unique_ptr<KTNHLSystem> pSystem);
    /// The systems that wait for a trace window.
    const std::vector<std::unique_ptr<KTNHLSystem>>& GetWaitingHLSystems() const { return mWaitingSystems; }

private:
    ITraceHighlightingService* mpHighlighting = nullptr;
    std::unique_ptr<KFilterRegistry> mpFilters;
    std::vector<std::unique_ptr<KTNHLSystem>> mWaitingSystems;
};

KWindowsCallbacks& GetWindowsCallbacks();

}  // namespace TQModules
