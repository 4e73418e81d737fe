#include "host/base/texts/SchedulerTexts.h"

namespace NSchedulerText {

const KResourceTable kTexts{
    {kCannotRegister,
     "The LIN Interactive Scheduler can't take part in this measurement. Check that it is on an active LIN bus."},
    {kNotSelected, "another node is simulated"},
};

}  // namespace NSchedulerText
