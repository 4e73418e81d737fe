#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/base/GlobalParameters.h"

inline constexpr std::size_t kMaxLogLineLength = 1024;

/// A line of a text log, ended by a NUL.
using KLogLine = std::array<char, kMaxLogLineLength + 1>;

/// Whether a frame is given by its name in the database, where it has one, or by its identifier.
enum class KPrintMode { kSymbolic = 0, kNumeric = 1 };

struct KLogFormat {
    KPrintMode mPrintMode = KPrintMode::kNumeric;
    KNumberBase mNumberBase = KNumberBase::kHexadecimal;
};

/// Fills the line with blanks.
inline void PrepareBuff(KLogLine& line) {
    line.fill(' ');
    line.back() = '\0';
}

/// Neither of the two functions below writes more characters.
inline constexpr std::size_t kMaxTimeTextLength = 22;

/// Writes a time in ns as seconds with nine decimals, and no NUL. Returns the length.
std::size_t printTimeFast(char* pText, std::int64_t time);

/// The same as the first field of a line: right-aligned in 14 columns and followed by a blank.
std::size_t printTimeNew(char* pText, std::int64_t time);
