#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The statistics of a LIN channel. System variables and views address them by these numbers.
enum class KLINStatisticIndex : std::size_t {
    kBusload = 0,
    kBaudrateMaster = 1,
    kBaudrateDevMaster = 2,
    kFramesPerSecond = 3,
    kFrameCycleTime = 4,
    kFramesTotalCount = 5,
    kGoToSleepFrameCount = 6,
    kBusError = 7,
    kResponseError = 8,
    kETFResponse = 9,
    kETFCollision = 10,
    kETFResolution = 11,
    kWakeupDuration = 12,
    kHeaderTolerance = 13,
    kHeaderDuration = 14,
    kWakeupInitialization = 15,
    kResponseErrorSignal = 16,
    kResponseTolerance = 17,
    kResponseSpace = 18,
    kResponseDuration = 19,
    kDiagnosticNoRespCount = 20,
    kETFSingleIllegalResp = 21,
    kValidWakeupCount = 22,
    kSendError = 23,
    kSendErrorPerSecond = 24,
    kCRCError = 25,
    kCRCErrorPerSecond = 26,
    kReceiveError = 27,
    kReceiveErrorPerSecond = 28,
    kSyncError = 29,
    kSyncErrorPerSecond = 30,
    kWakeupsPerSecond = 31,
    kBusAwake = 32,
};

inline constexpr std::size_t kLINStatisticCount = 33;

enum class KStatisticQuantity {
    kMeasured,
    kCounted,  ///< A whole number, with a current value only.
    kShare,    ///< Two whole numbers that read "current of minimum".
};

struct KStatisticItem {
    std::string_view mName;
    std::string_view mUnit;
    KStatisticQuantity mQuantity = KStatisticQuantity::kMeasured;
};

const KStatisticItem& DescribeLINStatistic(KLINStatisticIndex index);

/// The rows of the bus-statistics window.
extern const std::array<KStatisticItem, 15> gLINStatisticItem;
