#pragma once

#include "linhost/Command.h"

/// Opens what --config and --ldf name. Where both give a channel a database, the command line wins, and the stored
/// nodes and blocks stay on that channel. Throws KUsageError for a malformed --ldf and KFileError for a bad file.
void LoadConfiguration(const KCommonOptions& options, KConfigUse use);

/// Throws KFailure if --config is given and can't be written, or is one of the other inputs, before the user has
/// entered what would then be lost.
void CheckCanSaveConfiguration(const KCommonOptions& options);
