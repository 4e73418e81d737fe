#include "host/base/texts/GeneralTexts.h"

namespace NGeneralText {

const KResourceTable kTexts{
    {kConfigurationDataUnreadable,
     "A part of the configuration could not be read. Check its settings before you save the configuration again."},
    {kMessageCaption, "LIN"},
};

}  // namespace NGeneralText
