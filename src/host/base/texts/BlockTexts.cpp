#include "host/base/texts/BlockTexts.h"

namespace NBlockText {

const KResourceTable kTexts{
    {kRenameTitle, "Rename Block"},
    {kRename, "Re&name..."},
    {kNameProperty, "Name"},
    {kActiveProperty, "Active"},
    {kComment, "Co&mment..."},
    {kActivate, "&Active"},
    {kCut, "Cu&t"},
    {kRemove, "&Remove"},
    {kConfigure, "&Configure..."},
    {kInactive, "block is switched off"},
};

}  // namespace NBlockText
