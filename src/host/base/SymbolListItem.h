#pragma once

#include <cstdint>
#include <string>

/// A database symbol: what the user picked in a symbol list, or what a trace line stands for.
struct KSymbolListItem {
    enum class KKind : std::int32_t { kEvent = 0, kSignal = 1, kEventType = 4 };

    KKind mKind = KKind::kEvent;
    std::int32_t mBusType = 0;
    std::int32_t mSymbolType = 0;  ///< For a LIN frame its identifier; for an event type the list's number of it.
    // A trace line copies at most 255 characters into each; a symbol list gives names of up to 767.
    std::string mDatabaseName;
    std::string mSymbolName;
    std::string mSignalName;
    std::string mNetworkName;
};
