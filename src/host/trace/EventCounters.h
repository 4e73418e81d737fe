#pragma once

#include <cstdint>
#include <unordered_map>

#include "host/trace/TraceLine.h"

class KGeneralEvent;

/// How many events of each kind (channel, type and key, such as a frame's identifier) the trace has taken in since
/// its measurement began.
class KEventCountersProtocol {
public:
    static KEventCountersProtocol& GetInstance();

    /// Counts the event, and gives the line that shows it the count of its kind from now on.
    void Count(const KGeneralEvent& event, const KGeneralEvent& lineEvent);
    /// The line is gone.
    void Forget(const KGeneralEvent& lineEvent) { mCountOfLine.erase(&lineEvent); }
    void Reset() { mCounts.clear(); }

    /// Fills the counter column of a line with the count that its kind had when the line came; 0 for another column
    /// or for an event that no line shows.
    static int GetTraceViewItem(const KGeneralEvent& event, KTraceControlColumn column, KTraceControlLineItem& item);

private:
    /// Channel, type and key in one number.
    static std::uint64_t KeyOf(const KGeneralEvent& event);

    std::unordered_map<std::uint64_t, std::uint32_t> mCounts;
    std::unordered_map<const KGeneralEvent*, std::uint32_t> mCountOfLine;
};
