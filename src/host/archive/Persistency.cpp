/*
 * Turns single values, lines and framed objects into the text of an archive and back. No archive
 * is passed in: each operation looks up the innermost live one and fails if that is not of the
 * kind it needs. Values pass through Encode on the way out and Decode on the way in, one to a
 * line. An object is a header with its type name, a version entry, its fields and a footer, so the
 * version must be read before any field. The file version decides whether the part of a base class
 * gets such a frame of its own.
 */
#include "host/archive/Persistency.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <boost/core/demangle.hpp>

#include "host/archive/TextArchive.h"
#include "host/base/Check.h"
#include "host/base/Text.h"
#include "host/base/WriteWindow.h"

namespace {

// Looks at the innermost archive alone: a reader that lies beneath a writer or a binary scope is
// not found, and the result is null.
KReadArchive* Reader() {
    return dynamic_cast<KReadArchive*>(KArchive::GetInnermost());
}

KWriteArchive* Writer() {
    return dynamic_cast<KWriteArchive*>(KArchive::GetInnermost());
}

/// A character of a text entry and the letter that stands for it behind a backslash.
struct KEscape {
    char mPlain;
    char mLetter;
};

// Line breaks are escaped because an entry has to stay on one line. The text a"b is stored as
// "a\"b", with its outer quotes.
constexpr std::array kEscapes{KEscape{'\\', '\\'}, KEscape{'"', '"'}, KEscape{'\n', 'n'}, KEscape{'\r', 'r'}};

std::string Encode(const std::string& text) {
    std::string line = "\"";
    for (const char character : text) {
        if (const auto* pEscape = std::ranges::find(kEscapes, character, &KEscape::mPlain); pEscape != kEscapes.end()) {
            line += {'\\', pEscape->mLetter};
        } else {
            line += character;
        }
    }
    return line + '"';
}

// Numbers are written in decimal. A std::uint8_t of 65 becomes 65 and not the letter A, and a bool
// becomes 0 or 1, the two forms that its Decode accepts.
template <std::integral T>
std::string Encode(T value) {
    return std::to_string(value);
}

template <typename T>
std::optional<T> Decode(std::string_view line) {
    return ParseNumber<T>(line);
}

template <>
std::optional<bool> Decode(std::string_view line) {
    return line == "0" || line == "1" ? std::optional(line == "1") : std::nullopt;
}

template <>
std::optional<std::string> Decode(std::string_view line) {
    // The length is tested too, since a lone quote both starts and ends with one.
    if (line.size() < 2 || !line.starts_with('"') || !line.ends_with('"')) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t index = 1; index + 1 < line.size(); ++index) {
        if (line[index] != '\\') {
            text += line[index];
            continue;
        }
        const auto* pEscape = std::ranges::find(kEscapes, line[++index], &KEscape::mLetter);
        // The second test catches a backslash that has used up the closing quote. In the four
        // characters "a\" the backslash stands at index 2, the quote after it at index 3 is a
        // known letter, but 3 + 1 equals the size, so the string has no end and is refused.
        if (pEscape == kEscapes.end() || index + 1 == line.size()) {
            return std::nullopt;
        }
        text += pEscape->mPlain;
    }
    return text;
}

}  // namespace

std::string KPersistency::sCurrentReaderState;

