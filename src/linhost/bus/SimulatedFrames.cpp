/*
 * Turns schedule slots, the go-to-sleep command and the wake-up signal into log records for one
 * channel, computing every time from bit counts at the channel's baud rate. A slot is resolved to
 * its frames, each of which gets its header fields first and then, if it has an answer, its data,
 * checksum and byte times. Those times count from the start of the break, so a record can be built
 * once and copied for each transmission. PlaceFrame then shifts the copy to its place on the time
 * line.
 */
#include "linhost/bus/SimulatedFrames.h"

#include <algorithm>
#include <cmath>

#include "host/base/Saturate.h"
#include "lin/channel/LinDbAbstraction.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;

// A start bit, eight data bits and a stop bit.
constexpr std::uint8_t kBitsPerByte = 10;

/// Break and delimiter, then the sync byte and the identifier.
constexpr auto kHeaderBits = static_cast<std::uint8_t>(KSimulatedFrames::kBreakLengths.mBreak +
                                                       KSimulatedFrames::kBreakLengths.mDelimiter + 2 * kBitsPerByte);

/// With its start bit this character is eight dominant bits, which wakes the nodes of every protocol version.
constexpr std::uint8_t kWakeupCharacter = 0x80;
// Bytes go out lowest bit first, so the start bit and the seven zero bits of 0x80 make the eight;
// the set top bit ends the signal.
constexpr int kWakeupBits = 8;

}  // namespace

// Call it once for each copy: the start is overwritten, but the other times are added to, so a
// second call would shift them twice.
void PlaceFrame(KILinDatabyteTimestampEvent& frame, std::int64_t startNs) {
    frame.mStartOfFrame = startNs;
    frame.mTimeStamp = SaturatingAdd(frame.mTimeStamp, startNs);
    for (std::int64_t& endOfByte : frame.mByteTimestamps) {
        // Zero marks a byte that was not sent. Shifting it would make it look like a byte that
        // ended at the start of the frame.
        if (endOfByte != 0) {
            endOfByte = SaturatingAdd(endOfByte, startNs);
        }
    }
}

// A rate of 0 becomes 1, because BitsToNs divides by it.
KSimulatedFrames::KSimulatedFrames(KChannel channel, std::uint32_t baudrate)
    : mChannel(channel), mBaudrate(std::max<std::uint32_t>(baudrate, 1)) {}

KSimulatedSlot KSimulatedFrames::MakeSlot(const TarnLib::ILINScheduleSlot& slot) const {
    // A delay of 10 ms becomes 10,000,000 ns. Rounding keeps a delay whose binary fraction lies
    // just below a whole nanosecond from losing one.
    KSimulatedSlot result{SaturatingCast<std::int64_t>(std::round(slot.GetDelay() * kNanosecondsPerMillisecond)),
                          slot.GetKind() == TarnLib::KSlotKind::kSporadic,
                          {}};
    const auto add = [&](const TarnLib::ILINFrame* pFrame) {
        // A master leaves its request slot empty while it has nothing to ask.
        if (pFrame->GetId() <= kLinMaxFrameId && pFrame->GetId() != kLinMasterRequestId) {
            result.mFrames.push_back(MakeFrame(*pFrame));
        }
    };
    // A slot that carries its own request data is complete with that, so its frame isn't looked
    // at.
    if (const auto& request = slot.GetRequest()) {
        result.mFrames.emplace_back(MakeMasterRequest(*request));
    } else if (result.mIsSporadic) {
        // The order is kept, since the scheduler takes the first requested frame as the most
        // urgent.
        std::ranges::for_each(slot.GetFrame().GetAssociatedFrames(), add);
    } else {
        add(&slot.GetFrame());
    }
    return result;
}

