#pragma once

#include <memory>

#include "host/trace/TraceLine.h"

class KTNHLSystem;

/// The trace's high-level event tree: the categories of each bus system and the colours the user gave them.
class ITraceHighlightingService {
public:
    /// The service owns the system from then on.
    virtual void RegisterSystem(std::unique_ptr<KTNHLSystem> pSystem) = 0;
    /// Adds the colours of one category of the system of that type; false when the category is not highlighted.
    virtual bool ApplyHighlighting(KTraceControlLineDisplayAttributes& attributes, int systemType, int category) = 0;

protected:
    virtual ~ITraceHighlightingService() = default;
};
