/*
 * Finds, reads and splits files for the tests, and gives a test a temporary folder of its own.
 */
#include "support/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

using NPathUtils::KPath;

KPath SourceFile(std::string_view name) {
    return KPath(LIN_SOURCE_DIR) / KPath(std::string(name));
}

KPath BuiltFile(std::string_view name) {
    return KPath(LIN_BINARY_DIR) / KPath(std::string(name));
}

std::string Contents(const KPath& file) {
    const auto bytes = ReadWholeFile(file);
    EXPECT_TRUE(bytes) << "Can't read " << file.ToStdString();
    return bytes.value_or("");
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        // Drops the line and its LF. With "a\nb" that is 2 characters, then 1: the min keeps a
        // last line without LF from going past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

KTempFolder::KTempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lin-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    mPath = KPath(pattern);
}

KTempFolder::~KTempFolder() {
    // A failed removal is ignored, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(mPath.Native(), ignored);
}

KPath KTempFolder::File(std::string_view name) const {
    return mPath / KPath(std::string(name));
}

KPath KTempFolder::Write(std::string_view name, std::string_view bytes) const {
    KPath file = File(name);
    // The name may contain folders, which are made first.
    std::filesystem::create_directories(file.GetFolder().Native());
    // Flushed before the stream is tested, so that a failed write shows.
    EXPECT_TRUE(std::ofstream(file.Native(), std::ios::binary) << bytes << std::flush);
    return file;
}

std::vector<std::string> KTempFolder::List() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(mPath.Native())) {
        names.push_back(entry.path().filename());
    }
    // The directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}
