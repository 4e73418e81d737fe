#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/archive/PersistentBase.h"
#include "host/archive/TextArchive.h"
#include "host/base/Check.h"

// The one road by which the module's members get into the host's text archive and back. A member is a flag, an
// integer, an enumeration, a text, a nested object or a std::vector of these.

/// A persistent object that is read in place, as a member or an element of another.
template <typename T>
concept NestedObject = std::derived_from<T, KPersistentBase> && requires(T& object) { object.ReadFields(1); };

namespace NTextualEntry {

/// The host has no entry types for enumerations and unsigned 16-bit values: an int carries them.
template <typename T>
using KCarrier = std::conditional_t<std::is_enum_v<T> || std::same_as<T, std::uint16_t>, std::int32_t, T>;

template <typename T>
KBool Write(const T& value) {
    if constexpr (std::derived_from<T, KPersistentBase>) {
        return value.Write();
    } else {
        return KPersistency::WriteEntry<KCarrier<T>>(static_cast<KCarrier<T>>(value));
    }
}

template <typename T>
KBool Write(const std::vector<T>& values) {
    KBool isWritten = Write<std::uint64_t>(values.size());
    for (const T& value : values) {
        isWritten = isWritten && Write(value);
    }
    return isWritten;
}

template <typename T>
KBool Read(T& value) {
    if constexpr (NestedObject<T>) {
        return KPersistency::ReadNestedObject([&value](int version) { value.ReadFields(version); });
    } else {
        KCarrier<T> carrier{};
        if (!KPersistency::ReadEntry(carrier)) {
            return kFalse;
        }
        value = static_cast<T>(std::move(carrier));
        return kTrue;
    }
}

/// The count comes from the file, so the array grows only by the elements that are really there.
template <typename T>
KBool Read(std::vector<T>& values) {
    values.clear();
    std::uint64_t count = 0;
    if (!Read(count)) {
        return kFalse;
    }
    while (values.size() < count) {
        T value{};
        if (!Read(value)) {
            return kFalse;
        }
        values.push_back(std::move(value));
    }
    return kTrue;
}

}  // namespace NTextualEntry

/// Throws KWriteArchive::SerializationException if the archive refuses the value or a part of it.
template <typename T>
void WriteTextualEntry(const T& value) {
    if (!NTextualEntry::Write(value)) {
        throw KWriteArchive::SerializationException();
    }
}

inline void WritePersistentMember(const KPersistentBase& member) {
    WriteTextualEntry(member);
}

/// Runs the writes of a WriteObject and turns a refused one into its result.
template <std::invocable Writes>
KBool WriteCatching(Writes&& writes) {
    try {
        std::forward<Writes>(writes)();
        return kTrue;
    } catch (const KWriteArchive::SerializationException&) {
        return kFalse;
    }
}

/// A failed read is reported and keeps the value; an array keeps the elements before the failed one.
template <typename T>
void ReadTextualEntry(T& value) {
    if (!NTextualEntry::Read(value)) {
        PersistencyAssertFail("ret == kTrue", __FILE__, __LINE__);
    }
}

template <NestedObject T>
void ReadTextualObject(T& member) {
    ReadTextualEntry(member);
}
