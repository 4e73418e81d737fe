/*
 * Reads a text file of supplier ids into a map once, when the single instance is first asked for,
 * and then answers look-ups from that map. Initialize splits the text into lines and
 * AddSupplierFromString turns each into an entry or skips it. If the file can't be located or
 * read, the map stays empty and look-ups give empty names.
 */
#include "lin/channel/LinServiceIdManager.h"

#include <charconv>
#include <ranges>
#include <utility>

#include "host/base/IniFile.h"
#include "host/base/InputFiles.h"
#include "host/base/Text.h"
#include "lin/base/Initialization.h"

namespace {

// The carriage return is among them so that lines ending in "\r\n" leave none in the name; "\n" is
// already used up by the split.
constexpr std::string_view kBlanks = " \t\r\v\f";

// Shrinks each run of blanks to one space: " Alpha \t Beta " becomes "Alpha Beta".
std::string JoinWords(std::string_view text) {
    std::string joined;
    for (text = Trim(text, kBlanks); !text.empty(); text = Trim(text, kBlanks)) {
        const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
        joined.append(joined.empty() ? "" : " ").append(word);
        text.remove_prefix(word.size());
    }
    return joined;
}

}  // namespace

const NPathUtils::KPath KLinServiceIdManager::m_sFileName("LinSupplierIDs.ini");

KLinServiceIdManager::KLinServiceIdManager() {
    TQAssertInitializedLinDll();
    Initialize();
}

const KLinServiceIdManager& KLinServiceIdManager::Instance() {
    static const KLinServiceIdManager sInstance;
    return sInstance;
}

std::string KLinServiceIdManager::GetSupplierAsStr(std::uint16_t supplierId) const {
    const auto found = mSuppliers.find(supplierId);
    return found != mSuppliers.end() ? found->second : std::string();
}

bool KLinServiceIdManager::Initialize() {
    const NPathUtils::KPath file = GetFullFilePath();
    const auto text = file.IsEmpty() ? std::nullopt : ReadInputFile(file);
    if (!text) {
        return false;
    }
    // A byte order mark left in place would make the first line fail to parse as a number.
    for (const auto line : std::views::split(SkipByteOrderMark(*text), '\n')) {
        AddSupplierFromString({line.begin(), line.end()});
    }
    return true;
}

bool KLinServiceIdManager::AddSupplierFromString(std::string_view line) {
    line = Trim(line, kBlanks);
    // With base 16, from_chars doesn't accept the prefix and would stop after the zero.
    if (line.starts_with("0x") || line.starts_with("0X")) {
        line.remove_prefix(2);
    }
    std::uint16_t id = 0;
    const auto [pIdEnd, error] = std::from_chars(line.data(), line.data() + line.size(), id, 16);
    std::string name = JoinWords(line.substr(pIdEnd - line.data()));
    // Refuses lines without a leading hexadecimal number or without a name, and ids above FFFF.
    // "0x1F Alpha" passes as id 31.
    if (error != std::errc{} || name.empty()) {
        return false;
    }
    // The first entry for an id stays; later duplicates are dropped, though the call still returns
    // true.
    mSuppliers.try_emplace(id, std::move(name));
    return true;
}

NPathUtils::KPath KLinServiceIdManager::GetFullFilePath() {
    const NPathUtils::KPath folder = gTessaroIniPath.GetFolder();
    return folder.IsEmpty() ? folder : folder / m_sFileName;
}
