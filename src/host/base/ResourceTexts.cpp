#include "host/base/ResourceTexts.h"

#include <unordered_map>

#include "host/base/Check.h"

namespace {

std::unordered_map<KTextId, std::string_view>& Texts() {
    static std::unordered_map<KTextId, std::string_view> sTexts;
    return sTexts;
}

}  // namespace

KResourceTable::KResourceTable(std::initializer_list<std::pair<KTextId, std::string_view>> texts) {
    for (const auto& text : texts) {
        const bool idIsUnique = Texts().insert(text).second;
        HOST_CHECK(idIsUnique);
    }
}

std::string_view LoadResourceText(KTextId id) {
    const auto found = Texts().find(id);
    return found == Texts().end() ? std::string_view{} : found->second;
}
