#pragma once

#include <string_view>

#include "host/base/WriteWindow.h"

namespace TQModules {

/// What the blocks of the measurement setup may ask of the host.
class IBlocksCallbacks {
public:
    /// A line in the write window.
    virtual void Write(KOutputPage page, KSeverity severity, std::string_view text) = 0;

protected:
    ~IBlocksCallbacks() = default;
};

IBlocksCallbacks& GetBlocksCallbacks();

}  // namespace TQModules
