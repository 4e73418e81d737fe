#include "host/database/DatabaseReader.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "host/base/Text.h"
#include "host/database/reader/Formats.h"

namespace TarnLib {
namespace {

using namespace NReader;

void Read(std::string_view text, KBusBuilder& builder, KWarnings& warnings) {
    const KToken root = ParseSyntax(text);
    const auto beginsWith = [&](std::string_view mark) {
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

std::string Describe(const NPathUtils::KPath& file, std::size_t line, const std::string& message) {
    return fmt::format("{}:{}: {}", file.ToStdString(), line, message);
}

/// What a text makes, before the warnings name the file.
struct KParsed {
    std::unique_ptr<const ILINBus> mpBus;
    KWarnings mWarnings;
};

KParsed Parse(std::string_view text, const NPathUtils::KPath& file, const std::string& name) {
    KBusBuilder builder(name, file);
    KWarnings warnings;
    try {
        Read(ToUtf8(SkipByteOrderMark(text)), builder, warnings);
    } catch (const KFileFault& fault) {
        throw KDatabaseError(Describe(file, fault.mLine, fault.mText));
    }
    return {std::move(builder).Finish(), std::move(warnings)};
}

KReadResult Finish(std::unique_ptr<const ILINBus> pBus, const KWarnings& warnings, const NPathUtils::KPath& file) {
    KReadResult result{std::move(pBus), {}};
    for (const auto& [line, warning] : warnings) {
        result.mWarnings.push_back(Describe(file, line, warning));
    }
    return result;
}

/// The networks that the first files to load made, so that the same bytes read again are only copied: a host attaches
/// the same few descriptions again and again. Only the first eight are kept, so that the heap grows at those loads
/// and never again, however many files are read.
class KKeptFiles {
public:
    KKeptFiles() { mFiles.reserve(kMaxFiles); }

    KReadResult Read(std::string_view text, const NPathUtils::KPath& file, const std::string& name) {
        if (auto copy = Copy(text, file, name)) {
            return std::move(*copy);
        }
        KParsed parsed = Parse(text, file, name);
        Keep(text, parsed);
        return Finish(std::move(parsed.mpBus), parsed.mWarnings, file);
    }

private:
    static constexpr std::size_t kMaxFiles = 8;

    struct KKept {
        std::string mText;
        std::unique_ptr<const ILINBus> mpNetwork;  ///< Handed out only as copies, so its objects belong to nobody else.
        KWarnings mWarnings;
    };

    /// Nothing unless the text is one that is kept.
    std::optional<KReadResult> Copy(std::string_view text, const NPathUtils::KPath& file, const std::string& name) {
        const std::scoped_lock lock(mMutex);
        const auto kept = std::ranges::find(mFiles, text, &KKept::mText);
        if (kept == mFiles.end()) {
            return std::nullopt;
        }
        return Finish(KBusBuilder::Copy(*kept->mpNetwork, name, file), kept->mWarnings, file);
    }

    void Keep(std::string_view text, const KParsed& parsed) {
        const std::scoped_lock lock(mMutex);
        if (mFiles.size() < kMaxFiles && std::ranges::find(mFiles, text, &KKept::mText) == mFiles.end()) {
            mFiles.push_back({std::string(text), KBusBuilder::Copy(*parsed.mpBus, {}, {}), parsed.mWarnings});
        }
    }

    std::mutex mMutex;
    std::vector<KKept> mFiles;
};

}  // namespace

KReadResult ParseDatabase(std::string_view text, const NPathUtils::KPath& file, const std::string& name) {
    KParsed parsed = Parse(text, file, name);
    return Finish(std::move(parsed.mpBus), parsed.mWarnings, file);
}

KReadResult ReadDatabase(const NPathUtils::KPath& file, const std::string& name) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        const std::string reason = std::generic_category().message(errno);
        throw KDatabaseError(fmt::format("{}: {}", file.ToStdString(), reason));
    }
    static KKeptFiles kept;
    return kept.Read(*text, file, name);
}

std::string GetDefaultDatabaseName(const NPathUtils::KPath& file) {
    std::string name = file.Native().stem();
    std::ranges::replace(name, ':', '_');
    return name;
}

}  // namespace TarnLib