KILinMessage KSimulatedFrames::MakeGoToSleepFrame() const {
    return MakeMasterRequest({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

KILinWakeupEvent KSimulatedFrames::MakeWakeupSignal(std::int64_t startNs) const {
    KILinWakeupEvent signal;
    signal.mChannelBaudrate = mBaudrate;
    signal.mStartOfFrame = startNs;
    signal.mTimeStamp = SaturatingAdd(startNs, BitsToNs(kWakeupBits));
    // At 19200 baud the eight bits take 416,667 ns, and the division cuts this to 416
    // microseconds.
    signal.mWidth = static_cast<std::uint32_t>(BitsToNs(kWakeupBits) / kNanosecondsPerMicrosecond);
    signal.mSignal = kWakeupCharacter;
    return signal;
}

std::int64_t KSimulatedFrames::BitsToNs(double bits) const {
    // Rounded up, since the log counts only the whole bits in a time.
    return static_cast<std::int64_t>(std::ceil(bits * kNanosecondsPerSecond / mBaudrate));
}

void KSimulatedFrames::FillHeader(KILinDatabyteTimestampEvent& record, std::uint8_t id, unsigned length,
                                  KLinChecksumModel model) const {
    record.mChannelBaudrate = mBaudrate;
    record.mMeasuredHeaderBaudrate = mBaudrate;
    record.mSynchBreakLength = BitsToNs(kBreakLengths.mBreak);
    record.mSynchDelimiterLength = BitsToNs(kBreakLengths.mDelimiter);
    record.mId = id;
    record.mDlc = static_cast<std::int8_t>(length);
    record.mChecksumModel = model;
    // The header ends after 13 + 1 + 20 = 34 bits, at 1,770,834 ns for 19200 baud. The first entry
    // holds that end; the data bytes follow from index 1.
    record.mTimeStamp = record.mByteTimestamps.front() = BitsToNs(kHeaderBits);
}

KILinMessage KSimulatedFrames::MakeMessage(std::uint8_t id, std::span<const std::uint8_t> data,
                                           KLinChecksumModel model) const {
    KILinMessage message;
    FillHeader(message, id, data.size(), model);
    std::ranges::copy(data, message.mData.begin());
    message.mChecksum = static_cast<std::uint16_t>(KILinMessage::CalcChecksum(mChannel, id, data, model));
    message.mResponseBaudrate = mBaudrate;
    message.mHeaderTime = message.mFullTime = kHeaderBits;
    // One round more than there are data bytes, for the checksum: two data bytes give 34 + 3 * 10
    // = 64 bits.
    for (std::size_t byte = 1; byte <= data.size() + 1; ++byte) {
        message.mFullTime += kBitsPerByte;
        // Taken from the whole bit count each time, so that the rounding up doesn't add up from
        // byte to byte.
        message.mTimeStamp = BitsToNs(message.mFullTime);
        if (byte < message.mByteTimestamps.size()) {
            message.mByteTimestamps[byte] = message.mTimeStamp;
        }
    }
    return message;
}

KILinMessage KSimulatedFrames::MakeMasterRequest(const KLinData& data) const {
    KILinMessage request = MakeMessage(kLinMasterRequestId, data, KLinChecksumModel::kClassic);
    request.mDir = KLinDirection::kTx;
    return request;
}

KSimulatedFrame KSimulatedFrames::MakeFrame(const TarnLib::ILINFrame& frame) const {
    const bool isEventTriggered = frame.GetKind() == TarnLib::KFrameKind::kEventTriggered;
    // Which slave answers these headers, if one does, can't be told from the schedule, so they are
    // logged as unanswered.
    if (isEventTriggered || frame.GetId() == kLinSlaveResponseId) {
        KILinSendError header;
        FillHeader(header, frame.GetId(), frame.GetLength(), LinChecksumModel(frame));
        header.mHeaderTime = header.mFullTime = kHeaderBits;
        header.mETF = isEventTriggered;
        return header;
    }
    const KLinData data = frame.GetInitialData();
    KILinMessage message =
        MakeMessage(frame.GetId(), std::span(data).first(frame.GetLength()), LinChecksumModel(frame));
    // Only a frame that the master publishes counts as sent; the others keep the direction a new
    // record has.
    if (frame.GetPublishers().Contains(frame.GetBus().GetMasterNode())) {
        message.mDir = KLinDirection::kTx;
    }
    if (frame.IsDynamic()) {
        if (const auto* pSubIdentifier = KLinDbAbstraction::GetInstance().GetStdDynamicFrameSubIdentifier(&frame)) {
            message.mSubIdentifier = *pSubIdentifier;
        }
    }
    return message;
}
