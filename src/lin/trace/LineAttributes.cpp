// How the trace draws the line of each LIN event, whether the LIN capture filter lets it through, and which symbol
// of the database a frame stands for.

#include "host/base/WindowsCallbacks.h"
#include "host/database/DBLibManager.h"
#include "host/database/DBManager.h"
#include "host/setup/SimulationSetup.h"
#include "host/trace/SignalDecoder.h"
#include "host/trace/TraceColors.h"
#include "host/trace/TraceHighlighting.h"
#include "host/trace/TraceRuntime.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/event/DatabaseLinMessageId.h"
#include "lin/event/LinEvents.h"
#include "lin/trace/LINTraceEventFilter.h"
#include "lin/trace/TNHLSystemLin.h"
#include "lin/trace/TraceTexts.h"

using KCategory = KTNHLSystemLin::KCategory;
using KFlag = KLINTraceEventFilter::EFilterFlags;
using KMessageType = KLinMessage::KMessageType;

namespace {

// The trace's colours of LIN lines.
constexpr std::int32_t kConfigurationColor = 21;
// Also used for a send error on the slave response identifier.
constexpr std::int32_t kDiagnosticColor = 17;
constexpr std::int32_t kEventTriggeredColor = 19;
// For frames with a measured DLC or checksum model, unless an earlier test in ColorOfFrame has
// claimed them.
constexpr std::int32_t kMeasuredColor = 51;
using NLinTrace::kPlainColor;
constexpr std::int32_t kErrorColor = 47;
// For wake-up, sleep, schedule, timeout and disturbance events, and also for the unexpected
// wake-up, which is highlighted and filtered as an error.
constexpr std::int32_t kStateColor = 49;

/// A category of the event tree, or none.
constexpr int kNoCategory = -1;

/// Gives the attributes the colour and, if the event tree highlights it, the category's colours.
bool Draw(KTraceControlLineDisplayAttributes& attributes, std::int32_t color, int category) {
    // The flag is added to those already set, and the colour is stored before the highlighting is
    // asked. A line without a category or without a highlighting service thus still has its plain
    // colour, and the result is false.
    attributes.mFlags |= KTraceControlLineDisplayAttributes::kHasColorIndex;
    attributes.mColorIndex = color;
    if (category == kNoCategory) {
        return false;
    }
    ITraceHighlightingService* pHighlighting = TQModules::GetWindowsCallbacks().GetTraceHighlighting();
    return pHighlighting != nullptr && pHighlighting->ApplyHighlighting(attributes, KTNHLSystemLin::kSysType, category);
}

/// 1 unless the trace has the LIN capture filter and its flag, or the filter, is off.
int IsShownUnderFilter(ITraceRuntime* pRuntime, KFlag flag) {
    // Each doubt is settled in favour of showing the line: no runtime, a status other than 0 from
    // the lookup, or a filter of another type all give 1. Just a LIN filter that reports the flag
    // as not enabled hides it.
    ITracePredefinedCaptureFilter* pFilter = nullptr;
    if (pRuntime == nullptr || pRuntime->GetPredefinedCaptureFilter(KLINTraceEventFilter::kFilterKind, pFilter) != 0) {
        return 1;
    }
    const auto* pLinFilter = dynamic_cast<const KLINTraceEventFilter*>(pFilter);
    return pLinFilter == nullptr || pLinFilter->IsFlagEnabled(flag) ? 1 : 0;
}

std::int32_t ColorOfFrame(const KLinMessage& frame) {
    const KMessageType type = frame.GetMessageType();
    // The order of the tests decides. A master request that counts as configuration gets the
    // configuration colour, although its identifier would also match the diagnostic test below.
    if (NLinTrace::IsConfigurationType(type)) {
        return kConfigurationColor;
    }
    // The identifiers are tested besides the type because GetMessageType calls some of their
    // frames standard. A master request whose first byte is 0 is one: it has no NAD, yet it is
    // drawn in the diagnostic colour.
    if (type == KMessageType::kDiagnostic || frame.GetId() == kLinMasterRequestId ||
        frame.GetId() == kLinSlaveResponseId) {
        return kDiagnosticColor;
    }
    if (frame.IsEventTriggeredFrame()) {
        return kEventTriggeredColor;
    }
    return frame.HasMeasuredDlc() || frame.HasMeasuredChecksumModel() ? kMeasuredColor : kPlainColor;
}

int CategoryOfFrame(const KLinMessage& frame) {
    // Comes first, so an event-triggered frame keeps this category whatever its identifier is.
    if (frame.IsEventTriggeredFrame()) {
        return KCategory::kEventTriggeredFrame;
    }
    if (frame.GetId() == kLinMasterRequestId) {
        // A master request that is empty or starts with 0 is a sleep command; GetFilterFlag
        // applies the same rule and has to stay in step. The DLC is tested first, so the byte
        // isn't read from an empty frame. A DLC of 8 with a first byte of 0x01 gives a master
        // request, with 0x00 a sleep command.
        return frame.GetDlc() >= 1 && frame.GetDataByte(0) != 0 ? KCategory::kMasterRequest : KCategory::kSleepCommand;
    }
    return frame.GetId() == kLinSlaveResponseId ? KCategory::kSlaveResponse : kNoCategory;
}

void HandToTraceBox(ITraceRuntime* pRuntime, const ITraceLine& line) {
    if (pRuntime != nullptr) {
        pRuntime->AddToTraceBox(line);
    }
}

/// Copies at most 255 characters, as the symbol's fields hold no more.
std::string Clip(std::string_view text) {
    // Shorter text comes back whole, as substr stops at the end; of 300 characters the first 255
    // stay.
    constexpr std::size_t kMaxSymbolText = 255;
    return std::string(text.substr(0, kMaxSymbolText));
}

}  // namespace

