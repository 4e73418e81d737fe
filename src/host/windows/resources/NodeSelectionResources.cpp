/*
 * Describes the dialog that offers the nodes of the loaded LIN descriptions in a list, which is
 * filled elsewhere.
 */
#include "host/windows/resources/NodeSelectionResources.h"

#include "host/windows/Resources.h"

namespace NNodeSelection {

using namespace NFields;

const KResources<KTemplate> kTemplates{
    {kTemplate,
     {"Select LIN Node",
      {Label("Nodes of the loaded LIN descriptions:", kPrompt), List(kNodeList).Width(40).Lines(14), DialogButtons()}}},
};

}  // namespace NNodeSelection
