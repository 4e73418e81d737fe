/*
 * Writes whole numbers into edits, reads them back and checks them against a range. Text is
 * formatted and parsed through the same test of the number base, so a field has to be read with
 * the KFieldBase it was written with: "20" means 20 in decimal but 32 in hexadecimal.
 * CheckEditValueRange builds on GetEditValue and reports a failure itself, so its callers only
 * need to stop.
 */
#include "lin/tester/dialogs/NumberFields.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <boost/algorithm/string/replace.hpp>

#include "host/base/GlobalParameters.h"
#include "host/base/MessageBox.h"
#include "host/base/texts/DialogTexts.h"
#include "host/base/texts/GeneralTexts.h"

namespace {

// A typed 65535 gives this value too, so a range that reached it would let an empty field pass.
constexpr std::uint32_t kEmptyFieldValue = 0xFFFF;

bool IsHexadecimal(KFieldBase base) {
    return base == KFieldBase::kAsHost && gIsHex();
}

std::string FormatValue(std::uint32_t value, KFieldBase base) {
    return IsHexadecimal(base) ? fmt::format("0x{:X}", value) : std::to_string(value);
}

}  // namespace

KCEditValidator MakeNumberValidator() {
    KCEditValidator validator;
    validator.AddCharRange('0', '9');
    if (gIsHex()) {
        validator.AddCharRange('a', 'f');
        validator.AddCharRange('A', 'F');
        validator.AddPrefix("0x");
    }
    return validator;
}

void SetEditValue(IEdit& field, std::uint32_t value, KFieldBase base) {
    field.SetText(FormatValue(value, base));
}

std::uint32_t GetEditValue(const IEdit& field, KFieldBase base) {
    const std::string text = field.GetText();
    if (text.empty()) {
        return kEmptyFieldValue;
    }
    // A number beyond 32 bits must not wrap round into a range.
    constexpr unsigned long long kLargest = std::numeric_limits<std::uint32_t>::max();
    // 4294967296 gives 4294967295 here, where the cast alone would make it 0. strtoull negates
    // "-1" to its largest value, which is capped likewise.
    return static_cast<std::uint32_t>(
        std::min(std::strtoull(text.c_str(), nullptr, IsHexadecimal(base) ? 16 : 10), kLargest));
}

bool CheckEditValueRange(IEdit& field, const KFieldRange& range) {
    if (!field.IsEnabled() || range.Contains(GetEditValue(field, range.mBase))) {
        return true;
    }
    ShowRangeMessage(range);
    field.SetFocus();
    return false;
}

std::optional<std::uint32_t> GetCheckedEditValue(IEdit& field, const KFieldRange& range) {
    return CheckEditValueRange(field, range) ? std::optional(GetEditValue(field, range.mBase)) : std::nullopt;
}

void SetOverrideState(IEdit& field, bool isOverridden, std::uint32_t databaseValue) {
    // An overridden field keeps its text, so the caller has to fill in the overriding value.
    if (!isOverridden) {
        SetEditValue(field, databaseValue);
    }
    field.SetReadOnly(!isOverridden);
}

std::string GetRangeText(const KFieldRange& range) {
    std::string text = KResStr(NDialogText::kOutOfRange);
    boost::replace_all(text, "$MaxVal$", FormatValue(range.mMax, range.mBase));
    boost::replace_all(text, "$MinVal$", FormatValue(range.mMin, range.mBase));
    return text;
}

void ShowRangeMessage(const KFieldRange& range) {
    ShowTesterError(GetRangeText(range));
}

void ShowTesterError(std::string_view text) {
    PopupAppMsgBox(text, LoadResourceText(NGeneralText::kMessageCaption), KMessageBoxStyle::kError);
}
