// Raw event records of every LIN type, one after the other: each made an event, asked everything that its class
// answers, cloned, and fed to a measurement that counts them and logs them both as text and as binary objects; the
// trace shows them.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "FuzzHost.h"
#include "Sinks.h"
#include "host/measurement/Measurement.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/event/LinEvents.h"
#include "linhost/ChannelStartup.h"

namespace {

/// Lays the bytes at the front of the input over a fresh record, so that zeros keep its defaults.
template <typename Record>
Record TakeRecord(std::string_view& input) {
    Record record;
    std::array<char, sizeof record> bytes{};
    std::memcpy(bytes.data(), &record, sizeof record);
    const std::size_t size = std::min(input.size(), sizeof record);
    for (std::size_t index = 0; index < size; ++index) {
        bytes[index] = static_cast<char>(bytes[index] ^ input[index]);
    }
    input.remove_prefix(size);
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

/// Asks the event whatever its class answers about it, so that each answer is computed once from strange fields.
template <typename Event>
void AskEverything(const Event& event) {
    KLogLine line{};
    for (const KPrintMode mode : {KPrintMode::kNumeric, KPrintMode::kSymbolic}) {
        for (const KNumberBase base : {KNumberBase::kHexadecimal, KNumberBase::kDecimal}) {
            event.CoerceToString(line, {mode, base}, event.GetMsgTimeNS());
            Require(std::memchr(line.data(), '\0', line.size()) != nullptr, "a log line ends within its buffer");
        }
    }
    bool isInitialNAD = false;
    static_cast<void>(event.GetNADForPublisher(isInitialNAD));
    static_cast<void>(event.GetIdForPublisher());
    static_cast<void>(event.GetEventKey());
    static_cast<void>(event.Hash());
    static_cast<void>(event.IsConfigEvent());
    static_cast<void>(event.IsNMFilterable());
    static_cast<void>(event.IsIgnorableError());
    static_cast<void>(event.IsPlaceholder());
    static_cast<void>(event.GetMemoryUsage());
    static_cast<void>(event.GetSecondaryTimeIn10us());
    static_cast<void>(event.SignalObjectAction());
    std::uint64_t count = 0;
    static_cast<void>(event.GetCountOfEvents(count));

    if constexpr (requires { event.GetBitTimeNs(); }) {
        static_cast<void>(event.GetBitTimeNs());
        static_cast<void>(event.GetStartOfFrame());
    }
    if constexpr (requires { event.GetSynchBreakLength(); }) {
        static_cast<void>(event.GetSynchBreakLength());
        static_cast<void>(event.GetSynchDelimiterLength());
    }
    if constexpr (requires { event.GetBestHeaderBaudrate(); }) {
        static_cast<void>(event.GetBestHeaderBaudrate());
        static_cast<void>(event.GetIdWithParity());
        static_cast<void>(event.GetNAD());
        static_cast<void>(event.IsDynamicFrame());
    }
    if constexpr (requires { event.GetEndOfHeader(); }) {
        static_cast<void>(event.GetEndOfHeader());
        static_cast<void>(event.GetEventDuration());
        static_cast<void>(event.GetHeaderDurationInBitTimes());
        static_cast<void>(event.GetFullDurationInBitTimes());
        for (std::size_t index = 0; index <= 8; ++index) {
            static_cast<void>(event.GetDatabyteTimestamp(index));
        }
    }
    if constexpr (requires { event.GetValidBytes(); }) {
        static_cast<void>(event.GetValidBytes());
    }
    if constexpr (requires { event.GetEOF(); }) {
        static_cast<void>(event.GetEOF());
        static_cast<void>(event.GetEarlyStopbitOffsetResponse());
        for (int index = -1; index <= 8; ++index) {
            static_cast<void>(event.GetDataByte(index));
        }
    }
    if constexpr (requires { event.GetChecksum(); }) {
        static_cast<void>(event.GetChecksum());
        static_cast<void>(event.IsGoToSleepFrame());
        static_cast<void>(event.IsEventTriggeredFrame());
        static_cast<void>(event.GetNADForSubscriber(isInitialNAD));
    }
    if constexpr (requires { event.GetStartOfByte(); }) {
        static_cast<void>(event.GetReason());
        static_cast<void>(event.GetNumBytes());
        static_cast<void>(event.GetStartOfByte());
    }
    if constexpr (requires { event.GetEndOfResponse(); }) {
        static_cast<void>(event.GetEndOfResponse());
    }
    if constexpr (requires { event.GetTimeDiff(0); }) {
        for (int index = -1; index <= 4; ++index) {
            static_cast<void>(event.GetTimeDiff(index));
        }
    }
    if constexpr (requires { event.GetTypeString(); }) {
        static_cast<void>(event.GetTypeString());
    }

    const KEventClone clone = event.DoClone();
    Require(clone->UniqEq(event) && event.UniqEq(*clone), "a clone is the same as its event");
    Require(clone->Hash() == event.Hash(), "a clone has its event's hash");
}

/// Takes the next record from the input and feeds its event.
using KFeed = void (*)(std::string_view& input, KMeasurement& measurement);

template <typename Class>
struct KDescribe {
    static constexpr KFeed Get() {
        using Event = typename Class::KEvent;
        constexpr KEventType type = Class::kType;
        return [](std::string_view& input, KMeasurement& measurement) {
            auto record = TakeRecord<typename Event::KRecord>(input);
            record.mType = type;
            KAnlyzEventData anlyzData;
            const std::unique_ptr<KLinEvent> pEvent = CreateLinEvent(record, &anlyzData);
            const auto* pTyped = dynamic_cast<const Event*>(pEvent.get());
            Require(pTyped != nullptr, "each type has its class");
            AskEverything(*pTyped);
            measurement.Feed(*pEvent);
        };
    }
};

constexpr auto kEventClasses = DescribeLinEventClasses<KDescribe>();

}  // namespace

void Fuzz(const KFuzzHost& host, std::string_view input) {
    // The events report a record that the hardware should never send, such as a time-out on an idle bus, with one.
    TolerateInternalChecks();
    KEventSinks::ChooseSettings(host, input);
    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, kFuzzedChannels);
    PrepareLinChannels();

    KNodeChain chain;
    const KEventSinks sinks(host, chain);
    {
        KMeasurement measurement(KMeasurementMode::kOnline, chain);
        measurement.Start();
        // Each record begins with a byte that picks its type.
        while (!input.empty()) {
            const auto choice = static_cast<std::uint8_t>(input.front());
            input.remove_prefix(1);
            kEventClasses[choice % kEventClasses.size()](input, measurement);
        }
        measurement.Stop();
    }
    sinks.Finish();
}
