#pragma once

#include <typeinfo>

#include "host/setup/Networks.h"

// A configuration file holds the databases with their channels, the analysis edition's simulated node, and every item
// of KSetup that is a KPersistentBase, with its bus. An item's class has to be registered with KPersistency. When an
// item is read, the databases and buses are in place; it is attached and initialised afterwards. An empty file holds
// an empty configuration.

/// Replaces the open configuration; the file's folder becomes the base of relative file names. A channel in
/// `overrides` gets that description in place of the stored one. Throws KFileError and leaves no half-read
/// configuration behind.
void OpenConfiguration(const NPathUtils::KPath& file, const KNetworkFiles& overrides = {});

/// Stores the whole open configuration in place of what the file held. The file's folder becomes the base of relative
/// file names. Throws KFileError, and then an earlier file is whole.
void SaveConfiguration(const NPathUtils::KPath& file);

/// Stores the open configuration's items of the class `owned` into the file as it is now, in place of the file's
/// items of that class, where the first of them stood, or else behind the others. The rest of the file stays as it
/// is: its other items, its simulated node and its databases. Of the open configuration's databases, one is added for
/// a channel that the file lacks, and one takes the place of the file's unless items of other classes are on that
/// channel, which rely on the file's; then a warning names the database that was not stored. A missing file is taken
/// as an empty one. Other such saves into the same folder, by any process, wait until this one is done. Throws
/// KFileError, also for a file that is no configuration, and then the file is as it was.
void SaveConfigurationItems(const NPathUtils::KPath& file, const std::type_info& owned);
