#include "lin/tester/dialogs/NumberExchange.h"

#include <cmath>
#include <limits>

#include <boost/algorithm/string/replace.hpp>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <fmt/printf.h>

#include "host/base/MessageBox.h"
#include "host/base/Text.h"
#include "host/base/texts/DialogTexts.h"

namespace {

constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();

struct KNumberKind {
    double mLeast;
    bool mIsWhole;
};

constexpr KNumberKind kUnsigned{0, true};
constexpr KNumberKind kReal{-kLargest, false};

std::optional<double> ReadNumber(std::string_view field, KNumberKind kind) {
    const std::string text = boost::replace_first_copy(std::string(Trim(field)), ",", ".");
    double number = 0;
    const bool isNumber = (!kind.mIsWhole || text.find_first_not_of("+-0123456789") == std::string::npos) &&
                          boost::conversion::try_lexical_convert(text, number) && !std::isnan(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<double> ExchangeNumber(KDataExchange& exchange, KControlId id, std::string text, KNumberKind kind,
                                     const KRangeMessage& showRange) {
    if (exchange.HasFailed()) {
        return std::nullopt;
    }
    exchange.ExchangeText(id, text);
    const std::optional<double> number = ReadNumber(text, kind);
    if (number && *number >= kind.mLeast && *number <= kLargest) {
        return number;
    }
    // A damaged stored value is shown as it is, so that the other fields are filled and the user can correct it.
    if (!exchange.IsSaving()) {
        return std::nullopt;
    }
    if (number && showRange) {
        showRange();
        exchange.Fail(id);
    } else {
        RefuseNumber(exchange, id);
    }
    return std::nullopt;
}

/// The product with 100 may fall just short of the whole number that the digits say: 16.4 gives 1639.99...
double TruncateToHundredths(double value) {
    const double nearest = std::round(std::abs(value) * 100);
    const double hundredths = nearest / 100 > std::abs(value) ? nearest - 1 : nearest;
    return hundredths == 0 ? 0 : std::copysign(hundredths / 100, value);
}

}  // namespace

void ExchangeUnsignedText(KDataExchange& exchange, KControlId id, const char* pFormat, std::uint32_t& value,
                          const KRangeMessage& showRange) {
    if (const auto number = ExchangeNumber(exchange, id, fmt::sprintf(pFormat, value), kUnsigned, showRange)) {
        value = static_cast<std::uint32_t>(*number);
    }
}

void ExchangeDoubleText(KDataExchange& exchange, KControlId id, const char* pFormat, double& value,
                        const KRangeMessage& showRange) {
    if (const auto number = ExchangeNumber(exchange, id, fmt::sprintf(pFormat, value), kReal, showRange)) {
        value = TruncateToHundredths(*number);
    }
}

void RefuseNumber(KDataExchange& exchange, KControlId id) {
    PopupAppMsgBox(LoadResourceText(NDialogText::kNotANumber));
    exchange.Fail(id);
}
