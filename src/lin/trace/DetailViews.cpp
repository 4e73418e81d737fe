/*
 * Fills the detail view of LIN trace events: frames, bus errors, wakeups, spikes, timeouts and
 * schedule changes. Each GetDetailViewContent opens a "General" group, puts the event's type in
 * its first row and then adds rows from the event's own getters. A small helper wraps one group,
 * and rows and groups are added in the order of the calls, so moving a statement moves the row.
 * Frames and short or slow responses also get a "Data" group, bit disturbances a "Description"
 * group. The events are only read.
 */
#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "host/base/texts/TraceTexts.h"
#include "host/trace/DetailView.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/DatabaseLinMessageId.h"
#include "lin/event/LinEvents.h"

namespace {

using TarnLib::LINBaseProtocolVersion;

/// The rows of one group of a detail view.
class KRows {
public:
    // Constructing the object already adds the group to the content. A temporary is therefore
    // enough for a group with a single row, but one that is never given a row still leaves its
    // title behind.
    KRows(ITraceDetailViewContent& content, std::string_view title) : mGroup(content.AddGroup(title, "", 1)) {}

    void Text(std::string_view label, std::string_view text) { mGroup.AddRow(label).SetValueText(text); }
    KTraceCell& Cell(std::string_view label) { return mGroup.AddRow(label).GetValueCell(); }
    void Unsigned(std::string_view label, std::uint32_t value) { Cell(label).SetUInt32(value); }
    /// A small number, shown as it is whatever the number base.
    void Plain(std::string_view label, std::uint32_t value) {
        // Cell() adds a row on each call, so the value and the flag have to go through this one
        // reference.
        KTraceCell& cell = Cell(label);
        cell.SetUInt32(value);
        cell.AddFormatFlags(NTraceFormat::kPlainNumber);
    }
    void Byte(std::string_view label, std::uint8_t value) { Cell(label).SetByte(value); }
    /// A row with a label only.
    void Label(std::string_view label) { mGroup.AddRow(label); }

    /// The identifier, the database's name of the frame and the protected identifier.
    void Frame(std::uint8_t id, KChannel channel, const KLinSubIdentifier& subIdentifier) {
        Unsigned("ID:", id);
        FrameName(id, channel, subIdentifier);
    }
    // Separate from Frame() for callers that must not show an "ID:" row, as for event-triggered
    // frames.
    void FrameName(std::uint8_t id, KChannel channel, const KLinSubIdentifier& subIdentifier) {
        const KDatabaseLinMessageId messageId(id, channel, subIdentifier, false);
        // A frame unknown to the database gets no "Name:" row at all, while the row with the
        // protected identifier follows in either case.
        if (messageId.HasName()) {
            Text("Name:", messageId.GetMessageName());
        }
        // The two parity bits go above the six identifier bits, so ID 0x3D shows as 0x7D.
        Unsigned("ID with parity:", AddIdParity(id));
    }

private:
    ITraceDetailViewGroup& mGroup;
};

constexpr char kGeneral[] = "General";
constexpr char kData[] = "Data";

/// One row without a label.
void AddData(ITraceDetailViewContent& content, std::span<const std::uint8_t> bytes) {
    KRows(content, kData).Cell("").SetByteArray(bytes);
}

bool RunsLin2(KChannel channel) {
    // Relies on the versions being declared in ascending order. Version 1.3 itself counts as
    // older, and wakeups then show their signal value instead of a width.
    return KLinProtocolVersionManager::GetInstance().GetProtocolVersion(channel) > LINBaseProtocolVersion::k1_3;
}

}  // namespace

void KLinMessage::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    if (IsETF()) {
        // The identifier of the slot is not the frame's: the response names the frame that it is.
        const std::uint8_t associatedId = GetDlc() >= 1 ? GetDataBytes()[0] & kLinMaxFrameId : 0;
        // The mask removes the parity bits from the first data byte: 0x50 is shown as 0x10. A
        // response without data shows 0x00, since byte 0 is read only from a DLC of 1 on.
        general.Text("Type:", IsETFIllegalResponse() ? std::string("ETF single response (invalid id)")
                                                     : fmt::format("ETF single response (0x{:02x})", associatedId));
        // Name and protected identifier are looked up with GetId(), the slot's identifier, and not
        // with the one taken from the data.
        general.FrameName(GetId(), GetChannel(), GetSubIdentifier());
    } else {
        general.Text("Type:", GetEventTypeAsString());
        general.Frame(GetId(), GetChannel(), GetSubIdentifier());
    }
    // Both branches open the "Data" group, so a placeholder differs only in showing an asterisk
    // instead of bytes.
    if (IsPlaceholder()) {
        KRows(content, kData).Text("", "*");
    } else {
        AddData(content, GetValidBytes());
    }
}

void KLinCRCError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", "CSError (Illegal checksum)");
    general.Frame(GetId(), GetChannel(), GetSubIdentifier());
    general.Text("Checksum:", GetChecksumText());
}

