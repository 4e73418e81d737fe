#pragma once

#include "host/base/ResourceTexts.h"

/// Texts of the interactive scheduler's block.
namespace NSchedulerText {

inline constexpr KTextId kCannotRegister{11977};
inline constexpr KTextId kNotSelected{25474};

}  // namespace NSchedulerText
