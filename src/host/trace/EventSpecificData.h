#pragma once

/// Data that a bus module attaches to a trace line, for columns that depend on the neighbouring events.
///
/// The trace marks the data as its own at once (SetIsReferencedFromTrace). When it lets go of a line it clears the
/// mark, and destroys the data only when the module's extender doesn't hold it any more; otherwise the extender
/// deletes it once it is done with it.
class ITraceLineEventSpecificData {
public:
    /// A new copy of `pOther`, or new empty data for null. The caller owns it.
    virtual ITraceLineEventSpecificData* Create(const ITraceLineEventSpecificData* pOther) const = 0;
    /// Deletes the data.
    virtual void Destroy() = 0;
    /// The trace reuses the line for a newer event, whose data is `pNew` (may be null); gives 0.
    virtual int OnUpdate(ITraceLineEventSpecificData* pNew) = 0;
    virtual bool IsReferencedFromTraceExtender() const = 0;
    virtual void SetIsReferencedFromTrace(bool isReferenced) = 0;

protected:
    virtual ~ITraceLineEventSpecificData() = default;
};

/// What links the lines of one trace window; the trace has one of each bus module for as long as it runs.
class ITraceLineEventSpecificDataExtender {
public:
    virtual ~ITraceLineEventSpecificDataExtender() = default;

    /// At the start of a measurement: forgets all events.
    virtual void Initialize() = 0;
    /// When the trace lets go of all its lines.
    virtual void Deinitialize() = 0;
};
