#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <QList>
#include <QString>
#include <QStringView>
#include <gtest/gtest.h>

#include "host/windows/qt/PathText.h"

// The measure is the test's own, so that what a cut keeps follows from the text alone and from no font.

namespace {

enum class KMeasure { kUnits, kCharacters };

/// Whether `text` takes at most `limit` UTF-16 units, or `limit` characters (code points) if so measured.
std::function<bool(const QString&)> AtMost(qsizetype limit, KMeasure measure) {
    return [=](const QString& text) {
        return (measure == KMeasure::kUnits ? text.size() : static_cast<qsizetype>(text.toUcs4().size())) <= limit;
    };
}

std::u16string Shorten(std::u16string_view path, const std::function<bool(const QString&)>& fits) {
    return NWidgets::ShortenPath(QStringView(path).toString(), fits).toStdU16String();
}

struct KCut {
    std::u16string_view mPath;
    KMeasure mMeasure;
    qsizetype mLimit;
    std::u16string_view mShown;
};

TEST(ShortenPath, GivesWayInTheFoldersFirstAndThenAtTheStartOfTheName) {
    for (const KCut& cut : std::initializer_list<KCut>{
             {u"a.ini", KMeasure::kUnits, 5, u"a.ini"},
             {u"/configurations/door/a.ini", KMeasure::kUnits, 12, u"/co\u2026or/a.ini"},
             {u"C:\\configurations\\door\\a.ini", KMeasure::kUnits, 7, u"\u2026\\a.ini"},
             {u"C:\\x\\window-lifter-front.ini", KMeasure::kUnits, 10, u"\u2026front.ini"},
             {u"window-lifter-front.ini", KMeasure::kUnits, 10, u"\u2026front.ini"},
             // Split by units, the same room keeps "/ab" before the mark and one letter after it.
             {u"/ab\U0001F697\U0001F697\U0001F697\U0001F697/x.ini", KMeasure::kCharacters, 11,
              u"/a\u2026\U0001F697\U0001F697/x.ini"},
         }) {
        SCOPED_TRACE(QStringView(cut.mPath).toString().toStdString());
        EXPECT_EQ(Shorten(cut.mPath, AtMost(cut.mLimit, cut.mMeasure)), std::u16string(cut.mShown));
    }
}

TEST(ShortenPath, KeepsWholeCharactersWhereHalfOfOneWouldStillFit) {
    for (const KCut& cut : std::initializer_list<KCut>{
             // Letters of two UTF-16 units each, in the folders and in the name.
             {u"/\U0001F697\U0001F697\U0001F697\U0001F697\U0001F697\U0001F697/\U0001F6AA\U0001F6AA.ini",
              KMeasure::kUnits, 16, u"/\U0001F697\u2026\U0001F697/\U0001F6AA\U0001F6AA.ini"},
             {u"/x/\U0001D5C2\U0001D5C2\U0001D5C2\U0001D5C2\U0001D5C2\U0001D5C2.ini", KMeasure::kUnits, 12,
              u"\u2026\U0001D5C2\U0001D5C2\U0001D5C2.ini"},
             // Letters of a base and a combining mark.
             {u"/x/e\u0301e\u0301e\u0301e\u0301.ini", KMeasure::kUnits, 10, u"\u2026e\u0301e\u0301.ini"},
             // A letter outside the Basic Multilingual Plane before Devanagari, Bengali or Thai, where Qt 6.4's finder
             // also parts the surrogates and puts letters apart from their marks and joiners.
             {u"/doors/\U0001F6AA\u0915\u093E\u0930.ini", KMeasure::kUnits, 9, u"\u2026\u0915\u093E\u0930.ini"},
             {u"/\U0001F6AA\u0995\u09BE\u09B0/x.ini", KMeasure::kUnits, 10, u"/\u2026\u09B0/x.ini"},
             {u"/doors/\U0001F6AA\u0E01\u0E49\u0E32.ini", KMeasure::kUnits, 9, u"\u2026\u0E01\u0E49\u0E32.ini"},
             {u"/doors/\U0001F6AA\u0995\u0301.ini", KMeasure::kUnits, 6, u"\u2026.ini"},
             {u"/doors/\U0001F6AA\u0E01\u200D.ini", KMeasure::kUnits, 6, u"\u2026.ini"},
         }) {
        SCOPED_TRACE(QStringView(cut.mPath).toString().toStdString());
        EXPECT_EQ(Shorten(cut.mPath, AtMost(cut.mLimit, cut.mMeasure)), std::u16string(cut.mShown));
        // A cut by UTF-16 units fills the room to its last unit; here only part of a character would fill it.
        EXPECT_EQ(static_cast<qsizetype>(cut.mShown.size()), cut.mLimit - 1)
            << "the room must be one unit more than the whole characters take";
    }
}

}  // namespace
