/*
 * Stores the box form as one unsigned number and reads it back without a range check, so a 7 in a
 * file is written out as 7 again.
 */
#include "lin/scheduler/LINInteractiveSchedulerData.h"

#include "lin/base/TextualEntry.h"

KBool KLINInteractiveSchedulerData::WriteObject() const {
    return WriteCatching([this] { WriteTextualEntry(static_cast<std::uint32_t>(mGrmn)); });
}

void KLINInteractiveSchedulerData::ReadFields(int /*version*/) {
    auto grmn = static_cast<std::uint32_t>(mGrmn);
    ReadTextualEntry(grmn);
    mGrmn = KLINInteractiveSchedulerGrmn{grmn};
}

std::istream& operator>>(std::istream& stream, KLINInteractiveSchedulerData& /*data*/) {
    HOST_REPORT("false");
    return stream;
}
