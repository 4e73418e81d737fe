#pragma once

#include <cstdio>

#include "host/base/WriteWindow.h"

/// Whether `pStream` is a terminal that understands escape sequences.
bool IsTerminal(std::FILE* pStream);

/// Whether it is one and the user has not set NO_COLOR.
bool UsesColour(std::FILE* pStream);

/// Shows a message on standard error, over a progress bar if there is one.
void ShowMessage(KSeverity severity, std::string_view text);
