#pragma once

#include "host/base/ResourceTexts.h"

/// Texts of the node selection and of the conformance tester's page and dialogs.
namespace NDialogText {

// Node selection
inline constexpr KTextId kNoNode{10407};

// The tester's page
inline constexpr KTextId kOfferEditor{4716};
inline constexpr KTextId kAcceptButton{10700};
inline constexpr KTextId kNcfFiles{10701};
inline constexpr KTextId kNoSlaveNode{10703};
inline constexpr KTextId kNoLdf{10707};
inline constexpr KTextId kNoNetwork{10708};
inline constexpr KTextId kSlaveNotTestable{10714};
inline constexpr KTextId kNcfEditorTip{10722};
inline constexpr KTextId kProtocolTip{10723};

// Refused input
inline constexpr KTextId kOutOfRange{10715};      ///< Holds "$MinVal$" and "$MaxVal$".
inline constexpr KTextId kRealOutOfRange{10716};  ///< Takes both bounds as doubles.
inline constexpr KTextId kNoTraceWindowName{10736};
inline constexpr KTextId kRelayModuleUnavailable{10744};
inline constexpr KTextId kNotANumber{10768};

// Reset methods and relay modules
inline constexpr KTextId kRX3300Reset{10737};
inline constexpr KTextId kRelboxReset{10738};
inline constexpr KTextId kManualReset{10739};
inline constexpr KTextId kSoftwareReset{10740};
inline constexpr KTextId kNoReset{10741};
inline constexpr KTextId kRM6400Reset{10742};
inline constexpr KTextId kDefaultRelayModule{10743};

}  // namespace NDialogText
