#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "linhost/Command.h"

/// How the launcher names an output that goes to standard output: "-" on the command line.
std::string NameOutput(std::string_view file);

/// "standard output: REASON", the one answer of every command whose results could not be written.
KFailure MakeOutputFailure(std::error_code error);

/// Takes descriptors 0 to 2 that the process was started without, so that no file that it opens becomes one of them:
/// text meant for the terminal would land there. Input that takes the place of a closed one can't be written, nor
/// output read, so that each still fails as a closed one does.
void HoldStandardStreams();

/// Writes the text to standard output and flushes it; the error, if that fails. The stream is then clear again, as the
/// caller has heard of it.
std::error_code WriteToStandardOutput(std::string_view text);

/// Writes the text to standard output at once; throws KFailure where that fails.
void Print(std::string_view text);

/// Flushes standard output, where the results of every command end: the failure of a write that no caller has heard
/// of, if there was one.
std::optional<KFailure> FinishStandardOutput();
