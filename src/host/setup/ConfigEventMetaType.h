#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A property of a configured event that the dialogs show and edit.
enum class KConfigEventMetaType : std::int32_t {
    sId,
    sName,
    sType,
    sDlc,
    sChannel,
    sDirection,
    sDatabaseName,
    sBusType,
};

using KConfigEventMetaTypes = std::vector<KConfigEventMetaType>;

/// The value of a meta type: a number, a text or an inclusive range of numbers.
class KConfigEventMetaTypeVariant {
public:
    enum KType : std::int32_t { EMPTY, LONG, STRING, RANGE };

    KConfigEventMetaTypeVariant() = default;
    static KConfigEventMetaTypeVariant Long(std::int32_t value) { return {LONG, value, 0, {}}; }
    static KConfigEventMetaTypeVariant String(std::string text) { return {STRING, 0, 0, std::move(text)}; }
    static KConfigEventMetaTypeVariant Range(std::uint32_t low, std::uint32_t high) {
        return {RANGE, static_cast<std::int64_t>(low), static_cast<std::int64_t>(high), {}};
    }

    KType GetType() const { return mType; }
    /// These three hold 0 or the empty text for a variant of another type.
    std::int32_t GetLong() const { return mType == LONG ? static_cast<std::int32_t>(mFirst) : 0; }
    const std::string& GetString() const { return mText; }
    std::pair<std::uint32_t, std::uint32_t> GetRange() const {
        return mType == RANGE ? std::pair{static_cast<std::uint32_t>(mFirst), static_cast<std::uint32_t>(mSecond)}
                              : std::pair<std::uint32_t, std::uint32_t>{};
    }

    friend bool operator==(const KConfigEventMetaTypeVariant&, const KConfigEventMetaTypeVariant&) = default;

private:
    KConfigEventMetaTypeVariant(KType type, std::int64_t first, std::int64_t second, std::string text)
        : mType(type), mFirst(first), mSecond(second), mText(std::move(text)) {}

    KType mType = EMPTY;
    std::int64_t mFirst = 0;
    std::int64_t mSecond = 0;
    std::string mText;
};

/// Which values a meta type takes.
struct KConfigEventMetaTypeValues {
    enum class KKind : std::int32_t {
        kNone,     ///< The event doesn't have the meta type.
        kFree,     ///< Any text, or any number.
        kRange,    ///< A number from mLow to mHigh.
        kFlagSet,  ///< Any combination of the bits of mFlags.
    };

    KKind mKind = KKind::kNone;
    std::int64_t mLow = 0;
    std::int64_t mHigh = 0;
    std::uint32_t mFlags = 0;

    static KConfigEventMetaTypeValues Free() { return {KKind::kFree}; }
    static KConfigEventMetaTypeValues Range(std::int64_t low, std::int64_t high) { return {KKind::kRange, low, high}; }
    static KConfigEventMetaTypeValues FlagSet(std::uint32_t flags) { return {KKind::kFlagSet, 0, 0, flags}; }

    friend bool operator==(const KConfigEventMetaTypeValues&, const KConfigEventMetaTypeValues&) = default;
};
