/*
 * Checks the bits of a LIN frame that no signal covers. It starts from the data, in which a
 * recessive bit is 1, and sets each bit that has a meaning in the database. A bit that is still 0
 * at the end is then unused and dominant.
 */
#include "lin/event/UnusedBits.h"

#include <bit>
#include <bitset>

#include "lin/base/Channel.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"

namespace {

using TarnLib::ILINFrame;

constexpr unsigned kBitsPerByte = 8;
using KFrameBits = std::bitset<kLinMaxDataBytes * kBitsPerByte>;

/// Bits beyond the eighth byte are dropped.
KFrameBits BitRange(unsigned first, unsigned count) {
    // For first 8 and count 4, the inner shift clears the lowest four bits, the inversion leaves
    // just these set, and the outer shift moves them to bits 8 to 11. A count of 0 gives no bits.
    return ~(KFrameBits().set() << count) << first;
}

bool AnswersEventTriggeredFrame(const TarnLib::ILINBus* pBus, std::uint8_t id) {
    // A channel without a bus counts as having no event-triggered frames.
    return pBus != nullptr && std::ranges::any_of(pBus->GetEventTriggeredFrames(), [id](const ILINFrame* pFrame) {
               const auto& associated = pFrame->GetAssociatedFrames();
               return std::ranges::find(associated, id, &ILINFrame::GetId) != associated.end();
           });
}

}  // namespace

bool LINCheckUnusedBits(const taslLinMessage& message) {
    TQAssertInitializedLinDll();
    const ILINFrame* pFrame = FindLinFrameById(message.mId, LinAppChannel(message.mChannel));
    if (pFrame == nullptr) {
        return true;
    }
    KFrameBits usedOrRecessive(std::bit_cast<std::uint64_t>(message.mData));
    if (AnswersEventTriggeredFrame(GetLinBusForChannel(message.mChannel), message.mId)) {
        // The first byte repeats the protected identifier.
        usedOrRecessive |= BitRange(0, kBitsPerByte);
    }
    for (const TarnLib::IMappedSignal* pSignal : pFrame->GetMappedSignals()) {
        usedOrRecessive |= BitRange(pSignal->GetBitOffset(), pSignal->GetBitLength());
    }
    return usedOrRecessive.all();
}
