#include "host/base/texts/MasterTexts.h"

namespace NMasterText {

const KResourceTable kTexts{
    {kNoMasterNode, "None"},
    {kNeedsLinChannel, "The LIN Interactive Master needs a LIN channel. Configure one, or switch the block off."},
    {kWindowTitle, "LIN Interactive Master"},
    {kDelayColumn, "Delay [ms]"},
    {kScheduleColumn, "Schedule table / slot"},
    {kBlockName, "LIN Interactive Master"},
    {kUnconditionalFrame, "Unconditional"},
    {kDynamic, "dynamic"},
    {kReserved, "reserved"},
    {kDiagnosticFrame, "Diagnostic"},
    {kEventTriggeredFrame, "Event-triggered"},
    {kSporadicFrame, "Sporadic"},
    {kAssignFrameId, "AssignFrameId"},
    {kUnassignFrameId, "UnassignFrameId"},
    {kAssignNad, "AssignNAD"},
    {kFreeFormat, "FreeFormat"},
    {kTypeColumn, "Type"},
    {kTableIndex, "Table"},
    {kCycleTime, "Cycle time"},
    {kActiveSlots, "Active slots"},
    {kSlotIndex, "Slot"},
    {kFrameLength, "Length"},
    {kChecksum, "Checksum"},
    {kFrameIndex, "Frame"},
    {kSimulated, "simulated"},
    {kNotSimulated, "not simulated"},
    {kMasterModeOff, " master mode is off"},
    {kNoChannelAssigned, " no LIN channel"},
};

}  // namespace NMasterText
