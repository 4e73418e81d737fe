#include "lin/module/LINCallbacks.h"
#include "lin/tester/dialogs/LinConfTesterCfgDlg.h"

std::unique_ptr<KNodeConfDlg> KLINCallbacks::CreateConfTesterCfgDlg(KProgrammedNode& node) {
    return std::make_unique<KLinConfTesterCfgDlg>(node);
}
