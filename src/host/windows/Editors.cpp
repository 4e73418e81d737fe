#include "host/windows/Editors.h"

#include "host/base/IniFile.h"
#include "host/base/MessageBox.h"
#include "host/windows/WindowSystem.h"

bool OpenInTextEditor(const NPathUtils::KPath& file) {
    return StartProgram(KGetPrivateProfileStringA("Environment", "LogEditor", gTessaroIniPath), file);
}

void KDatabaseEditorLauncher::OpenLDFEditor(const NPathUtils::KPath& file) {
    if (!OpenInTextEditor(file)) {
        PopupAppMsgBox("No editor could be started. Name one as LogEditor in the section [Environment] of " +
                           gTessaroIniPath.ToStdString() + ".",
                       {}, KMessageBoxStyle::kError);
    }
}
