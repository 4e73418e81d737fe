#pragma once

#include "host/base/ResourceTexts.h"

/// Texts that several areas share.
namespace NGeneralText {

inline constexpr KTextId kConfigurationDataUnreadable{3826};
inline constexpr KTextId kMessageCaption{7111};

}  // namespace NGeneralText
