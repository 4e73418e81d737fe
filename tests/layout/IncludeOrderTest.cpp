#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "support/Files.h"

// Includes point one way: src/linhost may include src/lin, src/lin may include src/host, and within src/lin a folder
// includes only itself and the folders beneath it. Qt stays inside src/host/windows.

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kPieces{"host", "lin", "linhost"};

/// A folder of src/lin, or one beneath it that has a place of its own. It may include the folders of lower levels, and
/// `alsoIncludes`, a neighbour on its own level.
struct ModuleFolder {
    std::string_view name;
    int level;
    std::string_view alsoIncludes = {};
};

constexpr std::array kModuleFolders{
    ModuleFolder{"base", 0},
    ModuleFolder{"record", 1},
    ModuleFolder{"channel", 2},
    ModuleFolder{"event", 3},
    ModuleFolder{"trace", 4},
    ModuleFolder{"log", 4},
    ModuleFolder{"log/replay", 4},
    ModuleFolder{"trigger", 4},
    ModuleFolder{"statistics", 4},
    ModuleFolder{"master", 4},
    ModuleFolder{"scheduler", 4, "master"},
    ModuleFolder{"tester", 4},
    ModuleFolder{"module", 5},
};

std::string_view FirstStep(std::string_view path) {
    return path.substr(0, path.find('/'));
}

const ModuleFolder* FindModuleFolder(std::string_view name) {
    const auto* found = std::ranges::find(kModuleFolders, name, &ModuleFolder::name);
    return found == kModuleFolders.end() ? nullptr : found;
}

/// The folder of a path in src/lin: its first two steps where the order names them, else its first.
std::string_view ModuleFolderOf(std::string_view path) {
    const std::string_view inModule = path.substr(std::min(path.find('/'), path.size() - 1) + 1);
    const std::string_view first = FirstStep(inModule);
    const std::string_view firstTwo = inModule.substr(0, inModule.find('/', first.size() + 1));
    return FindModuleFolder(firstTwo) != nullptr ? firstTwo : first;
}

/// Why the file `source` (a path from src) may not include `target`, or nothing when it may.
std::optional<std::string> Objection(std::string_view source, std::string_view target, bool quoted) {
    const bool qt = !quoted && target.size() > 1 && target[0] == 'Q' &&
                    ((target[1] >= 'A' && target[1] <= 'Z') || target[1] == 't');
    if (qt && !source.starts_with("host/windows/")) {
        return "Qt belongs in host/windows";
    }
    const auto* targetPiece = std::ranges::find(kPieces, FirstStep(target));
    if (targetPiece == kPieces.end()) {
        return quoted ? std::optional<std::string>("write includes from src") : std::nullopt;
    }
    const auto* sourcePiece = std::ranges::find(kPieces, FirstStep(source));
    if (sourcePiece == kPieces.end()) {
        return std::nullopt;
    }
    if (targetPiece > sourcePiece) {
        return "src/" + std::string(*sourcePiece) + " may not include src/" + std::string(*targetPiece);
    }
    if (*sourcePiece != "lin" || *targetPiece != "lin") {
        return std::nullopt;
    }
    const std::string_view from = ModuleFolderOf(source);
    const std::string_view to = ModuleFolderOf(target);
    for (const std::string_view folder : {from, to}) {
        if (FindModuleFolder(folder) == nullptr) {
            return "lin/" + std::string(folder) + " has no place in the order of the module's folders";
        }
    }
    const ModuleFolder& includer = *FindModuleFolder(from);
    if (from == to || FindModuleFolder(to)->level < includer.level || to == includer.alsoIncludes) {
        return std::nullopt;
    }
    return "lin/" + std::string(from) + " may not include lin/" + std::string(to);
}

/// One line "FILE:LINE: include: why" for each include under `root` that points against the order, by file name.
std::vector<std::string> FindBackwardIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);

    std::vector<std::string> findings;
    for (const fs::path& file : files) {
        const std::string source = file.lexically_relative(root).generic_string();
        int number = 0;
        for (const std::string& line : Lines(Contents(NPathUtils::KPath(file.string())))) {
            ++number;
            std::smatch include;
            if (!std::regex_search(line, include, kInclude)) {
                continue;
            }
            if (const auto why = Objection(source, include[2].str(), include[1] == "\"")) {
                findings.push_back("src/" + source + ":" + std::to_string(number) + ": " + include[2].str() + ": " +
                                   *why);
            }
        }
    }
    return findings;
}

