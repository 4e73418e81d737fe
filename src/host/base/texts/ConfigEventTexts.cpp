#include "host/base/texts/ConfigEventTexts.h"

namespace NConfigEventText {

const KResourceTable kTexts{
    {kLinReceiveError, "LIN receive error"},
};

}  // namespace NConfigEventText