void KLinMessage::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    attributes.mFlags |= KTraceControlLineDisplayAttributes::kHasColorIndex;
    attributes.mColorIndex = ColorOfFrame(*this);
    // The protocol's colours go first: a result other than 0 means that the line is done, and the
    // LIN categories are not asked. Our own colour is stored before, so it stands if the protocol
    // has none to give.
    if (KTraceColorsProtocol::GetDisplayAttributes(*this, attributes) != 0) {
        return;
    }
    // Tries the frame's special category, then falls back to the unconditional frame's if there is
    // none or the event tree doesn't highlight it. Both calls pass on the colour index already in
    // the attributes, so the fallback changes the highlighting and not the base colour.
    if (const int category = CategoryOfFrame(*this);
        category == kNoCategory || !Draw(attributes, attributes.mColorIndex, category)) {
        Draw(attributes, attributes.mColorIndex, KCategory::kUnconditionalFrame);
    }
}

void KLinCRCError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kErrorColor, KCategory::kChecksumError);
}

void KLinReceiveError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    // A collision in an event-triggered slot is drawn like the frames of that slot and not as an
    // error; ShallBeShown makes the same distinction for the filter.
    if (IsETF()) {
        Draw(attributes, kEventTriggeredColor, KCategory::kEventTriggeredFrame);
    } else {
        Draw(attributes, kErrorColor, KCategory::kReceiveError);
    }
}

void KLinSendError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    // Picks one of three looks. The event-triggered test comes first, then a missing slave
    // response is drawn as diagnostic traffic, and what remains is an error. The first two cases
    // are also those that ShallBeShown puts with the frames, so change both together.
    if (IsETF()) {
        Draw(attributes, kEventTriggeredColor, KCategory::kEventTriggeredFrame);
    } else if (GetId() == kLinSlaveResponseId) {
        Draw(attributes, kDiagnosticColor, KCategory::kSlaveResponse);
    } else {
        Draw(attributes, kErrorColor, KCategory::kTransmissionError);
    }
}

