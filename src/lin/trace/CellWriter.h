#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/trace/TraceLine.h"

// The one way in which the LIN events fill their trace cells, and the tables that name the column of each filling.
// Every writer answers 1, the answer for a filled cell.
namespace NLinCell {

/// For a value that a display text stands for.
inline constexpr std::uint32_t kShown = NTraceFormat::kDisplayText | NTraceFormat::kTypedText;

/// A std::string handed over is moved into the cell.
template <typename Chars>
int Text(KTraceCell& cell, Chars&& text) {
    cell.SetText(std::forward<Chars>(text));
    return 1;
}

inline int Unsigned(KTraceCell& cell, std::uint32_t value, std::uint32_t flags = 0) {
    cell.SetUInt32(value);
    cell.AddFormatFlags(flags);
    return 1;
}

/// A small number, shown as it is.
inline int Plain(KTraceCell& cell, std::uint32_t value) {
    return Unsigned(cell, value, NTraceFormat::kPlainNumber);
}

inline int Byte(KTraceCell& cell, std::uint8_t value) {
    cell.SetByte(value);
    return 1;
}

inline int Bytes(KTraceCell& cell, std::span<const std::uint8_t> bytes, std::uint32_t flags = 0) {
    cell.SetByteArray(bytes);
    cell.AddFormatFlags(flags);
    return 1;
}

/// A value of any kind that the cell holds, and the text that the trace shows for it.
template <typename Value, typename Chars>
int Shown(KTraceCell& cell, Value value, Chars&& text, std::uint32_t flags = kShown) {
    if constexpr (std::is_same_v<Value, std::uint32_t>) {
        cell.SetUInt32(value);
    } else if constexpr (std::is_same_v<Value, std::int64_t>) {
        cell.SetInt64(value);
    } else {
        static_assert(std::is_same_v<Value, double>);
        cell.SetDouble(value);
    }
    cell.SetDisplayText(std::forward<Chars>(text));
    cell.AddFormatFlags(flags);
    return 1;
}

/// The response's baud rate, with its deviation from the header's; empty while it is unknown.
template <typename Event>
int ResponseBaudrate(const Event& event, KTraceControlLineItem& item) {
    std::string text;
    return event.GetResponseBaudrateAsString(text, event.GetResponseBaudrate())
               ? Shown(item.mCell, event.GetResponseBaudrate(), std::move(text))
               : 0;
}

/// How an event fills one column. The row answers 0 when the event has nothing for it; the base class is not asked.
template <typename Event>
struct KColumnRow {
    KTraceControlColumn mColumn;
    int (*mpFill)(const Event& event, KTraceControlLineItem& item);
};

/// The rows of a table by their column, so that a cell finds its row without a search. A column that two rows name
/// goes to the first of them.
template <typename Event>
struct KColumnIndex {
    static constexpr std::size_t kSlots = static_cast<std::size_t>(KTraceControlColumn::kDataSecondForm) + 1;

    template <std::size_t Size>
    constexpr explicit KColumnIndex(const std::array<KColumnRow<Event>, Size>& rows) {
        for (const KColumnRow<Event>& row : rows) {
            const auto slot = static_cast<std::size_t>(row.mColumn);
            if (slot < kSlots && mFills[slot] == nullptr) {
                mFills[slot] = row.mpFill;
            }
        }
    }

    std::array<int (*)(const Event&, KTraceControlLineItem&), kSlots> mFills{};
};

/// The answer of the table's row for the column, or else of `passOn`, which asks the base class.
template <const auto& kRows, typename Event, typename PassOn>
int FillFromTable(const Event& event, KTraceControlColumn column, KTraceControlLineItem& item, PassOn passOn) {
    static constexpr KColumnIndex<Event> kIndex(kRows);
    const auto slot = static_cast<std::size_t>(column);
    if (slot < kIndex.mFills.size() && kIndex.mFills[slot] != nullptr) {
        return kIndex.mFills[slot](event, item);
    }
    return passOn();
}

}  // namespace NLinCell
