#pragma once

#include "host/base/ResourceTexts.h"

/// Messages of the test-module generators. Errors have no full stop: they get one with kErrorSuffix.
namespace NGeneratorText {

// Generation
inline constexpr KTextId kFileNotWritten{10702};
inline constexpr KTextId kTesterSettingsNotJ2602{10704};
inline constexpr KTextId kGenerated{10705};
inline constexpr KTextId kErrorSuffix{10706};
inline constexpr KTextId kNoFreeFrameId{10732};
inline constexpr KTextId kFrameNeedsReconfiguration{10735};
inline constexpr KTextId kRelayModuleMissing{10745};

// Checks before a generation
inline constexpr KTextId kNcfUnreadable{10710};
inline constexpr KTextId kLdfMissing{10711};
inline constexpr KTextId kSlaveNotFound{10712};
inline constexpr KTextId kSlaveNotInLdf{10713};
inline constexpr KTextId kNoStatusFrameInLdf{10718};
inline constexpr KTextId kNoStatusFrameInNcf{10719};
inline constexpr KTextId kStatusFramesDiffer{10720};
inline constexpr KTextId kStatusOffsetsDiffer{10721};
inline constexpr KTextId kFileReadOnly{10724};

// The status frame
inline constexpr KTextId kNoResponseErrorSignal{10727};
inline constexpr KTextId kStatusFrameNotConfigurable{10728};
inline constexpr KTextId kStatusFrameIdTooHigh{10729};
inline constexpr KTextId kStatusSignalOutsideFrame{10730};
inline constexpr KTextId kNoStatusFrame{10731};

// SAE J2602 addresses and frame IDs
inline constexpr KTextId kInitialNADOutOfRange{10746};
inline constexpr KTextId kConfiguredNADOutOfRange{10747};
inline constexpr KTextId kTooManyFramesForDNN{10748};
inline constexpr KTextId kNcfFramesUnmatched{10749};
inline constexpr KTextId kFrameIdOutsideWindow{10750};
inline constexpr KTextId kNoFrameIds{10753};
inline constexpr KTextId kNcfHasSeveralNodes{10755};
inline constexpr KTextId kFrameCountsDiffer{10756};
inline constexpr KTextId kAssigningFrameIds{10757};
inline constexpr KTextId kNoDNNReselection{10758};
inline constexpr KTextId kFrameIdsHaveGaps{10759};
inline constexpr KTextId kFrameNotConfigurable{10760};
inline constexpr KTextId kConfigurableOrderDiffers{10761};
inline constexpr KTextId kLdfFrameIdsUnusable{10762};
inline constexpr KTextId kTryingNcfFrames{10763};
inline constexpr KTextId kTryingConfigurableFrames{10764};
inline constexpr KTextId kNoConfigurableFrames{10765};

// The services file
inline constexpr KTextId kSectionRepeated{10771};
inline constexpr KTextId kKeyRepeated{10772};
inline constexpr KTextId kServiceIdReserved{10773};
inline constexpr KTextId kServiceMissing{10774};
inline constexpr KTextId kSectionMissing{10775};
inline constexpr KTextId kKeyMissing{10776};
inline constexpr KTextId kValueOutOfRange{10777};

}  // namespace NGeneratorText
