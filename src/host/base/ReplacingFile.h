#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "host/base/Path.h"

/// An output file that is written beside its target and takes the target's place only in Commit, so that a failed or
/// killed run leaves the earlier file whole. A link as the target stays one, and the file that it leads to is written.
/// A device or a pipe is written directly. The first error sticks.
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

    /// The file is on the disk before it takes its name, and TERM, INT and HUP wait until it has. False too where the
    /// folder fails to keep the new name, though the file is then in place.
    [[nodiscard]] bool Commit();

    /// Set from the start if the file could not be created.
    std::error_code GetError() const { return mError; }

private:
    /// Takes the descriptor over.
    explicit KReplacingFile(int file) : mFile(file) { Expect(mFile >= 0); }

    void OpenDraft();
    bool NameDraft();
    /// Closes the file and removes the draft that has a name.
    void Discard();
    bool Flush();
    bool WriteOut(std::string_view bytes);
    bool Expect(bool succeeded);
    /// Keeps `error` unless an earlier one is kept; false for an error.
    bool Fail(std::error_code error);

    std::filesystem::path mTarget;
    std::filesystem::path mDraft;  ///< Empty unless a draft lies in the folder under this name.
    bool mIsNameless = false;      ///< Where the file system allows it, so that a killed run leaves no draft behind.
    int mFile = -1;
    std::string mBuffer;
    std::error_code mError;
};

/// While it lives, hears the first error of every KReplacingFile of this thread as it happens, so that a caller can
/// name the reason why a file that another part writes for it could not be written. The innermost one hears it.
class KWriteErrorListener {
public:
    explicit KWriteErrorListener(std::function<void(std::error_code)> listener);
    ~KWriteErrorListener();

    KWriteErrorListener(const KWriteErrorListener&) = delete;
    KWriteErrorListener& operator=(const KWriteErrorListener&) = delete;

private:
    friend class KReplacingFile;

    static void Tell(std::error_code error);

    std::function<void(std::error_code)> mListener;
    KWriteErrorListener* mpOuter;
};
