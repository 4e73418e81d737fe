#pragma once

#include "host/base/Path.h"

/// Opens the file in the program that the ini file names as "LogEditor" in [Environment], and doesn't wait for it.
/// False if it names none, or one that can't be started.
bool OpenInTextEditor(const NPathUtils::KPath& file);

/// Both kinds of file are plain text, so this host edits them as such. A message box tells if that fails.
class KDatabaseEditorLauncher {
public:
    static void OpenLDFEditor(const NPathUtils::KPath& file);
    static void OpenNCFEditor(const NPathUtils::KPath& file) { OpenLDFEditor(file); }
};
