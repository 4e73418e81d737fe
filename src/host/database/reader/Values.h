#pragma once

#include "host/database/BusBuilder.h"
#include "host/database/reader/Cursor.h"

// What an LDF and a node capability file spell alike.

namespace TarnLib::NReader {

double ReadMilliseconds(KCursor& cursor);

/// In kbit/s.
double ReadSpeed(KCursor& cursor);

unsigned ReadFrameLength(KCursor& cursor);
unsigned ReadSignalLength(KCursor& cursor);
unsigned ReadSignalOffset(KCursor& cursor);

struct KInitialValue {
    std::uint64_t mRaw = 0;
    bool mIsByteArray = false;
};

/// A number, or bytes in braces. What does not fit into the signal is cut off with a warning.
KInitialValue ReadInitialValue(KCursor& cursor, unsigned bitLength);

/// Fails if the signal would stick out of the frame.
void MapSignal(const KCursor& cursor, KBusBuilder& builder, ILINFrame& frame, const ILINSignal& signal,
               unsigned bitOffset);

/// The braces behind an encoding's name.
KSignalEncoding ReadEncoding(KCursor& cursor);

// Rule bodies for "keyword = value".

template <std::unsigned_integral T>
KRead AssignInteger(std::optional<T>& target, std::string_view what) {
    return [&target, what](KCursor& cursor) { target = cursor.Expect("=").Integer<T>(what); };
}

KRead AssignMilliseconds(std::optional<double>& target);
KRead AssignPercent(std::optional<double>& target);

}  // namespace TarnLib::NReader
