/*
 * Numbers the node selection dialog, its list and the prompt above it.
 */
#pragma once

#include "host/windows/Ids.h"

namespace NNodeSelection {

inline constexpr KTemplateId kTemplate{10400};
inline constexpr KControlId kNodeList{10401};
inline constexpr KControlId kPrompt{10402};

}  // namespace NNodeSelection
