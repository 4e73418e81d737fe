#include "host/base/texts/FilterTexts.h"

namespace NFilterText {

const KResourceTable kTexts{
    {kLinFilter, "LIN events"},
    {kLinFrames, "Frames"},
    {kLinErrors, "Errors"},
    {kLinSleepAndWakeup, "Go-to-sleep commands and wake-ups"},
    {kLinStateEvents, "State changes"},
};

}  // namespace NFilterText
