#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "linhost/Command.h"

/// Opens what --config and --ldf name. Where both give a channel a database, the command line wins, and the stored
/// nodes and blocks stay on that channel. Throws KUsageError for a malformed --ldf and KFileError for a bad file.
void LoadConfiguration(const KCommonOptions& options, KConfigUse use);

/// Throws KFailure if --config is given and can't be written, or is one of the other inputs, before the user has
/// entered what would then be lost.
void CheckCanSaveConfiguration(const KCommonOptions& options);

/// Stores the command's items, those of the class `owned`, into --config as the file is at this moment, and keeps the
/// rest of it. Does nothing without --config. Gives the reason why the save failed, which standard error has been told
/// too; nothing after a save.
std::optional<std::string> SaveOwnItems(const KCommonOptions& options, const std::type_info& owned);
