#include "host/windows/qt/PathText.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <QTextBoundaryFinder>

namespace NWidgets {
namespace {

constexpr char32_t kZeroWidthNonJoiner = U'\u200C';
constexpr char32_t kZeroWidthJoiner = U'\u200D';

/// What belongs to the character before it, and so can't start one.
constexpr std::array kMarkCategories{QChar::Mark_NonSpacing, QChar::Mark_SpacingCombining, QChar::Mark_Enclosing};
constexpr std::array kJoiners{kZeroWidthNonJoiner, kZeroWidthJoiner};

/// The most of `count` characters for which `fits` holds, where fewer never fit worse; 0 if none fit.
qsizetype MostThatFit(qsizetype count, const std::function<bool(qsizetype)>& fits) {
    qsizetype most = 0;
    while (most < count) {
        const qsizetype more = (most + count + 1) / 2;
        if (fits(more)) {
            most = more;
        } else {
            count = more - 1;
        }
    }
    return most;
}

/// Whether a boundary that the finder gives at `at` may stand. After a character outside the Basic Multilingual
/// Plane, the finder of Qt 6.4 also gives some within a surrogate pair and before a mark or a joiner when a letter
/// of Devanagari, Bengali or Thai follows.
bool MayStartCharacter(const QString& text, qsizetype at) {
    if (at == 0) {
        return true;
    }
    if (text[at - 1].isHighSurrogate() && text[at].isLowSurrogate()) {
        return false;
    }
    const char32_t code = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()
                              ? QChar::surrogateToUcs4(text[at], text[at + 1])
                              : text[at].unicode();
    return std::ranges::find(kMarkCategories, QChar::category(code)) == kMarkCategories.end() &&
           std::ranges::find(kJoiners, code) == kJoiners.end();
}

/// A text as the characters that a reader sees, so that a cut never splits a surrogate pair or parts a letter from
/// its marks.
class KCharacters {
public:
    explicit KCharacters(QString text) : mText(std::move(text)) {
        QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, mText);
        for (qsizetype at = 0; at >= 0 && at < mText.size(); at = boundaries.toNextBoundary()) {
            if (MayStartCharacter(mText, at)) {
                mStarts.push_back(at);
            }
        }
    }

    qsizetype Count() const { return static_cast<qsizetype>(mStarts.size()); }
    QString Left(qsizetype count) const { return mText.left(Start(count)); }
    QString Right(qsizetype count) const { return mText.mid(Start(Count() - count)); }

private:
    /// In UTF-16 code units; the end of the text for `index` Count().
    qsizetype Start(qsizetype index) const { return index < Count() ? mStarts[index] : mText.size(); }

    QString mText;
    std::vector<qsizetype> mStarts;
};

}  // namespace

QString ShortenPath(const QString& full, const std::function<bool(const QString&)>& fits) {
    if (fits(full)) {
        return full;
    }
    const QString mark = QStringLiteral("\u2026");
    const qsizetype nameStart = std::max(full.lastIndexOf('/'), full.lastIndexOf('\\')) + 1;
    const KCharacters name(full.mid(nameStart));
    if (nameStart > 0 && fits(mark + full.mid(nameStart - 1))) {
        // The last separator stays, so that what follows the ellipsis reads as a file name.
        const KCharacters folders(full.left(nameStart - 1));
        const QString end = full.mid(nameStart - 1);
        const auto keeping = [&](qsizetype kept) {
            return folders.Left(kept - kept / 2) + mark + folders.Right(kept / 2) + end;
        };
        return keeping(MostThatFit(folders.Count() - 1, [&](qsizetype kept) { return fits(keeping(kept)); }));
    }
    return mark + name.Right(MostThatFit(name.Count(), [&](qsizetype kept) { return fits(mark + name.Right(kept)); }));
}

}  // namespace NWidgets
