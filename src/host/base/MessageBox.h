#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class KMessageBoxStyle : unsigned { kPlain = 0, kError = 16, kErrorYesNo = 20 };

enum class KMessageBoxAnswer { kOk, kYes, kNo };

struct KMessageBox {
    std::string mText;
    std::string mCaption;  ///< Empty for the application's own.
    KMessageBoxStyle mStyle;
};

/// Shows a modal message. While no window layer runs, the text goes to the write window and a question gets "No".
KMessageBoxAnswer PopupAppMsgBox(std::string_view text, std::string_view caption = {},
                                 KMessageBoxStyle style = KMessageBoxStyle::kPlain);

using KMessageBoxHandler = std::function<KMessageBoxAnswer(const KMessageBox&)>;

/// Installs what shows the boxes and returns the handler that did so before.
KMessageBoxHandler SetMessageBoxHandler(KMessageBoxHandler handler);
