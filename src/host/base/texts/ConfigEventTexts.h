#pragma once

#include "host/base/ResourceTexts.h"

/// Names of configured events.
namespace NConfigEventText {

inline constexpr KTextId kLinReceiveError{10408};

}  // namespace NConfigEventText