std::string get_type_info_name(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

KFileVersion KPersistency::GetFileVersion() {
    const KArchive* pArchive = KArchive::GetInnermost();
    return pArchive != nullptr ? pArchive->GetFileVersion() : kCurrentFileVersion;
}

// The seven listed old versions, 3.0.28 to 3.0.37, give false; the current 5.0.0 gives true, and
// so does having no archive at all.
bool KPersistency::HasForwardCompatibility() {
    return GetFileVersion() > kFileVersion71;
}

void KPersistency::CheckForNewSP(int storedVersion, int supportedVersion) {
    if (storedVersion > supportedVersion) {
        WriteOutput(KOutputPage::kSystem, KSeverity::kWarning,
                    "A part of the configuration comes from a later release. Saving it drops the newer settings.");
    }
}

KBool KPersistency::WriteLine(std::string_view line) {
    return line.size() <= kMaxLineLength && Writer() != nullptr && Writer()->WriteData(line);
}

KBool KPersistency::WriteEndOfInterface() {
    return Writer() != nullptr && Writer()->WriteEndOfInterface();
}

KBool KPersistency::ReadLine() {
    const auto line = Reader() != nullptr ? Reader()->ReadLine() : std::nullopt;
    sCurrentReaderState = line.value_or("");
    return line.has_value();
}

bool KPersistency::QObjectContinues() {
    return Reader() != nullptr && Reader()->Continues();
}

template <typename T>
KBool KPersistency::WriteEntry(const T& value) {
    return Writer() != nullptr && Writer()->WriteData(Encode(value));
}

template <typename T>
KBool KPersistency::ReadEntry(T& value) {
    const auto line = Reader() != nullptr ? Reader()->ReadData() : std::nullopt;
    if (!line) {
        return kFalse;
    }
    // Blanks around the value don't matter. Those that belong to a string lie inside its quotes
    // and survive.
    std::optional<T> decoded = Decode<T>(Trim(*line));
    if (!decoded) {
        Reader()->NoteFault("the entry has no valid value");
        return kFalse;
    }
    // Assigned only after decoding has succeeded, so that callers can preset a default and keep it
    // on failure.
    value = std::move(*decoded);
    return kTrue;
}

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type.
#define HOST_ENTRY_TYPE(T)                             \
    template KBool KPersistency::WriteEntry(const T&); \
    template KBool KPersistency::ReadEntry(T&)
// NOLINTEND(bugprone-macro-parentheses)

HOST_ENTRY_TYPE(bool);
// The templates are defined in this source file, so other files can link only against the types
// listed here. A new entry type needs a line of its own, and a Decode that suits it.
HOST_ENTRY_TYPE(std::uint8_t);
HOST_ENTRY_TYPE(std::int16_t);
HOST_ENTRY_TYPE(std::int32_t);
HOST_ENTRY_TYPE(std::uint32_t);
HOST_ENTRY_TYPE(std::int64_t);
HOST_ENTRY_TYPE(std::uint64_t);
HOST_ENTRY_TYPE(std::string);

// "unsigned int" becomes "unsignedint". The class registry passes its names through here as well,
// which is what lets a stored name match a registered one.
std::string KPersistency::MakeParsableTypename(std::string_view name) {
    std::string word(name);
    std::erase(word, ' ');
    return word;
}

KBool KPersistency::WriteObjectHeader(std::string_view parsableName, int version) {
    return Writer() != nullptr && Writer()->WriteHeader(parsableName) && WriteEntry(version);
}

KBool KPersistency::WriteObjectFooter() {
    return Writer() != nullptr && Writer()->WriteFooter();
}

// `writeFields` returns nothing, so a failure inside it goes unnoticed here unless it throws; only
// the header and the footer are checked.
void KPersistency::WriteBaseObject(const std::type_info& base, int version, const std::function<void()>& writeFields) {
    AssertNotBinary();
    if (!WriteObjectHeader(MakeParsableTypename(get_type_info_name(base)), version)) {
        throw KWriteArchive::SerializationException();
    }
    writeFields();
    if (!WriteObjectFooter()) {
        throw KWriteArchive::SerializationException();
    }
}

void KPersistency::ReadBaseObject(int supportedVersion, const KFieldReader& readFields) {
    if (HasForwardCompatibility()) {
        ReadNestedObject([&](int version) {
            CheckForNewSP(version, supportedVersion);
            readFields(version);
        });
    } else if (KReadArchive* pReader = Reader()) {
        // The old forms hold the base's fields directly among those of the object, closed by the
        // mark of WriteEndOfInterface. Stepping over the mark puts the reader at the first field
        // of the derived class.
        readFields(kNoVersion);
        pReader->SkipEndOfInterface();
    }
}

KBool KPersistency::ReadNestedObject(const KFieldReader& readFields) {
    AssertNotBinary();
    KReadArchive* pReader = Reader();
    if (pReader == nullptr || !pReader->EnterObject()) {
        PersistencyAssertFail("objectExists", __FILE__, __LINE__);
        return kFalse;
    }
    int version = kNoVersion;
    // An unreadable version is reported but doesn't stop the read: ReadEntry has kept kNoVersion,
    // and the fields are read with that.
    if (!ReadEntry(version)) {
        PersistencyAssertFail("ret", __FILE__, __LINE__);
    }
    readFields(version);
    pReader->LeaveObject();
    return kTrue;
}
