#pragma once

#include <optional>

#include "host/measurement/Measurement.h"
#include "lin/event/LinEvents.h"
#include "lin/statistics/LINStatisticsManager.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

inline constexpr std::int64_t kMs = 1'000'000;
inline constexpr std::int64_t kSecond = 1000 * kMs;

/// The tests' buses run at 20,000 bit/s.
inline constexpr std::int64_t kBit = 50'000;

// The rows and the frames of TestNetwork.
enum KTestRow : std::size_t { kMasterRow, kRowA, kRowB, kUnknownRow, kErrorsRow };
enum KTestId : std::uint8_t { kCommand = 0x10, kStatusA = 0x20, kStatusB, kEventA, kEventB, kEvents = 0x30, kStray };

/// A master and the slaves A and B. The error flag of A is bit 0 of StatusA and of EventA's second byte; B has three
/// bits at the start of StatusB. The configured NADs are 0x0A and 0x0B; A's initial NAD is 1.
std::string TestNetwork(int initialNadOfB = 2);

/// The record as the bus would give it from `start` to `end`. A header takes 34 bits, and a data byte follows it at
/// once.
template <typename Record>
Record During(std::int64_t start, std::int64_t end, Record record) {
    record.mStartOfFrame = start;
    record.mTimeStamp = end;
    record.mChannelBaudrate = 20'000;
    if constexpr (requires { record.mByteTimestamps; }) {
        record.mByteTimestamps = {start + 34 * kBit, start + 44 * kBit};
    }
    return record;
}

template <typename Record>
Record InETFSlot(Record record) {
    record.mETF = 1;
    return record;
}

KILinReceiveError ReceiveError(std::uint8_t id, std::uint8_t stateReason);

/// The statistics manager in a chain, with the test network on channel 1.
class KStatisticsFixture : public KNetworkFixture {
protected:
    explicit KStatisticsFixture(std::string_view iniText = {});

    /// Stops the measurement before, if there is one.
    void Start(KMeasurementMode mode = KMeasurementMode::kOffline);

    template <typename Record>
    void Feed(Record record) {
        mMeasurement->Feed(*CreateLinEvent(record));
    }

    /// As 5 ms of the bus, 10 ms after the last such event.
    template <typename Record>
    void FeedNext(Record record) {
        mLastStart += 10 * kMs;
        Feed(During(mLastStart, mLastStart + 5 * kMs, record));
    }

    static KLINStatisticsManager& Manager() { return KLINStatisticsManager::GetInstance(); }
    static NLIN::NStatisticsMonitor::ILINNetworkStatistic& Statistic(KLINStatisticIndex index, KChannel channel = 1);

    /// Of the statistic and then of each of its rows, such as "3: 1 2 - 0 0"; a dash is an unset value.
    static std::string ByRow(KLINStatisticIndex index, HalvNet::StatisticCallbacks::KValueKind kind = {});

    /// How many events of the type have come out of the manager.
    std::size_t Forwarded(KEventType type) const { return std::ranges::count(mForwarded, type); }

    std::vector<KEventType> mForwarded;
    KNodeChain mChain;
    std::optional<KMeasurement> mMeasurement;

private:
    std::int64_t mLastStart = 0;
};

/// Such as "4 2 4 3" for current, minimum, maximum and average; a dash is an unset value.
std::string Values(const HalvNet::StatisticCallbacks::IStatisticValues& values);
