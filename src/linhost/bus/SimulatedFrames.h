#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "host/database/Bus.h"
#include "host/measurement/DeferredCalls.h"
#include "lin/record/FrameRecords.h"

/// The record of an answered or an unanswered header, with its times counted from the start of the break.
using KSimulatedFrame = std::variant<KILinMessage, KILinSendError>;

/// Moves all times of a frame, so that it starts at `startNs`.
void PlaceFrame(KILinDatabyteTimestampEvent& frame, std::int64_t startNs);

/// What one slot of a schedule table puts on the wire.
struct KSimulatedSlot {
    std::int64_t mDelayNs = 0;
    bool mIsSporadic = false;

    /// None for a slot that stays silent, several for a sporadic one, in the order of their priority.
    std::vector<KSimulatedFrame> mFrames;
};

/// Builds the records of one channel with nominal timing: the shortest break, and no pause between the bytes.
class KSimulatedFrames {
public:
    static constexpr KLinBreakLengths kBreakLengths{13, 1};

    KSimulatedFrames(KChannel channel, std::uint32_t baudrate);

    KSimulatedSlot MakeSlot(const TarnLib::ILINScheduleSlot& slot) const;
    KILinMessage MakeGoToSleepFrame() const;
    KILinWakeupEvent MakeWakeupSignal(std::int64_t startNs) const;

private:
    std::int64_t BitsToNs(double bits) const;
    void FillHeader(KILinDatabyteTimestampEvent& record, std::uint8_t id, unsigned length,
                    KLinChecksumModel model) const;
    KILinMessage MakeMessage(std::uint8_t id, std::span<const std::uint8_t> data, KLinChecksumModel model) const;
    KILinMessage MakeMasterRequest(const KLinData& data) const;
    KSimulatedFrame MakeFrame(const TarnLib::ILINFrame& frame) const;

    KChannel mChannel;
    std::uint32_t mBaudrate;
};
