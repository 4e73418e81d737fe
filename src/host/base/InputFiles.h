#pragma once

#include <optional>
#include <string>

#include "host/base/Path.h"

// While a KInputFiles lives, every file that ReadInputFile is asked for is opened once, and its bytes are held: the
// callers that ask again, such as each query of an ini file, see the same bytes, and a pipe or a FIFO is read only by
// the first. It also knows each input that the job has read, so that the job can keep from writing over one.

/// The inputs of one job. One at a time.
class KInputFiles {
public:
    KInputFiles();
    KInputFiles(const KInputFiles&) = delete;
    KInputFiles& operator=(const KInputFiles&) = delete;
    ~KInputFiles();
};

/// The file's bytes, as ReadWholeFile reads them. While a KInputFiles lives, the outcome of the first call that could
/// open the file is held, and later calls for the same path give it again, with its errno.
std::optional<std::string> ReadInputFile(const NPathUtils::KPath& path);

/// Notes an input that is streamed rather than held, under the name that messages give it, while a KInputFiles lives.
void NoteInputFile(std::string name, int descriptor);

/// The name of an input of the job that is the regular file that `output` leads to, by whatever links; nothing if there
/// is none. A FIFO or a device is never written over. The read of `ownInput`, a file that the job reads and writes by
/// design, doesn't count.
std::optional<std::string> FindInputFileAt(const NPathUtils::KPath& output, const NPathUtils::KPath& ownInput = {});

/// The same for the file that an open descriptor, such as standard output, writes to.
std::optional<std::string> FindInputFileOn(int descriptor);
