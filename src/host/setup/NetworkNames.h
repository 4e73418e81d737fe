#pragma once

#include <string_view>

#include "host/base/Types.h"

namespace NetworkNames {

/// The first channel of the setup's bus of that name. Negative, and `channel` untouched, where there is none.
int GetAppChannel(std::string_view networkName, KAppChannel& channel);

}  // namespace NetworkNames
