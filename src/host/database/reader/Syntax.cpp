/*
 * Turns the text of a file into a tree of statements and tokens with a PEGTL grammar. The rules
 * describe the shape, and actions attached to some of them run as those rules match and build the
 * tree on a stack of open blocks. A statement is opened first and then gets its tokens; an opening
 * brace pushes a block, and the closing one moves it into the statement around it. Bad input
 * doesn't end in a failed match: rules tried after the valid ones catch it, and their actions
 * throw a KFileFault with a line.
 */
#include "host/database/reader/Syntax.h"

#include <tao/pegtl.hpp>

namespace TarnLib::NReader {
namespace {

namespace NGrammar {

using namespace tao::pegtl;

struct KLineComment : seq<two<'/'>, until<eolf>> {};
struct KBlockComment : seq<string<'/', '*'>, until<string<'*', '/'>>> {};
// Matches when KBlockComment has found no end, so it has to stand after that rule in KGap.
struct KEndlessComment : string<'/', '*'> {};
struct KDosEndOfFile : one<'\x1A'> {};
struct KGap : star<sor<space, KLineComment, KBlockComment, KEndlessComment, KDosEndOfFile>> {};

struct KSign : one<'+', '-'> {};
struct KHexadecimal : seq<one<'0'>, one<'x', 'X'>, plus<xdigit>> {};
struct KMantissa : sor<seq<plus<digit>, opt<one<'.'>, star<digit>>>, seq<one<'.'>, plus<digit>>> {};
struct KExponent : seq<one<'e', 'E'>, opt<KSign>, plus<digit>> {};
// Hexadecimal comes first. Otherwise the number would end after the 0 of "0x1F", and KWord would
// take the whole as a word.
struct KNumber : sor<KHexadecimal, seq<opt<KSign>, KMantissa, opt<KExponent>>> {};

/// LIN 1.3 files have names such as "2BitDig", and every version has values such as "5ms".
struct KUnit : sor<istring<'m', 's'>, istring<'k', 'b', 'p', 's'>, istring<'b', 'i', 't', 's'>> {};
struct KQuantity : seq<KNumber, opt<KUnit>, not_at<identifier_other>> {};
// "2BitDig" is no quantity, as a letter that starts no unit follows the 2, so it is one word.
// "5ms" is a quantity, so KNumber takes the 5 and "ms" becomes the next word. PEGTL runs no
// actions inside not_at, so the test adds no token.
struct KWord : seq<not_at<KQuantity>, star<digit>, identifier> {};

/// A text may span lines only if it ends like a value, so that a forgotten quote is blamed on its own line.
struct KOneLineText : seq<one<'"'>, until<one<'"'>, not_one<'\n'>>> {};
struct KLongText : seq<one<'"'>, until<one<'"'>>, at<KGap, one<';', ',', '}', '"'>>> {};
struct KText : sor<KOneLineText, KLongText> {};
struct KEndlessText : one<'"'> {};
struct KPrintable : range<'!', '~'> {};
struct KSymbol : seq<not_at<one<'{', '}', ';'>>, KPrintable> {};
// KSymbol would also match a quote, a sign or a digit, so it has to be tried last.
struct KAtom : seq<sor<KWord, KNumber, KText, KEndlessText, KSymbol>, KGap> {};

struct KStatements;
struct KOpeningBrace : one<'{'> {};
struct KClosingBrace : one<'}'> {};
struct KMissingBrace : eof {};
struct KBlock : seq<KOpeningBrace, KGap, KStatements, sor<KClosingBrace, KMissingBrace>, KGap> {};

/// Braces end a statement, except around a signal's initial bytes and the arguments of a schedule command.
struct KContinuation : at<sor<one<','>, keyword<'d', 'e', 'l', 'a', 'y'>>> {};
struct KSemicolon : one<';'> {};
struct KStatementStart : seq<not_at<one<'}'>>, at<KPrintable>> {};
// KContinuation consumes nothing, so the comma or "delay" after a closing brace is still there for
// the next round of atoms. In "x: 16, {1, 2}, y;" the comma after the brace keeps y in the same
// statement; without it, y would start a new one.
struct KStatementRule
    : seq<KStatementStart, list<seq<star<KAtom>, opt<KBlock>>, KContinuation>, opt<KSemicolon, KGap>> {};
// Tried before KStatementRule, so a lone ';' opens no statement. What does open one is then an
// atom or a block, which keeps mTokens from being empty.
struct KEmptyStatement : seq<one<';'>, KGap> {};
struct KStrayCharacter : not_one<'}'> {};
// What follows can only be '}' or the end of the text, as KStrayCharacter takes anything else and
// throws. KBlock and KFile therefore handle just those two cases.
struct KStatements : star<sor<KEmptyStatement, KStatementRule, KStrayCharacter>> {};

struct KStrayBrace : one<'}'> {};
struct KFile : seq<KGap, KStatements, sor<eof, KStrayBrace>> {};

}  // namespace NGrammar

/// Real files nest six deep. The limit keeps a hostile one from using up the stack.
constexpr std::size_t kMaxNesting = 32;

/// The blocks that are open, outermost first.
using KOpenBlocks = std::vector<KToken>;

// Needs a statement in the innermost block. KStatementStart adds it before a token is matched.
KStatement& CurrentStatement(KOpenBlocks& blocks) {
    return blocks.back().mBlock.back();
}

template <typename Rule>
struct KAction : tao::pegtl::nothing<Rule> {};

template <KToken::KKind kKind, std::size_t kQuotes = 0>
struct KAddToken {
    static void apply(const auto& input, KOpenBlocks& blocks) {
        const std::string_view text = input.string_view().substr(kQuotes, input.size() - 2 * kQuotes);
        CurrentStatement(blocks).mTokens.push_back({kKind, text, input.iterator().line, {}});
    }
};

template <const std::string_view& kMessage>
struct KFail {
    static void apply(const auto& input, KOpenBlocks& /*blocks*/) {
        throw KFileFault{input.iterator().line, std::string(kMessage)};
    }
};

constexpr std::string_view kEndlessComment = "this comment is never closed";
constexpr std::string_view kEndlessText = "this text has no closing quote";
constexpr std::string_view kStrayCharacter = "this character is allowed only in texts and comments";
constexpr std::string_view kStrayBrace = "this '}' closes nothing";

// clang-format off
template <> struct KAction<NGrammar::KWord> : KAddToken<KToken::KKind::kWord> {};
template <> struct KAction<NGrammar::KNumber> : KAddToken<KToken::KKind::kNumber> {};
template <> struct KAction<NGrammar::KText> : KAddToken<KToken::KKind::kText, 1> {};
template <> struct KAction<NGrammar::KSymbol> : KAddToken<KToken::KKind::kSymbol> {};
template <> struct KAction<NGrammar::KEndlessComment> : KFail<kEndlessComment> {};
template <> struct KAction<NGrammar::KEndlessText> : KFail<kEndlessText> {};
template <> struct KAction<NGrammar::KStrayCharacter> : KFail<kStrayCharacter> {};
template <> struct KAction<NGrammar::KStrayBrace> : KFail<kStrayBrace> {};
// clang-format on

template <>
struct KAction<NGrammar::KStatementStart> {
    static void apply0(KOpenBlocks& blocks) { blocks.back().mBlock.emplace_back(); }
};

template <>
struct KAction<NGrammar::KSemicolon> {
    static void apply0(KOpenBlocks& blocks) { CurrentStatement(blocks).mHasSemicolon = true; }
};

template <>
struct KAction<NGrammar::KOpeningBrace> {
    static void apply(const auto& input, KOpenBlocks& blocks) {
        // The stack also holds the file's own block, so its size is the depth of the brace being
        // opened: the 32nd is accepted and the 33rd throws.
        if (blocks.size() > kMaxNesting) {
            throw KFileFault{input.iterator().line, "the braces are nested too deeply"};
        }
        blocks.push_back({KToken::KKind::kBlock, input.string_view(), input.iterator().line, {}});
    }
};

template <>
struct KAction<NGrammar::KClosingBrace> {
    static void apply0(KOpenBlocks& blocks) {
        // The block leaves the stack first, so that CurrentStatement finds the statement in which
        // the brace was opened.
        KToken block = std::move(blocks.back());
        blocks.pop_back();
        CurrentStatement(blocks).mTokens.push_back(std::move(block));
    }
};

template <>
struct KAction<NGrammar::KMissingBrace> {
    // Blames the line of the opening brace, which the block has kept, and not the end of the text.
    static void apply0(KOpenBlocks& blocks) { throw KFileFault{blocks.back().mLine, "this '{' is never closed"}; }
};

}  // namespace

KToken ParseSyntax(std::string_view text) {
    // The file itself is the outermost block. No brace can close it, so it is still at the front
    // after parsing.
    KOpenBlocks blocks{{KToken::KKind::kBlock, {}, 1, {}}};
    tao::pegtl::memory_input input(text.data(), text.size(), "");
    // The result can be ignored, because KFile matches any text for which no action throws.
    tao::pegtl::parse<NGrammar::KFile, KAction>(input, blocks);
    return std::move(blocks.front());
}

}  // namespace TarnLib::NReader
