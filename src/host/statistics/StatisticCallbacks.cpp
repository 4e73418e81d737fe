#include "host/statistics/StatisticCallbacks.h"

#include <stdexcept>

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
    switch (kind) {
        case KValueKind::kCurrent:
            return mCurrent;
        case KValueKind::kMinimum:
            return mMinimum;
        case KValueKind::kMaximum:
            return mMaximum;
        case KValueKind::kAverage:
            return mAverage;
    }
    throw std::out_of_range("no such kind of statistic value");
}

}  // namespace HalvNet::StatisticCallbacks
