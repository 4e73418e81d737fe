#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "host/base/GlobalParameters.h"

/// The bytes of a cell. The eight data bytes of a frame and its checksum stay within the cell; longer arrays, such as
/// the payload of a transport message, go to the heap.
using KTraceBytes = boost::container::small_vector<std::uint8_t, 9>;

/// The typed value of a trace cell. A line item starts empty for every request, so nothing of an earlier
/// answer can show through.
using KTraceValue = std::variant<std::monostate, std::string, std::uint32_t, std::int64_t, double, std::uint8_t,
                                 KTraceBytes, std::vector<std::int32_t>>;

/// How the trace draws a cell. The flags say which of the cell's format attributes count.
namespace NTraceFormat {
inline constexpr std::uint32_t kNumberBase = 0x01;   ///< The cell's number base holds.
inline constexpr std::uint32_t kTimeFormat = 0x02;   ///< The cell's time format holds.
inline constexpr std::uint32_t kPlainNumber = 0x10;  ///< A small number, shown as it is whatever the base.
inline constexpr std::uint32_t kDisplayText = 0x20;  ///< The display text is shown in place of the value.
inline constexpr std::uint32_t kSecondForm = 0x40;   ///< The second form of the data bytes.
inline constexpr std::uint32_t kTypedText = 0x80;    ///< The display text stands for the typed value.
}  // namespace NTraceFormat

/// How a cell shows a time: a double in seconds, or an integer in ns.
enum class KTraceTimeFormat : std::uint8_t {
    kSeconds = 0,       ///< 1.500000007
    kMilliseconds = 1,  ///< 1500.000007
};

/// One cell: a value, and the attributes that say how to show it.
class KTraceCell {
public:
    const KTraceValue& GetValue() const { return mValue; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(mValue) && !mDisplayText; }

    // A number is written only into an empty value or one of its own kind; the setters tell whether it was.
    /// Takes a text of any kind that a std::string is made from; a std::string handed over is moved in.
    template <typename Text>
    void SetText(Text&& text) {
        mValue.emplace<std::string>(std::forward<Text>(text));
    }
    /// Also gives the value back to the trace's own number format.
    bool SetUInt32(std::uint32_t value);
    bool SetInt64(std::int64_t value) { return SetNumber(value); }
    bool SetDouble(double value) { return SetNumber(value); }
    bool SetByte(std::uint8_t value) { return SetNumber(value); }
    void SetByteArray(std::span<const std::uint8_t> bytes) { mValue.emplace<KTraceBytes>(bytes.begin(), bytes.end()); }
    void SetLongArray(std::span<const std::int32_t> values) { mValue = std::vector(values.begin(), values.end()); }

    /// Sets NTraceFormat::kDisplayText along with the text, which it takes as SetText does.
    template <typename Text>
    void SetDisplayText(Text&& text) {
        mDisplayText.emplace(std::forward<Text>(text));
        mFormatFlags |= NTraceFormat::kDisplayText;
    }

    void AddFormatFlags(std::uint32_t flags) { mFormatFlags |= flags; }
    bool HasFormatFlag(std::uint32_t flag) const { return (mFormatFlags & flag) != 0; }

    /// Empty while the trace's own base holds.
    void SetNumberBase(KNumberBase base) { mNumberBase = base; }
    const std::optional<KNumberBase>& GetNumberBase() const { return mNumberBase; }
    /// Counts only together with NTraceFormat::kTimeFormat.
    void SetTimeFormat(KTraceTimeFormat format) { mTimeFormat = format; }
    KTraceTimeFormat GetTimeFormat() const { return mTimeFormat; }

    /// What the trace shows: the display text when there is one, else the value in the cell's format. Times are
    /// shown to the ns, byte arrays as bytes apart by blanks.
    std::string ToString() const;
    /// The same, at the end of `text`.
    void AppendTo(std::string& text) const;

private:
    template <typename Number>
    bool SetNumber(Number value) {
        if (!std::holds_alternative<std::monostate>(mValue) && !std::holds_alternative<Number>(mValue)) {
            return false;
        }
        mValue = value;
        return true;
    }

    KTraceValue mValue;
    std::optional<std::string> mDisplayText;
    std::uint32_t mFormatFlags = 0;
    std::optional<KNumberBase> mNumberBase;
    KTraceTimeFormat mTimeFormat = KTraceTimeFormat::kSeconds;
};