void KLinSyncError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    // Sync errors share this category with spikes, long dominant signals, short or slow responses
    // and unexpected wake-ups, so the event tree highlights them together.
    Draw(attributes, kErrorColor, KCategory::kOtherErrorEvents);
}

void KLinSpikeEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kErrorColor, KCategory::kOtherErrorEvents);
}

void KLinLongDominantSignal::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kErrorColor, KCategory::kOtherErrorEvents);
}

void KLinShortOrSlowResponse::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kErrorColor, KCategory::kOtherErrorEvents);
}

void KLinUnexpectedWakeupEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kStateColor, KCategory::kOtherErrorEvents);
}

void KLinWakeupEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kStateColor, KCategory::kWakeupSignal);
}

void KLinSleepModeEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kStateColor, KCategory::kSleepModeChange);
}

void KLinSchedulerModeChange::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kStateColor, KCategory::kScheduleChange);
}

void KLinSlaveTimeout::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    // Shares its category with the bit disturbance, so highlighting one highlights both.
    Draw(attributes, kStateColor, KCategory::kOtherStatusEvents);
}

void KLinBitDisturbanceEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    Draw(attributes, kStateColor, KCategory::kOtherStatusEvents);
}

int KLinMessage::GetFilterFlag() const {
    // A go-to-sleep command is filtered with the wake-up signals and not with the frames. An empty
    // master request counts as one too, and the DLC test keeps its missing first byte from being
    // read.
    const bool isGoToSleep = GetId() == kLinMasterRequestId && (GetDlc() <= 0 || GetDataByte(0) == 0);
    return isGoToSleep ? KFlag::kSleepAndWakeup : KFlag::kFrames;
}

int KLinMessage::ShallBeShown(ITraceRuntime* pRuntime) const {
    // GetFilterFlag hands out an int, so it has to stay one of the filter's flag values for this
    // cast to make sense.
    return IsShownUnderFilter(pRuntime, static_cast<KFlag>(GetFilterFlag()));
}

int KLinReceiveError::ShallBeShown(ITraceRuntime* pRuntime) const {
    // A collision in an event-triggered slot is shown with the frames.
    return IsShownUnderFilter(pRuntime, IsETF() ? KFlag::kFrames : KFlag::kErrors);
}

int KLinSendError::ShallBeShown(ITraceRuntime* pRuntime) const {
    // A slave response that nobody sent is hidden or shown with the frames, in line with its
    // diagnostic colour.
    return IsShownUnderFilter(pRuntime, IsETF() || GetId() == kLinSlaveResponseId ? KFlag::kFrames : KFlag::kErrors);
}

int KLinWakeupEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kSleepAndWakeup);
}

int KLinCRCError::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kErrors);
}

int KLinSyncError::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kErrors);
}

int KLinSpikeEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kErrors);
}

int KLinLongDominantSignal::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kErrors);
}

int KLinUnexpectedWakeupEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    // Goes with the errors, whereas the expected wake-up above has the sleep and wake-up flag.
    return IsShownUnderFilter(pRuntime, KFlag::kErrors);
}

int KLinShortOrSlowResponse::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kErrors);
}

int KLinSleepModeEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    // The change of mode follows the state events' flag; the go-to-sleep frame that may lead to it
    // follows the sleep and wake-up flag.
    return IsShownUnderFilter(pRuntime, KFlag::kStateEvents);
}

int KLinSchedulerModeChange::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kStateEvents);
}

int KLinSlaveTimeout::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kStateEvents);
}

int KLinBitDisturbanceEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return IsShownUnderFilter(pRuntime, KFlag::kStateEvents);
}

int KLinMessage::ColumnSupportsByteColoring(KTraceControlColumn column) const {
    // A placeholder is left out, even in the data column.
    return column == KTraceControlColumn::kData && !IsPlaceholder() ? 1 : 0;
}

