#include "host/statistics/LINStatisticItems.h"

namespace {

using enum KStatisticQuantity;

constexpr std::array<KStatisticItem, kLINStatisticCount> kStatistics{{
    {"Bus load", "%"},
    {"Header baud rate", "bit/s"},
    {"Header baud rate deviation", "%"},
    {"Frame rate", "1/s"},
    {"Frame cycle time", "ms"},
    {"Frames", "", kCounted},
    {"Go-to-sleep commands", "", kCounted},
    {"Bus errors", "", kCounted},
    {"Response errors", "", kCounted},
    {"Event-triggered responses", "", kShare},
    {"Event-triggered collisions", "", kShare},
    {"Resolved collisions", "", kShare},
    {"Wake-up duration", "us"},
    {"Header tolerance", "%"},
    {"Header duration", "ms"},
    {"Time from wake-up to header", "ms"},
    {"Response error signals", "", kCounted},
    {"Response tolerance", "%"},
    {"Response space", "us"},
    {"Response duration", "ms"},
    {"Unanswered diagnostic headers", "", kCounted},
    {"Illegal event-triggered responses", "", kShare},
    {"Valid wake-ups", "", kCounted},
    {"Send errors", "", kCounted},
    {"Send error rate", "1/s"},
    {"Checksum errors", "", kCounted},
    {"Checksum error rate", "1/s"},
    {"Receive errors", "", kCounted},
    {"Receive error rate", "1/s"},
    {"Sync errors", "", kCounted},
    {"Sync error rate", "1/s"},
    {"Wake-up rate", "1/s"},
    {"Bus awake", "", kCounted},
}};

}  // namespace

const KStatisticItem& DescribeLINStatistic(KLINStatisticIndex index) {
    return kStatistics.at(static_cast<std::size_t>(index));
}

constexpr std::array<KStatisticItem, 15> gLINStatisticItem{{
    {"Bus load", "%"},
    {"Peak load", "%"},
    {"Frames", "1/s"},
    {"Frames", "total"},
    {"Send errors", "1/s"},
    {"Send errors", "total"},
    {"Checksum errors", "1/s"},
    {"Checksum errors", "total"},
    {"Receive errors", "1/s"},
    {"Receive errors", "total"},
    {"Sync errors", "1/s"},
    {"Sync errors", "total"},
    {"Wake-ups", "1/s"},
    {"Valid wake-ups", "total"},
    {"Bus state", ""},
}};
