#include "host/database/reader/Cursor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/base/Text.h"

namespace TarnLib::NReader {
namespace {

using enum KToken::KKind;

bool Spells(const KToken& token, std::string_view text) {
    return (token.mKind == kWord || token.mKind == kSymbol) && EqualsIgnoringCase(token.mText, text);
}

std::string_view WithoutPlus(std::string_view number) {
    return number.starts_with('+') ? number.substr(1) : number;
}

std::optional<std::uint64_t> ToPlainInteger(std::string_view number) {
    const bool isHexadecimal = number.starts_with("0x") || number.starts_with("0X");
    return isHexadecimal ? ParseNumber<std::uint64_t>(number.substr(2), 16)
                         : ParseNumber<std::uint64_t>(WithoutPlus(number));
}

std::optional<double> ToReal(std::string_view number) {
    const auto integer = ToPlainInteger(number);
    return integer ? static_cast<double>(*integer) : ParseNumber<double>(WithoutPlus(number));
}

/// Generators also write whole numbers as "255.0" or "1e3".
std::optional<std::uint64_t> ToInteger(std::string_view number) {
    if (const auto integer = ToPlainInteger(number)) {
        return integer;
    }
    constexpr double kLimit = 0x1p64;
    const auto real = ToReal(number);
    const bool isWhole = real && *real >= 0 && *real < kLimit && std::trunc(*real) == *real;
    return isWhole ? std::optional(static_cast<std::uint64_t>(*real)) : std::nullopt;
}

/// A text may be long and span lines, so it is not quoted in messages.
std::string Describe(const KToken& token) {
    return token.mKind == kText ? "a text" : fmt::format("'{}'", token.mText);
}

/// Whether a statement lacks its semicolon and so runs on into the next assignment or the next section.
bool RunsOn(std::span<const KToken> tokens) {
    if (std::ranges::count_if(tokens, [](const KToken& token) { return Spells(token, "="); }) > 1) {
        return true;
    }
    if (tokens.size() < 3) {
        return false;
    }
    const std::span tail = tokens.last<3>();
    return tail[0].mLine < tail[1].mLine && tail[1].mKind == kWord && tail[2].mKind == kBlock;
}

}  // namespace

bool KCursor::Accept(std::string_view text) {
    const bool isThere = !IsAtEnd() && Spells(mTokens[mNext], text);
    mNext += isThere ? 1 : 0;
    return isThere;
}

KCursor& KCursor::Expect(std::string_view text) {
    if (!Accept(text)) {
        FailExpecting(fmt::format("'{}'", text));
    }
    return *this;
}

const KToken& KCursor::Take(KToken::KKind kind, std::string_view what) {
    if (!IsAt(kind)) {
        FailExpecting(what);
    }
    return mTokens[mNext++];
}

std::string_view KCursor::Version() {
    return Take(IsAt(kNumber) ? kNumber : kText, "a version in quotes").mText;
}

std::uint64_t KCursor::IntegerInRange(std::string_view what, std::uint64_t minimum, std::uint64_t maximum) {
    const std::string_view number = Take(kNumber, what).mText;
    const auto value = ToInteger(number);
    if (!value || *value < minimum || *value > maximum) {
        Fail(fmt::format("{} must be a whole number from {} to {}, not {}", what, minimum, maximum, number));
    }
    return *value;
}

double KCursor::Real(std::string_view what) {
    const std::string_view number = Take(kNumber, what).mText;
    const auto value = ToReal(number);
    if (!value) {
        Fail(fmt::format("the number {} is out of range", number));
    }
    return *value;
}

double KCursor::Quantity(std::string_view unit, double maximum) {
    const double value = Real(fmt::format("a value in {}", unit));
    if (value < 0 || value > maximum) {
        Fail(fmt::format("{0} {1} is outside 0 to {2} {1}", value, unit, maximum));
    }
    Expect(unit);
    return value;
}

void KCursor::Block(const KRead& read) {
    for (const KStatement& statement : Take(kBlock, "'{'").mBlock) {
        KCursor cursor = Enter(statement);
        read(cursor);
        cursor.ExpectEnd();
    }
}

void KCursor::Block(std::initializer_list<KRule> rules, const KRead& readOther) {
    const std::vector<KStatement>& statements = Take(kBlock, "'{'").mBlock;
    const auto readWith = [](KCursor& cursor, const KRead& read, std::string_view reason) {
        read ? read(cursor) : cursor.Skip(reason);
        cursor.ExpectEnd();
    };
    // These go first: one that runs on would show only later, as the lack of what it has swallowed.
    for (const KStatement& statement : statements) {
        const KToken& first = statement.mTokens.front();
        if (std::ranges::none_of(rules, [&](const KRule& rule) { return Spells(first, rule.mKeyword); })) {
            KCursor cursor = Enter(statement);
            if (first.mKind != kWord) {
                cursor.FailExpecting("a keyword");
            }
            readWith(cursor, readOther, fmt::format("unknown entry '{}'", first.mText));
        }
    }
    for (const KRule& rule : rules) {
        bool isPresent = false;
        for (const KStatement& statement : statements) {
            if (KCursor cursor = Enter(statement); cursor.Accept(rule.mKeyword)) {
                readWith(cursor, rule.mRead, {});
                isPresent = true;
            }
        }
        if (rule.mIsRequired && !isPresent) {
            Fail(fmt::format("'{}' is missing", rule.mKeyword));
        }
    }
}

void KCursor::List(const KRead& read) {
    const std::vector<KStatement>& statements = Take(kBlock, "'{'").mBlock;
    if (statements.size() != 1) {
        Fail("expected a list of values between the braces");
    }
    KCursor cursor(statements.front().mTokens, true, mWarnings);
    read(cursor);
    if (!cursor.IsAtEnd()) {
        cursor.FailExpecting("'}'");
    }
}

void KCursor::Each(const KRead& read) {
    for (bool continues = true; continues && !IsAtEnd(); continues = Accept(",")) {
        read(*this);
    }
}

void KCursor::Skip(std::string_view reason) {
    // What the statement has swallowed must not be lost in silence.
    if (RunsOn(mTokens)) {
        Fail(fmt::format("expected ';' after the value of {}", Describe(mTokens.front())));
    }
    if (!reason.empty()) {
        Warn(fmt::format("{} is skipped", reason));
    }
    mNext = mTokens.size();
}

void KCursor::Fail(std::string text) const {
    throw KFileFault{GetLine(), std::move(text)};
}

void KCursor::Warn(std::string text) const {
    mWarnings.emplace(GetLine(), std::move(text));
}

void KCursor::FailExpecting(std::string_view what) const {
    Fail(IsAtEnd() ? fmt::format("expected {} after {}", what, Describe(mTokens.back()))
                   : fmt::format("expected {} but found {}", what, Describe(mTokens[mNext])));
}

KCursor KCursor::Enter(const KStatement& statement) const {
    return {statement.mTokens, statement.mHasSemicolon || statement.mTokens.back().mKind == kBlock, mWarnings};
}

void KCursor::ExpectEnd() const {
    if (!IsAtEnd() || !mIsClosed) {
        FailExpecting("';'");
    }
}

}  // namespace TarnLib::NReader
