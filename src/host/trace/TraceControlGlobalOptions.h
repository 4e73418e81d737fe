#pragma once

#include "host/trace/TraceCell.h"

/// The options of the trace that hold for all its windows. A cell that shows a time takes its format from here.
class KTraceControlGlobalOptions {
public:
    static KTraceControlGlobalOptions& GetInstance();

    KTraceTimeFormat GetTimeFormat() const { return mTimeFormat; }
    void SetTimeFormat(KTraceTimeFormat format) { mTimeFormat = format; }

private:
    KTraceTimeFormat mTimeFormat = KTraceTimeFormat::kSeconds;
};
