#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "host/windows/Field.h"
#include "host/windows/Ids.h"
#include "host/windows/Image.h"

/// What a window shows. The user can resize the window if it has a list, a tree or a client area that grows.
struct KTemplate {
    using KId = KTemplateId;

    std::string_view mTitle;
    std::vector<KField> mFields;  ///< From top to bottom.
    bool mHasMargin = true;
};

struct KMenuItem {
    KControlId mCommand;
    std::string_view mText;
    bool mIsEnabled = true;
    bool mIsChecked = false;
};

struct KMenu {
    using KId = KMenuId;

    void Remove(KControlId command);

    std::vector<KMenuItem> mItems;
};

/// A strip of images, addressed by index.
struct KBitmap {
    using KId = KBitmapId;

    std::vector<KImage> mImages;
};

struct KHelpTopic {
    using KId = KHelpId;

    std::string_view mTitle;
    std::string_view mText;
};

/// One area's resources of one kind. A table enters them when the host's library is loaded.
template <typename Resource>
class KResources {
public:
    KResources(std::initializer_list<std::pair<typename Resource::KId, Resource>> resources);

    /// An unknown id is reported and gives an empty resource.
    static const Resource& Load(typename Resource::KId id);
};

/// Shows the topic in a message box.
void GUIShowHelpContext(KHelpId context);