int KLinCRCError::ColumnSupportsByteColoring(KTraceControlColumn column) const {
    return column == KTraceControlColumn::kData ? 1 : 0;
}

int KLinShortOrSlowResponse::ColumnSupportsByteColoring(KTraceControlColumn column) const {
    return column == KTraceControlColumn::kData ? 1 : 0;
}

void KLinSlaveTimeout::TraceBoxAction(ITraceRuntime* pRuntime) const {
    HandToTraceBox(pRuntime, *this);
}

void KLinSchedulerModeChange::TraceBoxAction(ITraceRuntime* pRuntime) const {
    HandToTraceBox(pRuntime, *this);
}

void KLinSleepModeEvent::TraceBoxAction(ITraceRuntime* pRuntime) const {
    HandToTraceBox(pRuntime, *this);
}

void KLinBitDisturbanceEvent::TraceBoxAction(ITraceRuntime* pRuntime) const {
    HandToTraceBox(pRuntime, *this);
}

int KLinMessage::GetSymbolicEvent(KSymbolListItem& item) const {
    // Without a bus the item stays untouched. If the bus doesn't know the identifier, the result
    // is 0 as well, but kind, bus type and identifier are already filled in, so callers must go by
    // the result.
    const auto* pBus = GetLinBusForChannel(GetChannel());
    if (pBus == nullptr) {
        return 0;
    }
    item.mKind = KSymbolListItem::KKind::kEvent;
    item.mBusType = static_cast<std::int32_t>(KBusType::kLin);
    item.mSymbolType = GetId();
    const auto* pFrame = pBus->FindFrame(GetId());
    if (pFrame == nullptr) {
        return 0;
    }
    item.mDatabaseName = Clip(KDBLibManagerBase::GetDBNetworkName(pBus));
    item.mSymbolName = Clip(pFrame->GetName());
    return 1;
}

int KLinMessage::GetSymbolicSignal(int index, KTraceControlSignalSortCriteria criteria, KSymbolListItem& item) const {
    if (!gDBLibManager->HasDatabases()) {
        return 0;
    }
    // The frame is looked up by the name that this id yields, not by the frame number as in
    // GetSymbolicEvent; the sub-identifier takes part in it.
    const KDatabaseLinMessageId messageId(GetId(), GetChannel(), GetSubIdentifier(), false);
    const auto* pBus = GetLinBusForChannel(GetChannel());
    if (!messageId.HasName() || pBus == nullptr) {
        return 0;
    }
    item.mKind = KSymbolListItem::KKind::kSignal;
    item.mBusType = static_cast<std::int32_t>(KBusType::kLin);
    item.mSymbolType = GetId();
    const auto* pFrame = pBus->GetFrames().Find(messageId.GetMessageName());
    if (pFrame == nullptr) {
        return 0;
    }
    item.mDatabaseName = Clip(KDBLibManagerBase::GetDBNetworkName(pBus));
    item.mSymbolName = Clip(pFrame->GetName());
    // The index counts in the order that the criteria give, so the caller has to pass the criteria
    // by which its signals are sorted. With three signals, 0 to 2 are valid; any other index gives
    // 0 after the database and frame names have been filled in.
    const auto signals = NTraceLineDatabaseUtility::GetSortedSignals(*pFrame, criteria);
    if (index < 0 || static_cast<std::size_t>(index) >= signals.size()) {
        return 0;
    }
    item.mSignalName = Clip(signals[static_cast<std::size_t>(index)]->GetName());
    // The network name is optional: without a bus in the simulation setup it is empty, and the
    // result is still 1.
    const ISSBus* pSetupBus = GetSimulationSetupBusForLinChannelNumber(GetChannel());
    item.mNetworkName = Clip(pSetupBus != nullptr ? pSetupBus->GetName() : std::string());
    return 1;
}
