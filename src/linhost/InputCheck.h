#pragma once

#include <string>

// A command reads its inputs before it checks where it writes: the --ldf files and a --config when the configuration
// is loaded, the log when it is opened, and the slave's files before its test module is written.

/// Throws KFailure if `output` leads, directly or by a symbolic or a hard link, to a regular file that the job has
/// read. "-" stands for standard output, which the shell may have opened on one, as with `>> LOG`.
void CheckIsNoInput(const std::string& output);

/// The same for a --config that the command reads and saves by design: it may be none of the other inputs.
void CheckIsNoOtherInput(const std::string& config);
