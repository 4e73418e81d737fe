#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Reads a file line by line in constant memory, as an input of the job. Throws KFailure when the file can't be opened
/// or read.
class KLineReader {
public:
    /// Characters of a line, without its LF or CR LF.
    static constexpr std::size_t kMaxLength = 4096;

    struct KLine {
        /// Without the line end; a CR that no LF follows is part of the text. Valid until the next line is read. Only
        /// the beginning of a line that is too long.
        std::string_view mText;
        bool mIsTooLong;
        bool mHasLineEnd;
    };

    /// "-" is standard input.
    explicit KLineReader(const std::string& fileName);
    KLineReader(const KLineReader&) = delete;
    KLineReader& operator=(const KLineReader&) = delete;
    ~KLineReader();

    /// Nothing at the end of the file.
    std::optional<KLine> ReadLine();

    /// Whether what is still to be read begins with these bytes. Reads no line.
    bool NextStartsWith(std::string_view bytes);

    /// As messages give it.
    const std::string& GetName() const { return mName; }

    /// How much has been read, from 0 to 1; nothing if the size is unknown.
    std::optional<double> GetProgress() const;

private:
    /// Reads on behind what is left of the current line. False at the end of the file.
    bool Refill();
    [[noreturn]] void Fail() const;

    std::string mName;
    int mFile;
    std::unique_ptr<char[]> mBuffer;  ///< Not cleared: only what has been read is looked at.
    std::string_view mUnread;
    std::uint64_t mBytesRead = 0;
    bool mIsAtEnd = false;
};