TEST(IncludeOrder, HoldsForEverySourceFile) {
    EXPECT_THAT(FindBackwardIncludes(SourceFile("src").Native()), IsEmpty());
}

struct IncludeCase {
    std::string_view file;
    std::string_view line;
    std::string_view finding;  // after "FILE:LINE: ", empty where the include is allowed
};

constexpr std::array kIncludeCases{
    IncludeCase{"lin/event/A.h", R"(#include "lin/trace/B.h")", "lin/trace/B.h: lin/event may not include lin/trace"},
    IncludeCase{"lin/base/A.h", R"(#include "lin/record/B.h")", "lin/record/B.h: lin/base may not include lin/record"},
    IncludeCase{"lin/trace/A.cpp", R"(#include "lin/log/B.h")", "lin/log/B.h: lin/trace may not include lin/log"},
    IncludeCase{"lin/log/A.cpp", R"(#include "lin/log/replay/B.h")",
                "lin/log/replay/B.h: lin/log may not include lin/log/replay"},
    IncludeCase{"lin/log/replay/A.cpp", R"(#include "lin/log/B.h")",
                "lin/log/B.h: lin/log/replay may not include lin/log"},
    IncludeCase{"lin/master/A.cpp", R"(#include "lin/scheduler/B.h")",
                "lin/scheduler/B.h: lin/master may not include lin/scheduler"},
    IncludeCase{"lin/tester/dialogs/A.cpp", R"(#include "lin/module/B.h")",
                "lin/module/B.h: lin/tester may not include lin/module"},
    IncludeCase{"lin/gadget/A.cpp", R"(#include "lin/base/B.h")",
                "lin/base/B.h: lin/gadget has no place in the order of the module's folders"},
    IncludeCase{"host/setup/A.h", R"(#include "lin/event/B.h")", "lin/event/B.h: src/host may not include src/lin"},
    IncludeCase{"lin/module/A.cpp", R"(#  include "linhost/B.h")", "linhost/B.h: src/lin may not include src/linhost"},
    IncludeCase{"lin/trace/B.cpp", R"(#include "Columns.h")", "Columns.h: write includes from src"},
    IncludeCase{"lin/trace/C.cpp", R"(#include "../log/B.h")", "../log/B.h: write includes from src"},
    IncludeCase{"lin/trace/D.cpp", R"(#include <QString>)", "QString: Qt belongs in host/windows"},
    IncludeCase{"linhost/A.cpp", R"(#include <QtWidgets/QWidget>)", "QtWidgets/QWidget: Qt belongs in host/windows"},
    IncludeCase{"host/windows/qt/A.cpp", R"(#include <QWidget>)", ""},
    IncludeCase{"lin/scheduler/A.cpp", R"(#include "lin/master/B.h")", ""},
    IncludeCase{"lin/module/B.cpp", R"(#include "lin/tester/storage/B.h")", ""},
    IncludeCase{"lin/tester/dialogs/B.cpp", R"(#include "lin/tester/settings/B.h")", ""},
    IncludeCase{"lin/trigger/A.cpp", R"(#include "lin/event/B.h")", ""},
    IncludeCase{"lin/log/replay/B.cpp", R"(#include "lin/log/replay/B.h")", ""},
    IncludeCase{"lin/log/replay/C.cpp", R"(#include "lin/event/B.h")", ""},
    IncludeCase{"lin/module/C.cpp", R"(#include "lin/log/replay/B.h")", ""},
    IncludeCase{"lin/record/A.h", R"(#include "host/base/B.h")", ""},
    IncludeCase{"linhost/commands/A.cpp", R"(#include "lin/module/B.h")", ""},
    IncludeCase{"lin/channel/A.h", R"(// #include "lin/module/B.h")", ""},
    IncludeCase{"lin/channel/B.h", R"(#include <vector>)", ""},
};

TEST(IncludeOrder, NamesEveryIncludeThatPointsAgainstIt) {
    const KTempFolder folder;
    std::vector<std::string> expected;
    for (const IncludeCase& include : kIncludeCases) {
        folder.Write(include.file, "#pragma once\n\n" + std::string(include.line) + "\n");
        if (!include.finding.empty()) {
            expected.push_back("src/" + std::string(include.file) + ":3: " + std::string(include.finding));
        }
    }
    EXPECT_THAT(FindBackwardIncludes(folder.Path().Native()), UnorderedElementsAreArray(expected));
}

}  // namespace
