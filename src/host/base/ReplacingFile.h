#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "host/base/Path.h"

/// An output file that is written beside its target and takes the target's place only in Commit, so that a failed or
/// killed run leaves the earlier file whole. A device or a pipe is written directly. The first error sticks.
class KReplacingFile {
public:
    explicit KReplacingFile(const NPathUtils::KPath& target);

    /// Writes to standard output directly, whatever that is.
    static KReplacingFile ForStandardOutput();

    KReplacingFile(const KReplacingFile&) = delete;
    KReplacingFile& operator=(const KReplacingFile&) = delete;

    /// Discards what was not committed.
    ~KReplacingFile();

    /// Buffered, so an error may show only in a later call.
    bool Write(std::string_view bytes);

    [[nodiscard]] bool Commit();

    /// Set from the start if the file could not be created.
    std::error_code GetError() const { return mError; }

private:
    /// Takes the descriptor over.
    explicit KReplacingFile(int file) : mFile(file) { Expect(mFile >= 0); }

    void OpenDraft();
    bool NameDraft();
    bool Flush();
    bool WriteOut(std::string_view bytes);
    bool Expect(bool succeeded);

    std::filesystem::path mTarget;
    std::filesystem::path mDraft;  ///< Empty unless a draft lies in the folder under this name.
    bool mIsNameless = false;      ///< Where the file system allows it, so that a killed run leaves no draft behind.
    int mFile = -1;
    std::string mBuffer;
    std::error_code mError;
};
