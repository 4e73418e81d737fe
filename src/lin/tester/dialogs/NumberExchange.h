#pragma once

#include <cstdint>
#include <functional>

#include "host/windows/Dialog.h"

// These move a number between a dialog's member and the text of an edit, shown with a printf format. A comma counts as
// a decimal point. A text that can't be read is refused with a message, fails the exchange and leaves the value alone.

/// Tells the user the field's range. Where a field has one, it answers a number that is too large or too small to be
/// held at all; the range itself is for the dialog to check.
using KRangeMessage = std::function<void()>;

void ExchangeUnsignedText(KDataExchange& exchange, KControlId id, const char* pFormat, std::uint32_t& value,
                          const KRangeMessage& showRange = {});

/// Keeps two decimals and drops the rest, so that the value is what the field shows, already when it is filled.
void ExchangeDoubleText(KDataExchange& exchange, KControlId id, const char* pFormat, double& value,
                        const KRangeMessage& showRange = {});

/// Refuses the field's text as those two do.
void RefuseNumber(KDataExchange& exchange, KControlId id);
