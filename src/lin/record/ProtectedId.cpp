#include "lin/record/ProtectedId.h"

#include "lin/base/Initialization.h"

std::uint32_t LINGetProtectedID(std::uint32_t id) {
    TQAssertInitializedLinDll();
    return id <= kLinMaxFrameId ? AddIdParity(static_cast<std::uint8_t>(id)) : kInvalidProtectedId;
}
