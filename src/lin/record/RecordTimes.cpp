#include "lin/record/RecordTimes.h"

#include "host/base/Check.h"
#include "lin/base/Initialization.h"

namespace {

constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;

std::uint32_t ScriptTicks(std::int64_t time) {
    TQAssertInitializedLinDll();
    return static_cast<std::uint32_t>(NanosecondsToTicks(time));
}

}  // namespace

std::uint32_t LINGetStartOfFrame(const KILinBusEvent& record) {
    return ScriptTicks(record.mStartOfFrame);
}

std::uint32_t LINGetSyncBreakLength(const KILinSynchFieldEvent& record) {
    return ScriptTicks(record.mSynchBreakLength);
}

std::uint32_t LINGetSyncDelLength(const KILinSynchFieldEvent& record) {
    return ScriptTicks(record.mSynchDelimiterLength);
}

std::uint32_t LINGetEndOfHeader(const KILinDatabyteTimestampEvent& record) {
    return ScriptTicks(record.mByteTimestamps.front());
}

std::uint32_t LINGetByteEndTime(const KILinDatabyteTimestampEvent& record, std::int32_t index) {
    const auto byte = static_cast<std::size_t>(index);
    const bool exists = index >= 1 && index <= record.mDlc &&
                        HOST_CHECK_AS(byte < record.mByteTimestamps.size(), "index < 9") &&
                        byte <= ValidByteCount(record.mDlc);
    return ScriptTicks(exists ? record.mByteTimestamps[byte] : 0);
}

double LINGetEventBaudrate(const KILinMessageDescriptor& record) {
    TQAssertInitializedLinDll();
    return record.GetBestHeaderBaudrate();
}

std::uint32_t LINGetWakeupLength(const KILinWakeupEvent& record) {
    return ScriptTicks(LINGetWakeupLengthNS(record));
}

std::int64_t LINGetWakeupLengthNS(const KILinWakeupEvent& record) {
    TQAssertInitializedLinDll();
    return record.mWidth * kNanosecondsPerMicrosecond;
}
