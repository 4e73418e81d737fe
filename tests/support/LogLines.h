#pragma once

#include <string>

#include "host/measurement/GeneralEvent.h"

inline constexpr KLogFormat kHexNumbers{KPrintMode::kNumeric, KNumberBase::kHexadecimal};
inline constexpr KLogFormat kDecimalNumbers{KPrintMode::kNumeric, KNumberBase::kDecimal};
inline constexpr KLogFormat kNames{KPrintMode::kSymbolic, KNumberBase::kHexadecimal};

/// The event's line of a text log, without trailing blanks.
inline std::string LogLineOf(const KGeneralEvent& event, KLogFormat format = kHexNumbers) {
    KLogLine buffer;
    buffer.fill('?');
    event.CoerceToString(buffer, format, event.GetMsgTimeNS());
    std::string line(buffer.data());
    return line.erase(line.find_last_not_of(' ') + 1);
}
