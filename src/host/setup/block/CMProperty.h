#pragma once

#include <string>
#include <variant>

enum class KCMPropertyId : int { kName = 26, kActive = 27, kActiveOnBus = 28 };

/// The heading under which the property page lists a property.
enum class KCMCategory : int { kBehaviour = -6, kGeneral = -2, kNetworks = 3 };

/// A line of a block's property page.
struct KCMProperty {
    KCMPropertyId mId;
    std::string mTitle;
    std::variant<bool, std::string> mValue;

    friend bool operator==(const KCMProperty&, const KCMProperty&) = default;
};
