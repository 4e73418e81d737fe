#pragma once

#include <cstdint>
#include <optional>

/// The colours of a trace line, each as 0xRRGGBB.
struct KEventColors {
    std::uint32_t mText = 0;
    std::uint32_t mBackground = 0;

    friend bool operator==(const KEventColors&, const KEventColors&) = default;
};

/// What the analysis attaches to an event besides its record. A fresh one draws the next event counter.
struct KAnlyzEventData {
    /// Counts up from 1. Safe on any thread.
    static std::uint64_t GetNextEventCounter();

    std::uint64_t mEventCounter = GetNextEventCounter();
    std::optional<KEventColors> mColors = std::nullopt;  ///< Set by a script, in place of the usual ones.
};
