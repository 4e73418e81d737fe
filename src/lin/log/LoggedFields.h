#pragma once

#include "lin/record/FrameRecords.h"

// How much of a response that broke off stands in its log line. Writer and importer have to agree on it.

inline std::size_t CountLoggedBytes(const KILinReceiveError& record) {
    return record.mHasDatabytes != 0 ? record.GetValidBytes().size() : 0;
}

inline bool HasLoggedEndOfHeader(const KILinReceiveError& record) {
    return record.mShortError == 0 || !record.GetReason().IsHeaderError();
}

inline std::size_t CountLoggedByteEnds(const KILinReceiveError& record) {
    return std::min(CountLoggedBytes(record),
                    ValidByteCount(record.mDlc == kLinUnknownDlc ? kLinMaxDataBytes : record.mDlc));
}

/// The end of a checksum byte is left out.
inline std::size_t CountLoggedByteEnds(const KILinShortOrSlowResponse& record) {
    const auto count = static_cast<int>(record.GetValidBytes().size());
    return ValidByteCount(count > record.mDlc ? count - 1 : count);
}
