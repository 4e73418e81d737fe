/*
 * Numbers the events of each kind. Counting raises the kind's total and stores it under the
 * address of the line's event, and the column lookup reads it back by that address.
 */
#include "host/trace/EventCounters.h"

#include "host/measurement/GeneralEvent.h"

KEventCountersProtocol& KEventCountersProtocol::GetInstance() {
    static KEventCountersProtocol sCounters;
    return sCounters;
}

void KEventCountersProtocol::Count(const KGeneralEvent& event, const KGeneralEvent& lineEvent) {
    // The line gets a snapshot: the third event of a kind stores 3, which a fourth event with its
    // own line doesn't change.
    mCountOfLine[&lineEvent] = ++mCounts[KeyOf(event)];
}

int KEventCountersProtocol::GetTraceViewItem(const KGeneralEvent& event, KTraceControlColumn column,
                                             KTraceControlLineItem& item) {
    if (column != KTraceControlColumn::kEventCounter) {
        return 0;
    }
    const auto& counts = GetInstance().mCountOfLine;
    const auto found = counts.find(&event);
    if (found == counts.end()) {
        return 0;
    }
    item.mCell.SetUInt32(found->second);
    item.mCell.AddFormatFlags(NTraceFormat::kPlainNumber);
    return 1;
}

std::uint64_t KEventCountersProtocol::KeyOf(const KGeneralEvent& event) {
    // The cast keeps the type within 16 bits, so that it can't spill into the channel above it.
    return std::uint64_t{event.GetAppChannel().mChannel} << 48 |
           std::uint64_t{static_cast<std::uint16_t>(event.GetType())} << 32 | event.GetEventKey();
}
