#pragma once

/// What the trace asks of anything that it shows as a line.
class ITraceLine {
public:
    // Trace

protected:
    virtual ~ITraceLine() = default;
};
