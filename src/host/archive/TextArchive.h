#pragma once

#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/archive/FileVersion.h"

// The text form has one item to a line:
//
//   { TypeName     an object's header; the entry after it is the object's version
//   42             a number or a flag
//   "some text"    a text, with \\, \", \n and \r escaped
//   ~              the end of the interface section of an old text form
//   }              the object's footer
//
// A free line stands as it is, behind a backslash if it begins with one or with one of the three marks.

/// While it lives and no later archive does, it is what KPersistency works on.
class KArchive {
public:
    KArchive(const KArchive&) = delete;
    KArchive& operator=(const KArchive&) = delete;

    /// Null if there is none.
    static KArchive* GetInnermost();

    KFileVersion GetFileVersion() const { return mVersion; }

protected:
    explicit KArchive(KFileVersion version);
    virtual ~KArchive();

private:
    KFileVersion mVersion;
    KArchive* mpOuter;
};

/// Collects what is written as a text.
class KWriteArchive final : public KArchive {
public:
    class SerializationException : public std::exception {
    public:
        const char* what() const noexcept override { return "The archive refused an entry."; }
    };

    /// Once it holds `maxLines` lines, every write fails.
    explicit KWriteArchive(KFileVersion version = kCurrentFileVersion,
                           std::size_t maxLines = std::numeric_limits<std::size_t>::max())
        : KArchive(version), mFreeLines(maxLines) {}

    /// Each line ends with a line feed.
    const std::string& GetText() const { return mText; }

    bool WriteData(std::string_view line);
    bool WriteHeader(std::string_view typeName);
    bool WriteFooter();
    bool WriteEndOfInterface();

private:
    bool Append(std::string_view mark, std::string_view text);

    std::string mText;
    std::size_t mFreeLines;
};

/// Hands out a text line by line, never beyond the end of the object that is being read.
class KReadArchive final : public KArchive {
public:
    struct KFault {
        std::size_t mLine;  ///< Counted from 1.
        std::string mText;
    };

    explicit KReadArchive(std::string_view text, KFileVersion version = kCurrentFileVersion);

    /// The first thing that went wrong. Headers and footers that don't pair up are known from the start.
    const std::optional<KFault>& GetFault() const { return mFault; }

    /// Blames the line that was read last, unless there is a fault already.
    void NoteFault(std::string text);

    bool IsAtEnd() const { return mNext >= GetEnd(); }

    /// The index of the line that is read next, counted from 0 among the lines that SplitLines gives of the text.
    std::size_t GetLineIndex() const { return mNext; }
    bool Continues() const;
    bool IsAtObject() const;

    /// The next line of any kind, so that a loop over it also gets past nested objects.
    std::optional<std::string_view> ReadLine();

    /// The next line, unless it is a header.
    std::optional<std::string_view> ReadData();

    /// Reads a header and returns its type name.
    std::optional<std::string_view> EnterObject();

    /// Goes on behind the footer of the object that was entered last.
    void LeaveObject();

    void SkipEndOfInterface();

private:
    enum class KKind { kData, kHeader, kFooter, kEndOfInterface };

    struct KLine {
        KKind mKind;
        std::string mText;
        std::size_t mFooter = 0;  ///< Of a header: the index of its footer, or the number of lines if that is missing.
    };

    static KLine Parse(std::string_view line);
    void PairHeadersWithFooters();
    void NoteFaultAt(std::size_t index, std::string text);
    bool IsAt(KKind kind) const;
    std::size_t GetEnd() const { return mEnds.empty() ? mLines.size() : mEnds.back(); }

    std::vector<KLine> mLines;
    std::size_t mNext = 0;
    std::vector<std::size_t> mEnds;  ///< The footers of the entered objects, outermost first.
    std::optional<KFault> mFault;
};
