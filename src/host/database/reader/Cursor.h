#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <span>

#include <fmt/format.h>

#include "host/database/reader/Syntax.h"

namespace TarnLib::NReader {

/// By line, since the sections are not read in the order of the file.
using KWarnings = std::multimap<std::size_t, std::string>;

class KCursor;
using KRead = std::function<void(KCursor&)>;

/// How to read the statements that begin with a keyword.
struct KRule {
    std::string_view mKeyword;
    KRead mRead;  ///< Starts behind the keyword. Empty for a statement that is valid but of no use here.
    bool mIsRequired = false;
};

inline constexpr bool kRequired = true;

/// Reads one statement from left to right. What does not fit throws KFileFault; `what` names the expected thing in
/// that message, such as "a node name". Keywords are taken in any case.
class KCursor {
public:
    KCursor(std::span<const KToken> tokens, bool isClosed, KWarnings& warnings)
        : mTokens(tokens), mIsClosed(isClosed), mWarnings(warnings) {}

    bool IsAtEnd() const { return mNext == mTokens.size(); }
    bool IsAt(KToken::KKind kind) const { return !IsAtEnd() && mTokens[mNext].mKind == kind; }

    /// For a keyword or a symbol.
    bool Accept(std::string_view text);
    KCursor& Expect(std::string_view text);

    std::string_view Name(std::string_view what) { return Take(KToken::KKind::kWord, what).mText; }
    std::string_view Text(std::string_view what) { return Take(KToken::KKind::kText, what).mText; }

    /// Some files leave the quotes off.
    std::string_view Version();

    template <std::unsigned_integral T>
    T Integer(std::string_view what, T minimum = 0, T maximum = std::numeric_limits<T>::max()) {
        return static_cast<T>(IntegerInRange(what, minimum, maximum));
    }

    /// Always finite.
    double Real(std::string_view what);

    /// A number from 0 to `maximum`, followed by its unit.
    double Quantity(std::string_view unit, double maximum);

    /// Calls `read` for each statement in the braces that come next; it has to read the statement to its end.
    void Block(const KRead& read);

    /// The same by keyword, rule after rule, so that the order in the file does not matter. A statement without a
    /// rule goes to `readOther` or else is skipped with a warning.
    void Block(std::initializer_list<KRule> rules, const KRead& readOther = {});

    /// Calls `read` once for the values in the braces that come next.
    void List(const KRead& read);

    /// Calls `read` for each item in the rest of the statement. There may be none, and a comma after the last.
    void Each(const KRead& read);

    /// Steps over the rest of the statement, with a warning if there is a `reason`.
    void Skip(std::string_view reason = {});

    /// Both blame the line of the token that was read last.
    [[noreturn]] void Fail(std::string text) const;
    void Warn(std::string text) const;

private:
    const KToken& Take(KToken::KKind kind, std::string_view what);
    std::uint64_t IntegerInRange(std::string_view what, std::uint64_t minimum, std::uint64_t maximum);
    [[noreturn]] void FailExpecting(std::string_view what) const;
    std::size_t GetLine() const { return mTokens[mNext > 0 ? mNext - 1 : 0].mLine; }
    KCursor Enter(const KStatement& statement) const;
    void ExpectEnd() const;

    std::span<const KToken> mTokens;  ///< Never empty.
    std::size_t mNext = 0;
    bool mIsClosed;  ///< By a semicolon, or by a brace where that is enough.
    KWarnings& mWarnings;
};

/// The things of one sort that a file has defined, by name.
template <typename T>
class KSymbols {
public:
    /// `sort` words the messages, such as "signal".
    explicit KSymbols(std::string_view sort) : mSort(sort) {}

    T& Define(const KCursor& cursor, std::string_view name, T& object) {
        const auto [entry, isNew] = mObjects.emplace(name, &object);
        if (!isNew) {
            cursor.Fail(fmt::format("{} '{}' is defined twice", mSort, name));
        }
        return *entry->second;
    }

    T* Find(std::string_view name) const {
        const auto found = mObjects.find(name);
        return found != mObjects.end() ? found->second : nullptr;
    }

    std::string_view ReadName(KCursor& cursor) const { return cursor.Name(fmt::format("the {}'s name", mSort)); }

    /// Reads a name, which has to be known.
    T& Require(KCursor& cursor) const {
        const std::string_view name = ReadName(cursor);
        T* pObject = Find(name);
        if (pObject == nullptr) {
            cursor.Fail(fmt::format("unknown {} '{}'", mSort, name));
        }
        return *pObject;
    }

    /// Reads a name; null, with a warning, for an unknown one.
    T* Lookup(KCursor& cursor) const {
        const std::string_view name = ReadName(cursor);
        T* pObject = Find(name);
        if (pObject == nullptr) {
            cursor.Warn(fmt::format("unknown {} '{}' is skipped", mSort, name));
        }
        return pObject;
    }

private:
    std::string_view mSort;
    std::map<std::string_view, T*> mObjects;
};

}  // namespace TarnLib::NReader
