#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/database/Frame.h"

namespace TarnLib {

enum class KSlotKind : std::int32_t {
    kAssignFrameIdRange = 0,
    kAssignFrameId = 1,
    kAssignNad = 2,
    kConditionalChangeNad = 3,
    kDataDump = 4,
    kDiagnostic = 5,  ///< MasterReq or SlaveResp.
    kEventTriggered = 6,
    kFreeFormat = 7,
    kSaveConfiguration = 8,
    kSporadic = 9,
    kUnassignFrameId = 10,
    kUnconditional = 11,
};

class ILINScheduleSlot {
public:
    KSlotKind GetKind() const { return mKind; }

    /// MasterReq for a configuration command. The frame of an event-triggered or sporadic slot lists the associated
    /// frames.
    const ILINFrame& GetFrame() const { return *mpFrame; }

    /// Time until the next slot, in ms; never negative.
    double GetDelay() const { return mDelay; }

    /// The master request that a configuration command sends; nothing for a slot that names a frame.
    const std::optional<KFrameData>& GetRequest() const { return mRequest; }

private:
    friend KBusBuilder;

    KSlotKind mKind = KSlotKind::kUnconditional;
    const ILINFrame* mpFrame = nullptr;
    double mDelay = 0;
    std::optional<KFrameData> mRequest;
};

class ILINScheduleTable {
public:
    const std::string& GetName() const { return mName; }
    const KCollection<ILINScheduleSlot>& GetSlots() const { return mSlots; }

private:
    friend KBusBuilder;

    std::string mName;
    KCollection<ILINScheduleSlot> mSlots;
};

}  // namespace TarnLib
