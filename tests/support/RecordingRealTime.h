#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/measurement/RTStub.h"

/// Stands behind the real-time calls while it lives and writes them down as "RTLinSetDlc(1, 16, 4)". Flags read 0 and
/// 1, arrays [1, 2], texts stand without quotes.
class KRecordingRealTime final : public IRealTimeLayer {
public:
    KRecordingRealTime() : mpPrevious(SetRealTimeLayer(this)) {}
    KRecordingRealTime(const KRecordingRealTime&) = delete;
    ~KRecordingRealTime() { SetRealTimeLayer(mpPrevious); }

    /// The calls since the last time of asking.
    std::vector<std::string> TakeCalls() { return std::exchange(mCalls, {}); }

    void Execute(const KRTCommand& command) override;
    bool IsMasterMode(KChannel channel) const override { return mMasterChannels.contains(channel); }
    bool CanSetMasterModeDuringMeasurement(KChannel channel) const override {
        return mSwitchableChannels.contains(channel);
    }
    std::optional<KRTHardwareInfo> GetHardwareInfo(KChannel channel) const override;

    std::set<KChannel> mMasterChannels;
    std::set<KChannel> mSwitchableChannels;
    std::map<KChannel, KRTHardwareInfo> mHardware;

private:
    IRealTimeLayer* mpPrevious;
    std::vector<std::string> mCalls;
};
