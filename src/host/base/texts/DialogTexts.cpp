#include "host/base/texts/DialogTexts.h"

namespace NDialogText {

const KResourceTable kTexts{
    {kNoNode, "(no node)"},

    {kOfferEditor, "The node capability file could not be read. Do you want to open it in the editor?"},
    {kAcceptButton, "Accept Settings"},
    {kNcfFiles, "Node capability files"},
    {kNoSlaveNode, "No slave node is selected, or it is no longer in its file. Choose the slave to be tested."},
    {kNoLdf, "This network has no LIN description. Give it one, or choose another network."},
    {kNoNetwork, "The tester is on no network. Choose the LIN network of the slave to be tested."},
    {kSlaveNotTestable, "There are no conformance tests for the protocol of this slave. Choose another slave."},
    {kNcfEditorTip, "Open the node capability file in the editor"},
    {kProtocolTip, "The protocol that the slave declares.\nIt decides which test cases are written."},

    {kOutOfRange, "Enter a value from $MinVal$ to $MaxVal$."},
    {kRealOutOfRange, "Enter a value greater than %g and at most %g."},
    {kNoTraceWindowName, "Enter the name of the trace window whose lines are to go into the report."},
    {kRelayModuleUnavailable, "The test system no longer has this relay module. Choose another one."},
    {kNotANumber, "This is not a number that the field can hold. Correct the entry."},

    {kRX3300Reset, "Power cycle by an RX3300 interface"},
    {kRelboxReset, "Power cycle by a Relbox relay"},
    {kManualReset, "Manual reset"},
    {kSoftwareReset, "Software reset after bus idle"},
    {kNoReset, "No reset"},
    {kRM6400Reset, "Power cycle by an RM6400 relay module"},
    {kDefaultRelayModule, "(first available module)"},
};

}  // namespace NDialogText
