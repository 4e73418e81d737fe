#pragma once

#include "host/setup/Networks.h"

// A configuration file holds the databases with their channels, the analysis edition's simulated node, and every item
// of KSetup that is a KPersistentBase, with its bus. An item's class has to be registered with KPersistency. When an
// item is read, the databases and buses are in place; it is attached and initialised afterwards.

/// Replaces the open configuration; the file's folder becomes the base of relative file names. A channel in
/// `overrides` gets that description in place of the stored one. Throws KFileError and leaves no half-read
/// configuration behind.
void OpenConfiguration(const NPathUtils::KPath& file, const KNetworkFiles& overrides = {});

/// The file's folder becomes the base of relative file names. Throws KFileError, and then an earlier file is whole.
void SaveConfiguration(const NPathUtils::KPath& file);
