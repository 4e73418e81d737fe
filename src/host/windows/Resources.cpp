#include "host/windows/Resources.h"

#include <map>

#include "host/base/Check.h"
#include "host/base/MessageBox.h"

namespace {

template <typename Resource>
std::map<typename Resource::KId, Resource>& GetEntries() {
    static std::map<typename Resource::KId, Resource> sEntries;
    return sEntries;
}

}  // namespace

void KMenu::Remove(KControlId command) {
    std::erase_if(mItems, [command](const KMenuItem& item) { return item.mCommand == command; });
}

template <typename Resource>
KResources<Resource>::KResources(std::initializer_list<std::pair<typename Resource::KId, Resource>> resources) {
    for (const auto& resource : resources) {
        const bool isIdUnused = GetEntries<Resource>().insert(resource).second;
        HOST_CHECK(isIdUnused);
    }
}

template <typename Resource>
const Resource& KResources<Resource>::Load(typename Resource::KId id) {
    static const Resource sEmpty{};
    const auto& entries = GetEntries<Resource>();
    return HOST_CHECK(entries.contains(id)) ? entries.at(id) : sEmpty;
}

template class KResources<KTemplate>;
template class KResources<KMenu>;
template class KResources<KBitmap>;
template class KResources<KHelpTopic>;

void GUIShowHelpContext(KHelpId context) {
    const KHelpTopic& topic = KResources<KHelpTopic>::Load(context);
    PopupAppMsgBox(topic.mText, topic.mTitle);
}
