#pragma once

#include "host/base/ResourceTexts.h"

/// Headings of the consistency dialog. What the first three are about is appended to them.
namespace NConsistencyText {

inline constexpr KTextId kIdChanged{4723};
inline constexpr KTextId kNameChanged{4724};
inline constexpr KTextId kRemoved{4725};
inline constexpr KTextId kUnknownClient{4726};

}  // namespace NConsistencyText
