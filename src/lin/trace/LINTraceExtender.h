#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/base/Types.h"
#include "host/trace/EventSpecificData.h"
#include "lin/base/Channel.h"

class KLINTraceLineEventSpecificData;

/// What an extender and its copies share: the last event of each channel, and the lines that wait for the next one.
struct KLINTraceExtenderRTBuffer {
    KLINTraceExtenderRTBuffer() = default;
    KLINTraceExtenderRTBuffer(const KLINTraceExtenderRTBuffer&) = delete;
    KLINTraceExtenderRTBuffer& operator=(const KLINTraceExtenderRTBuffer&) = delete;
    /// Lets go of all the lines that still wait.
    ~KLINTraceExtenderRTBuffer();

    /// Takes every line out of the waiting lists, and deletes those that the trace has let go of.
    void UnregisterAllESData();

    std::int64_t mLastSofNS = 0;  ///< Of any channel.
    KChannelTable<std::int64_t> mLastEofNSChan;
    KChannelTable<std::vector<KLINTraceLineEventSpecificData*>> mWaitingData;
};

/// Links the trace lines of LIN bus events with their neighbours on the same channel.
class KLINTraceExtender final : public ITraceLineEventSpecificDataExtender {
public:
    KLINTraceExtender();
    /// Shares the other's buffer.
    KLINTraceExtender(const KLINTraceExtender& other) = default;
    KLINTraceExtender& operator=(const KLINTraceExtender&) = delete;
    ~KLINTraceExtender() override = default;

    void Initialize() override;
    void InitializeExtender() { Initialize(); }
    void Deinitialize() override;

    /// Records a new event of `channel` (1..64) from `startOfFrame` to `endOfFrame` and gives its line's data: `pData`,
    /// or else new data when `create` is not 0, or null. The lines that waited on the channel learn the start.
    KLINTraceLineEventSpecificData* ProcessNewESD(KLINTraceLineEventSpecificData* pData, int create,
                                                  std::int64_t& startOfFrame, KChannel channel, bool isSofForSlotDelay,
                                                  std::int64_t& endOfFrame);

    /// How many extenders share the buffer.
    long GetShareCount() const { return mBuffer.use_count(); }

private:
    std::shared_ptr<KLINTraceExtenderRTBuffer> mBuffer;
};
