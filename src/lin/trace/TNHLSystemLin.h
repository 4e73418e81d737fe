#pragma once

#include <memory>
#include <string>

#include "host/trace/HLSystem.h"

/// The LIN system of the trace's high-level event tree: four groups of event categories with their colours.
class KTNHLSystemLin final : public KTNHLSystem {
public:
    /// The categories; the groups are kFrameEvents, kErrorEvents, kNMEvents and kStatusEvents.
    enum KCategory : int {
        kFrameEvents = 0,
        kUnconditionalFrame = 1,
        kEventTriggeredFrame = 2,
        kMasterRequest = 3,
        kSlaveResponse = 4,
        kErrorEvents = 5,
        kTransmissionError = 6,
        kReceiveError = 7,
        kChecksumError = 8,
        kOtherErrorEvents = 9,
        kNMEvents = 10,
        kWakeupSignal = 11,
        kSleepCommand = 12,
        kStatusEvents = 13,
        kScheduleChange = 14,
        kSleepModeChange = 15,
        kOtherStatusEvents = 16,
    };
    static constexpr int kCategoryCount = 17;
    /// The trace's number for LIN.
    static constexpr int kSysType = 2;

    KTNHLSystemLin();

    std::unique_ptr<KTNHLSystem> Clone() const override;
    int GetSysType() const override { return kSysType; }
    std::string GetSysTypeName() const override { return "LIN"; }
    bool GetDefaultHilighting(int categoryId, KTNEventHLInfo& item) const override;
    /// "Unknown", with a report, for a category that LIN hasn't.
    std::string GetItemName(int categoryId) const override;
    bool IsGroup(int categoryId) const override;
};

/// Checks that the module is initialised.
std::unique_ptr<KTNHLSystem> CreateKTNHLSystemLin();
