#include "host/base/texts/TraceTexts.h"

namespace NTraceText {

const KResourceTable kTexts{
    {kScheduleChange, "LIN Schedule Change"},
    {kSleepMode, "LIN Sleep Mode"},
    {kWakeup, "LIN Wake-up"},
    {kSpike, "LIN Spike"},
    {kLongDominantSignal, "LIN Long Dominant Signal"},
};

}  // namespace NTraceText
