#pragma once

#include "host/base/ResourceTexts.h"

/// The texts of the LIN interactive master.
namespace NMasterText {

inline constexpr KTextId kNoMasterNode{10548};
inline constexpr KTextId kNeedsLinChannel{10549};
inline constexpr KTextId kWindowTitle{10551};
inline constexpr KTextId kDelayColumn{10552};
inline constexpr KTextId kScheduleColumn{10553};
inline constexpr KTextId kBlockName{10554};
inline constexpr KTextId kUnconditionalFrame{10555};
inline constexpr KTextId kDynamic{10556};
inline constexpr KTextId kReserved{10557};
inline constexpr KTextId kDiagnosticFrame{10558};
inline constexpr KTextId kEventTriggeredFrame{10559};
inline constexpr KTextId kSporadicFrame{10560};
inline constexpr KTextId kAssignFrameId{10561};
inline constexpr KTextId kUnassignFrameId{10562};
inline constexpr KTextId kAssignNad{10563};
inline constexpr KTextId kFreeFormat{10564};
inline constexpr KTextId kTypeColumn{10565};
inline constexpr KTextId kTableIndex{10566};
inline constexpr KTextId kCycleTime{10567};
inline constexpr KTextId kActiveSlots{10568};
inline constexpr KTextId kSlotIndex{10569};
inline constexpr KTextId kFrameLength{10570};
inline constexpr KTextId kChecksum{10571};
inline constexpr KTextId kFrameIndex{10572};
inline constexpr KTextId kSimulated{10573};
inline constexpr KTextId kNotSimulated{10574};
inline constexpr KTextId kMasterModeOff{10575};
inline constexpr KTextId kNoChannelAssigned{10576};

}  // namespace NMasterText
