/*
 * Builds the items of the schedule tree from the host's database and turns them into the texts
 * that are shown. A table's constructor creates its slots, and each slot's constructor creates the
 * frames that share it, so the subtree is complete once the table exists. Names, ids, lengths and
 * delays are copied on the way, and the text methods work from these copies, not from the
 * database. Texts are put together anew on each call. Slot types and command names both come from
 * one lookup table, searched by the slot's kind.
 */
#include "lin/master/ScheduleItems.h"

#include <algorithm>
#include <array>
#include <limits>
#include <variant>

#include <fmt/format.h>

#include "host/base/Check.h"
#include "host/base/GlobalParameters.h"
#include "host/base/texts/MasterTexts.h"

using TarnLib::KSlotKind;

namespace {

struct KSlotDescription {
    KSlotKind mKind;
    KSlotType mType;
    // Either a resource text, looked up when the command text is asked for, or a literal that is
    // shown as it stands.
    std::variant<KTextId, std::string_view> mCommand;
};

// Searched by kind, so the order of the rows is free. A new slot kind needs a row here, or its
// slots report kUnknown.
constexpr std::array kSlotDescriptions{
    KSlotDescription{KSlotKind::kAssignFrameIdRange, KSlotType::kAssignFrameIdRange, "AssignFrameIdRange"},
    KSlotDescription{KSlotKind::kAssignFrameId, KSlotType::kAssignFrameId, NMasterText::kAssignFrameId},
    KSlotDescription{KSlotKind::kAssignNad, KSlotType::kAssignNad, NMasterText::kAssignNad},
    KSlotDescription{KSlotKind::kConditionalChangeNad, KSlotType::kConditionalChangeNad, "ConditionalChangeNAD"},
    KSlotDescription{KSlotKind::kDataDump, KSlotType::kDataDump, "DataDump"},
    KSlotDescription{KSlotKind::kDiagnostic, KSlotType::kDiagnostic, NMasterText::kDiagnosticFrame},
    KSlotDescription{KSlotKind::kEventTriggered, KSlotType::kEventTriggered, NMasterText::kEventTriggeredFrame},
    KSlotDescription{KSlotKind::kFreeFormat, KSlotType::kFreeFormat, NMasterText::kFreeFormat},
    KSlotDescription{KSlotKind::kSaveConfiguration, KSlotType::kSaveConfiguration, "SaveConfiguration"},
    KSlotDescription{KSlotKind::kSporadic, KSlotType::kSporadic, NMasterText::kSporadicFrame},
    KSlotDescription{KSlotKind::kUnassignFrameId, KSlotType::kUnassignFrameId, NMasterText::kUnassignFrameId},
    KSlotDescription{KSlotKind::kUnconditional, KSlotType::kUnconditional, NMasterText::kUnconditionalFrame},
};

// Returns a copy and has an answer for unlisted kinds too, so callers need no test for a failed
// search.
KSlotDescription Describe(KSlotKind kind) {
    const auto* pFound = std::ranges::find(kSlotDescriptions, kind, &KSlotDescription::mKind);
    return pFound != kSlotDescriptions.end() ? *pFound : KSlotDescription{kind, KSlotType::kUnknown, ""};
}

// The setting is read on each call, so a change shows the next time a text is built. Id 10 gives
// "0x0A" or "10".
std::string FormatId(std::uint8_t id) {
    return gIsHex() ? fmt::format("0x{:02X}", id) : std::to_string(id);
}

std::string_view GetChecksumText(KLinChecksumModel model) {
    return model == KLinChecksumModel::kClassic    ? "Classic"
           : model == KLinChecksumModel::kEnhanced ? "Enhanced"
                                                   : "Unknown";
}

// Frames and slots share this layout and differ only in the label and number at the front.
std::string FormatFrameInfo(KTextId indexLabel, std::int32_t index, const KFrameFacts& frame) {
    return fmt::format("{}: {}    {}: {}    {}: {}", LoadResourceText(indexLabel), index,
                       LoadResourceText(NMasterText::kFrameLength), frame.mLength,
                       LoadResourceText(NMasterText::kChecksum), GetChecksumText(frame.mChecksumModel));
}

/// What sets an unconditional frame apart, in parentheses; empty for an ordinary one.
std::string FormatDetails(const KFrameFacts& frame) {
    std::vector<std::string_view> details;
    if (frame.mIsDynamic) {
        details.push_back(LoadResourceText(NMasterText::kDynamic));
    }
    // The ids above the slave response up to and including the maximum, which in LIN are 0x3E and
    // 0x3F.
    if (frame.mId > kLinSlaveResponseId && frame.mId <= kLinMaxFrameId) {
        details.push_back(LoadResourceText(NMasterText::kReserved));
    }
    // Starts with a space so that it can be appended directly to the command text. Two details
    // share one pair of parentheses, separated by a comma.
    return details.empty() ? std::string() : fmt::format(" ({})", fmt::join(details, ", "));
}

// Any index is allowed: with three items, 0 to 2 give an element, while -1 and 3 give null. The
// result points into the vector, so it holds only until the vector is reallocated or destroyed.
template <typename Item>
Item* ElementAt(std::vector<Item>& items, std::int32_t index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace

KFrameFacts::KFrameFacts(const TarnLib::ILINFrame& frame)
    : mName(frame.GetName()),
      mId(frame.GetId()),
      mLength(frame.GetLength()),
      mChecksumModel(LinChecksumModel(frame)),
      mIsDynamic(frame.IsDynamic()) {}

std::string KLinIMAssocFrame::GetItemText() const {
    return fmt::format("{} ({})", mFrame.mName, GetIdText());
}

std::string KLinIMAssocFrame::GetInfoText() const {
    return FormatFrameInfo(NMasterText::kFrameIndex, GetIndex(), mFrame);
}

std::string KLinIMAssocFrame::GetIdText() const {
    return FormatId(mFrame.mId);
}

// The delay is capped before it is narrowed, because converting a double beyond the range of float
// is undefined. A delay of 1e39 becomes the largest float.
KLINEntry::KLINEntry(const TarnLib::ILINScheduleSlot& slot, std::int32_t index)
    : KLINTreeInterface(index),
      mKind(slot.GetKind()),
      mFrame(slot.GetFrame()),
      mDelay(static_cast<float>(std::min<double>(slot.GetDelay(), std::numeric_limits<float>::max()))) {}

std::string KLINEntry::GetItemText() const {
    return fmt::format("{} ({})", mFrame.mName, GetIdText());
}

std::string KLINEntry::GetInfoText() const {
    return FormatFrameInfo(NMasterText::kSlotIndex, GetIndex(), mFrame);
}

// A sporadic slot stands for several frames and has no id of its own to show. GetItemText uses
// this too, so its name is followed by "(-)".
std::string KLINEntry::GetIdText() const {
    return mKind == KSlotKind::kSporadic ? "-" : FormatId(mFrame.mId);
}

KSlotType KLINEntry::GetSlotType() const {
    return Describe(mKind).mType;
}

std::string KLINEntry::GetCommandText() const {
    // Has to be a local copy, since pTextId points into it and Describe returns a temporary.
    const auto command = Describe(mKind).mCommand;
    const auto* pTextId = std::get_if<KTextId>(&command);
    const std::string text(pTextId != nullptr ? LoadResourceText(*pTextId) : std::get<std::string_view>(command));
    // Other slot kinds show the bare command, even if their frame is dynamic or has a reserved id.
    return mKind == KSlotKind::kUnconditional ? text + FormatDetails(mFrame) : text;
}

// Two decimals always, so 10 ms reads "10.00".
std::string KLINEntry::GetDelayText() const {
    return fmt::format("{:.2f}", mDelay);
}

// Only event-triggered and sporadic slots get associated frames. The frame's own kind has to match
// the slot's as well; if it does not, the check fails and the slot is left without any.
KLinIMEntry::KLinIMEntry(const TarnLib::ILINScheduleSlot& slot, std::int32_t index) : KLINEntry(slot, index) {
    const TarnLib::ILINFrame& frame = slot.GetFrame();
    if (slot.GetKind() == KSlotKind::kEventTriggered &&
        HOST_CHECK_AS(frame.GetKind() == TarnLib::KFrameKind::kEventTriggered, "etfSlot")) {
        AddAssocFrames(frame, KAssocFrameState::kAlways);
    } else if (slot.GetKind() == KSlotKind::kSporadic &&
               HOST_CHECK_AS(frame.GetKind() == TarnLib::KFrameKind::kSporadic, "sporadicSlot")) {
        AddAssocFrames(frame, KAssocFrameState::kOnRequest);
    }
}

void KLinIMEntry::AddAssocFrames(const TarnLib::ILINFrame& frame, KAssocFrameState state) {
    // Numbers the frames from 0 in database order, so that a frame's index is also its position
    // for GetAssocFrame.
    for (std::int32_t index = 0; const TarnLib::ILINFrame* pAssociated : frame.GetAssociatedFrames()) {
        mAssocFrames.emplace_back(*pAssociated, index++, state);
    }
}

KLinIMAssocFrame* KLinIMEntry::GetAssocFrame(std::int32_t index) {
    return ElementAt(mAssocFrames, index);
}

KLINTable::KLINTable(const TarnLib::ILINScheduleTable& table, std::int32_t index)
    : KLINTreeInterface(index), mName(table.GetName()) {
    // A slot's index equals its position in mSlots. GetSlot relies on that, and so does whoever
    // passes the index on to the block.
    for (std::int32_t position = 0; const TarnLib::ILINScheduleSlot* pSlot : table.GetSlots()) {
        mSlots.emplace_back(*pSlot, position++);
    }
}

std::string KLINTable::GetInfoText() const {
    double cycleTime = 0;
    // Every slot counts towards the cycle time, disabled ones included, while the active count
    // takes only those in kEnabled. Slots of 10, 5 and 2.5 ms with the last one disabled give
    // "17.5 ms" and "2/3".
    for (const KLinIMEntry& slot : mSlots) {
        cycleTime += slot.GetDelay();
    }
    return fmt::format("{}: {}    {}: {:g} ms    {}: {}/{}", LoadResourceText(NMasterText::kTableIndex), GetIndex(),
                       LoadResourceText(NMasterText::kCycleTime), cycleTime,
                       LoadResourceText(NMasterText::kActiveSlots),
                       std::ranges::count(mSlots, KSlotState::kEnabled, &KLinIMEntry::GetState), mSlots.size());
}

KLinIMEntry* KLINTable::GetSlot(std::int32_t index) {
    return ElementAt(mSlots, index);
}
