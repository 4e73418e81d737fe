#include "host/base/MessageBox.h"

#include <utility>

#include "host/base/WriteWindow.h"

namespace {

KMessageBoxHandler gHandler;

}  // namespace

KMessageBoxAnswer PopupAppMsgBox(std::string_view text, std::string_view caption, KMessageBoxStyle style) {
    if (gHandler) {
        return gHandler({std::string(text), std::string(caption), style});
    }
    WriteOutput(KOutputPage::kSystem, style == KMessageBoxStyle::kPlain ? KSeverity::kWarning : KSeverity::kError,
                text);
    return style == KMessageBoxStyle::kErrorYesNo ? KMessageBoxAnswer::kNo : KMessageBoxAnswer::kOk;
}

KMessageBoxHandler SetMessageBoxHandler(KMessageBoxHandler handler) {
    return std::exchange(gHandler, std::move(handler));
}
