#pragma once

#include <memory>

#include "lin/event/LinBusEvents.h"
#include "lin/event/LinFrameErrors.h"
#include "lin/event/LinInfoEvents.h"
#include "lin/event/LinMessage.h"
#include "lin/event/LinStateEvents.h"

/// An event of the class that the record's type calls for, or null if that is not the type of a LIN record. The event
/// borrows the record and the analysis data.
std::unique_ptr<KLinEvent> CreateLinEvent(KIGeneralEvent& record, KAnlyzEventData* pAnlyzData = nullptr);
