#pragma once

#include "host/base/ResourceTexts.h"

/// Texts that the blocks of the setup share.
namespace NBlockText {

inline constexpr KTextId kRenameTitle{7100};
inline constexpr KTextId kRename{7119};
inline constexpr KTextId kNameProperty{7121};
inline constexpr KTextId kActiveProperty{7123};
inline constexpr KTextId kComment{7128};
inline constexpr KTextId kActivate{7129};
inline constexpr KTextId kCut{7131};
inline constexpr KTextId kRemove{7140};
inline constexpr KTextId kConfigure{7142};
inline constexpr KTextId kInactive{24024};

}  // namespace NBlockText
