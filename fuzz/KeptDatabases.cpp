#include "KeptDatabases.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "host/base/Path.h"
#include "host/database/DatabaseReader.h"

namespace fs = std::filesystem;

namespace {

/// An example is loaded under its own name and under numbered ones when it is attached to several channels at once.
constexpr std::size_t kMaxKept = 64;

struct KKept {
    std::string mText;
    TarnLib::KReadResult mResult;
};

}  // namespace

void KeepExampleDatabases(const fs::path& folder, const fs::path& examples) {
    std::set<fs::path> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(examples)) {
        copies.insert(folder / entry.path().filename());
    }
    TarnLib::SetDatabaseFileReader(
        [copies = std::move(copies), kept = std::map<std::pair<std::string, std::string>, KKept>()](
            const NPathUtils::KPath& file, const std::string& name) mutable {
            const auto text = ReadWholeFile(file);
            if (!text) {
                // For the error that a fresh read throws.
                return TarnLib::ReadDatabase(file, name);
            }
            std::pair key(file.ToStdString(), name);
            if (const auto found = kept.find(key); found != kept.end() && found->second.mText == *text) {
                return found->second.mResult;
            }
            TarnLib::KReadResult result = TarnLib::ParseDatabase(*text, file, name);
            if (copies.contains(file.Native()) && kept.size() < kMaxKept) {
                kept.try_emplace(std::move(key), KKept{*text, result});
            }
            return result;
        });
}
