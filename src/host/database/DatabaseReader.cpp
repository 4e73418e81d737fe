/*
 * Turns the text of a database file into a network plus a list of warnings. ReadDatabaseFile picks
 * the installed reader or ReadDatabase, which fetches the text and hands it to ParseDatabase; that
 * runs the syntax pass, then the reader for the format, then finishes the builder.
 */
#include "host/database/DatabaseReader.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "host/base/InputFiles.h"
#include "host/base/Text.h"
#include "host/database/reader/Formats.h"

namespace TarnLib {
namespace {

using namespace NReader;

// Empty at the start, which makes ReadDatabaseFile fall back to ReadDatabase.
KDatabaseFileReader gReader;

void Read(std::string_view text, KBusBuilder& builder, KWarnings& warnings) {
    const KToken root = ParseSyntax(text);
    const auto beginsWith = [&](std::string_view mark) {
        // Looks at the first statement through a cursor of its own, so `file` still stands at the
        // start for the chosen reader. The test for an empty block must come first, as front()
        // needs an element.
        return !root.mBlock.empty() && KCursor(root.mBlock.front().mTokens, true, warnings).Accept(mark);
    };
    KCursor file({&root, 1}, true, warnings);
    if (beginsWith(kLdfMark)) {
        ReadLdf(file, builder);
    } else if (beginsWith(kNcfMark)) {
        ReadNcf(file, builder);
    } else {
        file.Fail(fmt::format("the file must begin with '{};' or '{};'", kLdfMark, kNcfMark));
    }
}

}  // namespace

KReadResult ParseDatabase(std::string_view text, const NPathUtils::KPath& file, const std::string& name) {
    const auto describe = [&file](std::size_t line, const std::string& message) {
        return fmt::format("{}:{}: {}", file.ToStdString(), line, message);
    };
    KBusBuilder builder(name, file);
    KWarnings warnings;
    try {
        Read(ToUtf8(SkipByteOrderMark(text)), builder, warnings);
    } catch (const KFileFault& fault) {
        // Warnings gathered up to the fault are dropped; the caller gets the error alone.
        throw KDatabaseError(describe(fault.mLine, fault.mText));
    }
    KReadResult result{std::move(builder).Finish(), {}};
    for (const auto& [line, warning] : warnings) {
        result.mWarnings.push_back(describe(line, warning));
    }
    return result;
}

KReadResult ReadDatabase(const NPathUtils::KPath& file, const std::string& name) {
    const auto text = ReadInputFile(file);
    if (!text) {
        // errno is read before other calls can overwrite it.
        const std::string reason = std::generic_category().message(errno);
        throw KDatabaseError(fmt::format("{}: {}", file.ToStdString(), reason));
    }
    return ParseDatabase(*text, file, name);
}

void SetDatabaseFileReader(KDatabaseFileReader reader) {
    gReader = std::move(reader);
}

KReadResult ReadDatabaseFile(const NPathUtils::KPath& file, const std::string& name) {
    return gReader ? gReader(file, name) : ReadDatabase(file, name);
}

std::string GetDefaultDatabaseName(const NPathUtils::KPath& file) {
    std::string name = file.Native().stem();
    // A file "front:door.ldf" gives the name "front_door".
    std::ranges::replace(name, ':', '_');
    return name;
}

}  // namespace TarnLib
