#include "host/base/WindowsCallbacks.h"

#include "host/trace/CaptureFilter.h"
#include "host/trace/HLSystem.h"
#include "host/trace/TraceHighlighting.h"

namespace TQModules {

KWindowsCallbacks::KWindowsCallbacks() : mpFilters(std::make_unique<KFilterRegistry>()) {}

KWindowsCallbacks::~KWindowsCallbacks() = default;

void KWindowsCallbacks::SetTraceHighlighting(ITraceHighlightingService* pHighlighting) {
    mpHighlighting = pHighlighting;
    if (mpHighlighting != nullptr) {
        for (auto& pSystem : mWaitingSystems) {
            mpHighlighting->RegisterSystem(std::move(pSystem));
        }
        mWaitingSystems.clear();
    }
}

void KWindowsCallbacks::RegisterHLSystem(std::unique_ptr<KTNHLSystem> pSystem) {
    if (!pSystem) {
        return;
    }
    if (mpHighlighting != nullptr) {
        mpHighlighting->RegisterSystem(std::move(pSystem));
    } else {
        mWaitingSystems.push_back(std::move(pSystem));
    }
}

KWindowsCallbacks& GetWindowsCallbacks() {
    static KWindowsCallbacks sCallbacks;
    return sCallbacks;
}

}  // namespace TQModules
