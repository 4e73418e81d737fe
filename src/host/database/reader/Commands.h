#pragma once

#include "host/database/Node.h"
#include "host/database/ScheduleTable.h"
#include "host/database/reader/Cursor.h"

namespace TarnLib::NReader {

struct KCommand {
    KSlotKind mKind;
    KFrameData mRequest;
};

/// Reads a schedule table's configuration command, if one comes next, and works out its master request.
std::optional<KCommand> ReadCommand(KCursor& cursor, const KSymbols<ILINSlaveNode>& slaves,
                                    const KSymbols<ILINFrame>& frames);

}  // namespace TarnLib::NReader