void KLinReceiveError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    using KKind = KLinStateReason::KKind;
    KRows general(content, kGeneral);
    general.Text("Type:", IsETF() ? "ETF collision" : "LIN ReceiveError");
    // An error may come before a valid identifier is known. The ID, name and parity rows are then
    // left out together.
    if (GetId() <= kLinMaxFrameId) {
        general.Frame(GetId(), GetChannel(), GetSubIdentifier());
    }
    // A negative DLC means that no length was determined. Only then does a timeout in DLC
    // detection read "timeout"; with a length known, the state reason supplies the text.
    general.Text("Error:",
                 IsTimeoutDuringDlcDetection() && GetDlc() < 0 ? std::string("timeout") : StateReason2String());
    const KKind kind = GetReason().mKind;
    // Only these two kinds are tied to one particular byte. The kEventByte2 column of the trace
    // tests for the same pair.
    if (kind == KKind::kIllegalCharacter || kind == KKind::kFramingError) {
        general.Byte("Offending byte:", GetOffendingByte());
    }
}

void KLinSendError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", GetEventTypeAsString());
    general.Frame(GetId(), GetChannel(), GetSubIdentifier());
}

void KLinShortOrSlowResponse::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", IsShortResponse() ? "LIN Error Interpretation (short response)"
                                            : "LIN Error Interpretation (slow response)");
    general.Frame(GetId(), GetChannel(), GetSubIdentifier());
    // Only the bytes that both the response and the DLC vouch for.
    const auto bytes = GetValidBytes();
    // first() must not be asked for more than the span holds, hence the minimum. With DLC 4 and 5
    // bytes received 4 are shown, with DLC 4 and 2 bytes received only 2.
    AddData(content, bytes.first(std::min(bytes.size(), ValidByteCount(GetDlc()))));
}

void KLinSlaveTimeout::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", "LIN Slave Timeout");
    general.Plain("Slave ID:", GetSlaveId());
    general.Plain("Current state:", GetState());
    general.Plain("Following state:", GetFollowState());
}

void KLinSleepModeEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", GetEventTypeAsString());
    general.Text("Reason:", GetExplanationString());
}

void KLinSpikeEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", KResStr(NTraceText::kSpike));
    general.Text("Width:", fmt::format("{} us", GetWidth()));
}

void KLinSyncError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", "SyncError (Illegal Sync Byte)");
    const auto& diffs = GetTimeDiffs();
    // The copy gives the cell 32-bit values and takes as many timings as the event holds.
    const std::vector<std::int32_t> timings(diffs.begin(), diffs.end());
    KTraceCell& cell = general.Cell("Measured timings:");
    cell.SetLongArray(timings);
    // The base is fixed on the cell, so the timings are hexadecimal here just as in the kData
    // column of the same event.
    cell.AddFormatFlags(NTraceFormat::kPlainNumber | NTraceFormat::kNumberBase);
    cell.SetNumberBase(KNumberBase::kHexadecimal);
}

void KLinUnexpectedWakeupEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", "LIN Error Interpretation (unexpected wakeup)");
    if (RunsLin2(GetChannel())) {
        general.Text("Length:", fmt::format("approx. {} us", GetWidthInMicroseconds()));
    } else {
        general.Unsigned("Signal:", GetSignal());
    }
}

void KLinWakeupEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", KResStr(NTraceText::kWakeup));
    // A placeholder ends after its type row, before any width or signal is asked for.
    if (IsPlaceholder()) {
        return;
    }
    if (RunsLin2(GetChannel())) {
        general.Text("Width:", fmt::format("{} us{}", GetWidth(), GetLengthSuffix()));
    } else {
        general.Byte("Signal:", GetSignal());
    }
}

void KLinLongDominantSignal::GetDetailViewContent(ITraceDetailViewContent& content) const {
    constexpr std::array<std::string_view, 3> kStates{"Detection of dominant signal", "Dominant signal continuing",
                                                      "Dominant signal finished"};
    constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
    KRows general(content, kGeneral);
    general.Text("Type:", KResStr(NTraceText::kLongDominantSignal));
    // The cast to an unsigned type turns a negative value into a huge one, so the single upper
    // bound below covers both ends. State 1 gives "Dominant signal continuing"; state 3 or more
    // gives the label without a value.
    const auto state = static_cast<std::size_t>(GetDomSigType());
    if (state < kStates.size()) {
        general.Text("State:", kStates[state]);
    } else {
        general.Label("State:");
    }
    // The length is held in nanoseconds: 1500000 is shown as "1500 us".
    general.Text("Length:", fmt::format("{} us", GetLength() / kNanosecondsPerMicrosecond));
}

void KLinBitDisturbanceEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", "Disturbance event");
    // A disturbance need not belong to a frame. With an identifier out of range the frame rows are
    // left out.
    if (GetId() <= kLinMaxFrameId) {
        general.Frame(GetId(), GetChannel(), {});
    }
    // The description stands in the label, so this row has no value.
    KRows(content, "Description").Label(GetDescription());
}

void KLinSchedulerModeChange::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KRows general(content, kGeneral);
    general.Text("Type:", KResStr(NTraceText::kScheduleChange));
    general.Plain("Old Table:", GetOldMode());
    general.Plain("New Table:", GetNewMode());
    general.Plain("Old Slot:", GetOldSlot());
    general.Plain("New Slot:", GetNewSlot());
}
