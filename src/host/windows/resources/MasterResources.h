#pragma once

#include "host/windows/Ids.h"

// The interactive master's window, its menus and its options.

namespace NMasterView {

inline constexpr KTemplateId kTemplate{10517};
inline constexpr KControlId kNetworkGroup{10518};
inline constexpr KControlId kMasterNode{10520};
inline constexpr KControlId kDatabase{10522};
inline constexpr KControlId kBaudrate{10524};
inline constexpr KControlId kTolerance{10527};
inline constexpr KControlId kChannel{10530};
inline constexpr KControlId kProtocol{10532};
inline constexpr KControlId kScheduleGroup{10533};
inline constexpr KControlId kTree{10534};
inline constexpr KControlId kStart{10535};
inline constexpr KControlId kStop{10536};
inline constexpr KControlId kSleep{10537};
inline constexpr KControlId kWakeup{10538};
inline constexpr KControlId kOptions{10539};
inline constexpr KControlId kHelp{10540};

}  // namespace NMasterView

namespace NMasterMenu {

inline constexpr KMenuId kSlot{10505};
inline constexpr KControlId kEnableSlot{10506};
inline constexpr KControlId kEnableSlotOnce{10507};
inline constexpr KControlId kDisableSlot{10508};
inline constexpr KControlId kSendSlotOnce{10509};

inline constexpr KMenuId kTable{10510};
inline constexpr KControlId kActivateTable{10511};
inline constexpr KControlId kDeactivateTable{10512};
inline constexpr KControlId kSendTableOnce{10513};
inline constexpr KControlId kRunTableOnWakeup{10514};

inline constexpr KMenuId kFrame{10515};
inline constexpr KControlId kSendFrameOnce{10516};

}  // namespace NMasterMenu

/// Indexes into the tree's bitmap. The image of a slot or a frame is followed by its greyed form.
namespace NMasterImage {

inline constexpr KBitmapId kBitmap{10501};
inline constexpr int kRunningTable = 0;
inline constexpr int kWakeupTable = 1;
inline constexpr int kInactiveTable = 2;
inline constexpr int kEnabled = 3;
inline constexpr int kDisabled = 5;
inline constexpr int kFrame = 7;
inline constexpr int kHighlight = 9;
inline constexpr int kEnabledOnce = 10;

}  // namespace NMasterImage

namespace NMasterOptions {

inline constexpr KTemplateId kTemplate{10541};
inline constexpr KControlId kStartStopped{10544};
inline constexpr KControlId kAllowTableChanges{10545};
inline constexpr KControlId kAllowSchedulerControl{10546};
inline constexpr KControlId kHelp{10547};

}  // namespace NMasterOptions

namespace NMasterHelp {

/// What the host asks for on a block's menu; each block has a topic of its own for it.
inline constexpr KHelpId kAnyBlockMenu{9900};

inline constexpr KHelpId kBlock{10503};
inline constexpr KHelpId kBlockMenu{10504};
inline constexpr KHelpId kWindow{10517};
inline constexpr KHelpId kOptions{10541};

}  // namespace NMasterHelp
