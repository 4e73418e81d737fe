#include "lin/tester/dialogs/NumberExchange.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/algorithm/string/replace.hpp>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <fmt/printf.h>

#include "host/base/MessageBox.h"
#include "host/base/Text.h"
#include "host/base/texts/DialogTexts.h"

namespace {

/// A value that is shown as zero has no sign: "-0.00" would tell of a negative value that isn't there.
std::string FormatNumber(const char* pFormat, auto value) {
    std::string text = fmt::sprintf(pFormat, value);
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

template <typename Number>
std::optional<Number> Convert(std::string_view field) {
    const std::string text = boost::replace_first_copy(std::string(Trim(field)), ",", ".");
    Number number{};
    if (!boost::conversion::try_lexical_convert(text, number)) {
        return std::nullopt;
    }
    if constexpr (std::is_unsigned_v<Number>) {
        // The conversion would take a minus sign and wrap the value round to a large one.
        return text.starts_with('-') ? std::nullopt : std::optional(number);
    } else {
        return std::isnan(number) ? std::nullopt : std::optional(number);
    }
}

template <typename Number>
std::optional<Number> ExchangeNumber(KDataExchange& exchange, KControlId id, const char* pFormat, Number value) {
    if (exchange.HasFailed()) {
        return std::nullopt;
    }
    std::string text = FormatNumber(pFormat, value);
    exchange.ExchangeText(id, text);
    const std::optional<Number> number = Convert<Number>(text);
    // A damaged stored value is shown as it is, so that the other fields are filled and the user can correct it.
    if (!number && exchange.IsSaving()) {
        RefuseNumber(exchange, id);
    }
    return number;
}

/// The product with 100 may fall just short of the whole number that the digits say: 16.4 gives 1639.99... From 2^52
/// on a double has no fraction left, and the product could overflow.
double TruncateToHundredths(double value) {
    constexpr double kWholeOnly = 0x1p52;
    if (!(std::abs(value) < kWholeOnly)) {
        return value;
    }
    const double nearest = std::round(std::abs(value) * 100);
    const double hundredths = nearest / 100 > std::abs(value) ? nearest - 1 : nearest;
    return hundredths == 0 ? 0 : std::copysign(hundredths / 100, value);
}

}  // namespace

void ExchangeUnsignedText(KDataExchange& exchange, KControlId id, const char* pFormat, std::uint32_t& value) {
    if (const auto number = ExchangeNumber(exchange, id, pFormat, value)) {
        value = *number;
    }
}

void ExchangeDoubleText(KDataExchange& exchange, KControlId id, const char* pFormat, double& value) {
    if (const auto number = ExchangeNumber(exchange, id, pFormat, value)) {
        value = TruncateToHundredths(*number);
    }
}

void RefuseNumber(KDataExchange& exchange, KControlId id) {
    PopupAppMsgBox(LoadResourceText(NDialogText::kNotANumber));
    exchange.Fail(id);
}
