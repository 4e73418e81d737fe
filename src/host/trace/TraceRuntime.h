#pragma once

class ITraceLine;
class ITracePredefinedCaptureFilter;

/// What a trace window offers the lines that it shows.
class ITraceRuntime {
public:
    /// Lists the line in the window's trace box.
    virtual void AddToTraceBox(const ITraceLine& line) = 0;
    /// 0, with the filter, when the window has a predefined capture filter of that kind; non-zero without one.
    virtual int GetPredefinedCaptureFilter(int kind, ITracePredefinedCaptureFilter*& pFilter) = 0;

protected:
    virtual ~ITraceRuntime() = default;
};
