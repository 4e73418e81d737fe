#pragma once

#include <string>

/// Set in the analysis edition, which has no simulation setup; clear in the simulation edition.
extern bool gApplicationIsQuillon;

/// Set while the buses are simulated in place of real hardware.
extern bool gIsSimulatedMode;

enum class KNumberBase { kDecimal = 0, kHexadecimal = 1 };

struct KGlobalParametersData {
    KNumberBase mNumberBase = KNumberBase::kHexadecimal;

    /// Whether frames are shown and logged by their database names.
    bool mIsSymbolic = false;

    /// The one LIN node that the analysis edition simulates, as "Node" or "Database::Node"; empty for none.
    std::string mSimulatedLinNode;
    /// Whether the user is told when a database change gives a frame in use another identifier or name.
    bool mChecksConsistency = true;
    /// Whether the user is told when a database change takes a frame in use away.
    bool mChecksErrors = true;
};

KGlobalParametersData& GetGlobalParametersData();

inline bool gIsHex() {
    return GetGlobalParametersData().mNumberBase == KNumberBase::kHexadecimal;
}

inline bool gCheckIncons() {
    return GetGlobalParametersData().mChecksConsistency;
}

inline bool gCheckErrors() {
    return GetGlobalParametersData().mChecksErrors;
}
