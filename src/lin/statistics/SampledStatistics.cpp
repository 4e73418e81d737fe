/*
 * Turns bus events into samples of times, baud rates and deviations. The sampler base classes
 * decide which events are looked at, and call the Measure of the derived class, whose result goes
 * to AddSample. A measurement that can't be made travels the same way, as the negative kNoSample.
 * The wake-up and cycle time statistics also remember earlier times, which they clear when a
 * measurement starts, so that no interval reaches back into the previous one.
 */
#include "lin/statistics/SampledStatistics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/base/Saturate.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/statistics/EventTests.h"

namespace NLIN::NStatisticsMonitor {
namespace {

// Negative, because 0 is a real result, for instance for a header of exactly the nominal length.
constexpr double kNoSample = -1;
constexpr int kNominalHeaderBits = 34;

/// A header that comes later than this is no answer to the wake-up.
constexpr std::int64_t kLongestWakeupInitialization = 4'000'000'000;

double InUnitsOf(double unit, std::int64_t duration) {
    // A duration of 0 means unknown and gives no sample. 2,500,000 ns in units of
    // kNsPerMillisecond give 2.5.
    return duration > 0 ? static_cast<double>(duration) / unit : kNoSample;
}

/// By how many percent `duration` is longer than `bits` bit times of the event's channel.
double ExcessOver(int bits, std::int64_t duration, const KLinBusEvent& event) {
    // With a bit time of 50,000 ns, 34 bits nominally take 1,700,000 ns, so a duration of
    // 1,870,000 ns gives 10. A shorter one gives a negative percentage, which counts as no sample.
    // A bit time of 0 leaves the nominal length at 0 and is caught before the division.
    const double nominal = duration > 0 ? static_cast<double>(event.GetBitTimeNs()) * bits : 0;
    return nominal > 0 ? static_cast<double>(duration) / nominal * kPercent - kPercent : kNoSample;
}

std::int64_t HeaderDuration(const KLinDatabyteTimestampEvent& event) {
    // Without a time stamp for the identifier byte the header has no known end. The 0 becomes
    // kNoSample in both callers.
    return event.GetPIDByteTimestamp() > 0 ? TimeBetween(event.GetStartOfFrameNS(), event.GetEndOfHeader()) : 0;
}

bool HasResponseData(const KLinDatabyteTimestampEvent& event) {
    return ValidByteCount(event.GetDlc()) > 0;
}

}  // namespace

void KHeaderSampler::OnFrame(const KLinMessage& frame) {
    AddSample(Measure(frame));
}

void KHeaderSampler::OnReceiveError(const KLinReceiveError& error) {
    AddSample(Measure(error));
}

void KHeaderSampler::OnSendError(const KLinSendError& error) {
    AddSample(Measure(error));
}

void KHeaderSampler::OnCRCError(const KLinCRCError& error) {
    AddSample(Measure(error));
}

void KValidHeaderSampler::OnReceiveError(const KLinReceiveError& error) {
    // An error dropped here never reaches Measure, so it can't use up a wake-up that
    // KLINStatisticsWakeupInitialization still has pending.
    if (error.IsValidSyncBreakAndField()) {
        KHeaderSampler::OnReceiveError(error);
    }
}

void KResponseSampler::OnFrame(const KLinMessage& frame) {
    AddSample(Measure(frame, TimeBetween(frame.GetPIDByteTimestamp(), frame.GetEOF())));
}

void KResponseSampler::OnCRCError(const KLinCRCError& error) {
    AddSample(Measure(error, TimeBetween(error.GetPIDByteTimestamp(), error.GetEOF())));
}

double KLINStatisticsBaudrateMaster::Measure(const KLinDatabyteTimestampEvent& event) {
    const double measured = event.GetMeasuredHeaderBaudrate();
    return measured > 0 ? measured : kNoSample;
}

double KLINStatisticsBaudrateDevMaster::Measure(const KLinDatabyteTimestampEvent& event) {
    const double measured = event.GetMeasuredHeaderBaudrate();
    const auto& nominalRates = gLinBaudrateList();
    // A channel beyond the list gets a nominal rate of 0 and therefore no sample.
    const double nominal = event.GetChannel() < nominalRates.size() ? nominalRates[event.GetChannel()] : 0;
    // The deviation has no sign: 19,392 measured against 19,200 gives 1, and so does 19,008.
    return measured > 0 && nominal > 0 ? std::abs(measured / nominal * kPercent - kPercent) : kNoSample;
}

double KLINStatisticsHeaderTolerance::Measure(const KLinDatabyteTimestampEvent& event) {
    return ExcessOver(kNominalHeaderBits, HeaderDuration(event), event);
}

double KLINStatisticsHeaderDuration::Measure(const KLinDatabyteTimestampEvent& event) {
    return InUnitsOf(kNsPerMillisecond, HeaderDuration(event));
}

double KLINStatisticsResponseTolerance::Measure(const KLinDatabyteTimestampEvent& event, std::int64_t duration) {
    const int bytes = static_cast<int>(ValidByteCount(event.GetDlc())) + 1;  // With the checksum.
    const double excess = HasResponseData(event) ? ExcessOver(bytes * kBitsPerByte, duration, event) : 0;
    // Unlike a header, a response of exactly the nominal length gives no sample.
    return excess > 0 ? excess : kNoSample;
}

double KLINStatisticsResponseDuration::Measure(const KLinDatabyteTimestampEvent& /*event*/, std::int64_t duration) {
    return InUnitsOf(kNsPerMillisecond, duration);
}

void KLINStatisticsResponseSpace::OnReceiveError(const KLinReceiveError& error) {
    // The duration is unknown after a receive error, and Measure doesn't use it.
    AddSample(Measure(error, 0));
}

double KLINStatisticsResponseSpace::Measure(const KLinDatabyteTimestampEvent& event, std::int64_t /*duration*/) {
    // Entry 1 is taken as the end of the first data byte.
    const std::int64_t toFirstByteEnd = TimeBetween(event.GetPIDByteTimestamp(), event.GetByteTimestamps()[1]);
    if (!HasResponseData(event) || toFirstByteEnd == 0) {
        return kNoSample;
    }
    // The interval includes the first byte itself, so its nominal length is taken off. Where that
    // leaves less than nothing, the result is 0 and still a sample, since a negative one would be
    // dropped.
    const double space = static_cast<double>(toFirstByteEnd) - static_cast<double>(event.GetBitTimeNs()) * kBitsPerByte;
    return std::max(space / kNsPerMicrosecond, 0.0);
}

void KLINStatisticsWakeupDuration::OnWakeup(const KLinWakeupEvent& wakeup) {
    if (HasValidLength(wakeup)) {
        AddSample(InUnitsOf(kNsPerMicrosecond, TimeBetween(wakeup.GetStartOfFrameNS(), wakeup.GetMsgTimeNS())));
    }
}

void KLINStatisticsWakeupInitialization::OnMeasurementStart() {
    KValidHeaderSampler::OnMeasurementStart();
    mWakeupTime = 0;
}

void KLINStatisticsWakeupInitialization::ResetValues(bool /*keepCount*/) {
    KValidHeaderSampler::ResetValues(false);
    mWakeupTime = 0;
}

void KLINStatisticsWakeupInitialization::OnWakeup(const KLinWakeupEvent& wakeup) {
    // A second wake-up before any header replaces the first, so the delay runs from the latest
    // one.
    mWakeupTime = wakeup.GetMsgTimeNS();
}

double KLINStatisticsWakeupInitialization::Measure(const KLinDatabyteTimestampEvent& event) {
    // Taking the time out makes sure that only the first header is measured against this wake-up.
    // A header that comes too late uses it up as well.
    const std::int64_t delay = TimeBetween(std::exchange(mWakeupTime, 0), event.GetStartOfFrameNS());
    return delay <= kLongestWakeupInitialization ? InUnitsOf(kNsPerMillisecond, delay) : kNoSample;
}

void KLINStatisticsFrameCycleTime::OnMeasurementStart() {
    ILINNetworkStatistic::OnMeasurementStart();
    ForgetStarts();
}

void KLINStatisticsFrameCycleTime::OnMeasurementStop() {
    ILINNetworkStatistic::OnMeasurementStop();
    // Empties the table by row, which makes HasFrameRows false until the next start.
    mLastStartsByRow.clear();
    mLastStartsById = {};
}

void KLINStatisticsFrameCycleTime::ResetValues(bool /*keepCount*/) {
    ILINNetworkStatistic::ResetValues(false);
    // Outside a measurement the table by row has to stay empty.
    if (IsRunning()) {
        ForgetStarts();
    }
}

void KLINStatisticsFrameCycleTime::ForgetStarts() {
    mLastStartsByRow.clear();
    // Gives every frame row of every node row its own start time. OnFrame indexes this table with
    // the same row numbers, so the rows must be set up before the measurement starts.
    for (const KLINNodeStatistic& row : GetRows()) {
        mLastStartsByRow.emplace_back(row.GetFrameRowCount(), 0);
    }
    mLastStartsById = {};
}

void KLINStatisticsFrameCycleTime::OnFrame(const KLinMessage& frame) {
    const std::uint8_t id = frame.GetId();
    const std::int64_t start = EstimateStartOfFrame(frame, frame.GetMsgTimeNS());
    // Diagnostic frames are left out, as are frames whose start can't be estimated.
    if (id == kLinMasterRequestId || id == kLinSlaveResponseId || start <= 0) {
        return;
    }
    const auto cycleSince = [start](std::int64_t& lastStart) {
        // Stores the new start and measures from the one it replaces. Starts at 5,000,000 and
        // 25,000,000 ns give 20 ms.
        return InUnitsOf(kNsPerMillisecond, TimeBetween(std::exchange(lastStart, start), start));
    };

    KLINNodeStatistic* pRow = FindRow(GetCurrentRow());
    // A frame without a node row is tracked by its identifier and goes into the overall values
    // alone.
    if (pRow == nullptr) {
        AddSample(id < mLastStartsById.size() ? cycleSince(mLastStartsById[id]) : kNoSample);
        return;
    }
    const std::uint32_t frameRow = pRow->FindFrameRow(id);
    // This has to come before the lookup below, where at() would throw on an empty table.
    if (!HasFrameRows() || frameRow == KLINNodeStatistic::kNoFrameRow) {
        return;
    }
    // TakeSample doesn't filter, so a kNoSample passed to it would spoil the average of the frame
    // row.
    if (const double cycle = cycleSince(mLastStartsByRow.at(GetCurrentRow()).at(frameRow)); cycle > 0) {
        TakeSample(pRow->GetFrameRows()[frameRow], cycle);
        AddSample(cycle);
    }
}

}  // namespace NLIN::NStatisticsMonitor
