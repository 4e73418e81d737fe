#include "host/database/ConsistentDialog.h"

#include <fmt/format.h>

#include "host/base/MessageBox.h"

void KConsistentDialog2::DoModal() const {
    if (mReason == KNotifiableObject::KReason::kRemoved) {
        PopupAppMsgBox(fmt::format("{}\nName: {}\nIdentifier: {}", mHeading, mFirst, mSecond), {},
                       KMessageBoxStyle::kError);
    } else {
        PopupAppMsgBox(fmt::format("{}\nBefore: {}\nNow: {}", mHeading, mFirst, mSecond));
    }
}
