#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An LDF and a node capability file share one shape: statements of words, numbers, texts and symbols, with further
// statements in braces. The grammar knows only that shape, so the readers can step over whatever they don't know.

namespace TarnLib::NReader {

/// Ends the reading; DatabaseReader.cpp adds the file's name.
struct KFileFault {
    std::size_t mLine;
    std::string mText;
};

struct KStatement;

struct KToken {
    enum class KKind : std::uint8_t { kWord, kNumber, kText, kSymbol, kBlock };

    KKind mKind;
    std::string_view mText;  ///< Points into the file's text; a text is without its quotes, a block is "{".
    std::size_t mLine;
    std::vector<KStatement> mBlock;
};

struct KStatement {
    std::vector<KToken> mTokens;  ///< Never empty.
    bool mHasSemicolon = false;
};

/// The whole text as one block. Throws KFileFault.
KToken ParseSyntax(std::string_view text);

}  // namespace TarnLib::NReader
