#include "host/base/texts/ConsistencyTexts.h"

namespace NConsistencyText {

const KResourceTable kTexts{
    {kIdChanged, "The database has changed the identifier of the frame "},
    {kNameChanged, "The database has renamed the frame with the identifier "},
    {kRemoved, "This frame is no longer in the database. Choose another one for "},
    {kUnknownClient, "the settings that use it"},
};

}  // namespace NConsistencyText
