#pragma once

#include <array>
#include <cstddef>

#include "host/base/Types.h"

inline constexpr KChannel kMaxLinChannels = 64;

constexpr bool IsValidLinChannelNumber(KChannel channel) {
    return channel >= 1 && channel <= kMaxLinChannels;
}

constexpr KAppChannel LinAppChannel(KChannel channel) {
    return {channel, KBusType::kLin};
}

/// One entry for each LIN channel. Any other channel number has none.
template <typename T>
class KChannelTable {
public:
    KChannelTable() = default;
    explicit KChannelTable(const T& initial) { Fill(initial); }

    /// Null outside 1..64. The argument is wide enough for the channel of a deferred call.
    T* Find(int channel) { return Has(channel) ? &mEntries[static_cast<std::size_t>(channel) - 1] : nullptr; }
    const T* Find(int channel) const { return const_cast<KChannelTable&>(*this).Find(channel); }

    T ValueOr(int channel, const T& neutral) const { return Has(channel) ? *Find(channel) : neutral; }

    /// Does nothing outside 1..64.
    void Set(int channel, const T& value) {
        if (T* pEntry = Find(channel)) {
            *pEntry = value;
        }
    }

    void Fill(const T& value) { mEntries.fill(value); }

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    static constexpr bool Has(int channel) { return channel >= 1 && channel <= kMaxLinChannels; }

    std::array<T, kMaxLinChannels> mEntries{};
};
