#pragma once

#include <cstdint>

#include "host/windows/Dialog.h"

// These move a number between a dialog's member and the text of an edit, shown with a printf format. A comma counts as
// a decimal point. A text that doesn't convert to the member's type is refused with a message, fails the exchange and
// leaves the value alone. A value that converts is stored as it is: whether it lies in the field's range is for the
// dialog to check, so that a number that is merely too large gets the range message and one that is no number at all
// doesn't.

void ExchangeUnsignedText(KDataExchange& exchange, KControlId id, const char* pFormat, std::uint32_t& value);

/// Keeps two decimals and drops the rest, so that the value is what the field shows, already when it is filled.
void ExchangeDoubleText(KDataExchange& exchange, KControlId id, const char* pFormat, double& value);

/// Refuses the field's text as those two do.
void RefuseNumber(KDataExchange& exchange, KControlId id);
