#include "host/statistics/StatisticCallbacks.h"

#include <array>

namespace HalvNet::StatisticCallbacks {

void IStatisticValues::ResetValues(bool keepCount) {
    mCurrent = mMinimum = mMaximum = mAverage = kUnset;
    if (!keepCount) {
        mCount = 0;
    }
    mSum = 0;
    mText.clear();
}

double IStatisticValues::GetValue(KValueKind kind) const {
    // In the order of KValueKind.
    static constexpr std::array kValues{&IStatisticValues::mCurrent, &IStatisticValues::mMinimum,
                                        &IStatisticValues::mMaximum, &IStatisticValues::mAverage};
    return this->*kValues.at(static_cast<std::size_t>(kind));
}

}  // namespace HalvNet::StatisticCallbacks
