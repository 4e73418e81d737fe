#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/base/ResourceTexts.h"
#include "host/windows/Controls.h"
#include "host/windows/EditValidator.h"

// Whole numbers in edits. They follow the host's number base, which is read anew each time.

enum class KFieldBase : std::uint8_t { kAsHost, kDecimalOnly };

struct KFieldRange {
    std::uint32_t mMin;
    std::uint32_t mMax;
    KFieldBase mBase = KFieldBase::kAsHost;

    bool Contains(std::uint32_t value) const { return value >= mMin && value <= mMax; }
};

inline constexpr KFieldRange kByteRange{0, 0xFF};

/// Lets digits through, and in hexadecimal mode also the letters and "0x".
KCEditValidator MakeNumberValidator();

void SetEditValue(IEdit& field, std::uint32_t value, KFieldBase base = KFieldBase::kAsHost);

/// The number that the text begins with, 0 if there is none. An empty field gives 0xFFFF, which no range holds.
std::uint32_t GetEditValue(const IEdit& field, KFieldBase base = KFieldBase::kAsHost);

/// Otherwise shows the range and moves the focus to the field. A disabled field always passes.
bool CheckEditValueRange(IEdit& field, const KFieldRange& range);

/// Nothing if CheckEditValueRange fails.
std::optional<std::uint32_t> GetCheckedEditValue(IEdit& field, const KFieldRange& range);

/// A field that is not overridden shows the database's value and is read-only.
void SetOverrideState(IEdit& field, bool isOverridden, std::uint32_t databaseValue);

/// Asks for a value of the range, with the bounds in the base in which the field is read.
std::string GetRangeText(const KFieldRange& range);
void ShowRangeMessage(const KFieldRange& range);

/// An error box with the module's caption.
void ShowTesterError(std::string_view text);
