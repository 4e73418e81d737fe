#include "lin/record/FrameRecords.h"

#include "lin/record/ProtectedId.h"

bool KILinMessageDescriptor::SetIdWithParityCheck(std::uint8_t value) {
    const std::uint8_t id = value & kLinMaxFrameId;
    if (value != id && value != AddIdParity(id)) {
        return false;
    }
    mId = id;
    return true;
}
