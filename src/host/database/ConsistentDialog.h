#pragma once

#include <string>

#include "host/database/NotifiableObject.h"

/// Tells the user how a database change has affected a symbol that the configuration uses.
struct KConsistentDialog2 {
    void DoModal() const;

    KNotifiableObject::KReason mReason;
    std::string mHeading;
    /// The value before and after the change; for a symbol that was removed, its name and its identifier.
    std::string mFirst;
    std::string mSecond;
};
