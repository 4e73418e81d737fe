#include "TriggerFixture.h"

#include <fmt/format.h>

std::string EventTriggeredLdf(int statusId) {
    return fmt::format(R"(LIN_description_file;
LIN_protocol_version = "2.1";
LIN_language_version = "2.1";
LIN_speed = 19.2 kbps;
Nodes {{ Master: Master, 5 ms, 0.1 ms; Slaves: Slave; }}
Signals {{ State: 8, 0, Slave, Master; Level: 8, 0, Slave, Master; }}
Frames {{ Status: {:#x}, Slave, 2 {{ State, 8; }} Other: 0x13, Slave, 2 {{ Level, 8; }} }}
Event_triggered_frames {{ Events: 0x30, Status; }}
)",
                       statusId);
}

KILinMessage FrameRecord(std::uint8_t id, std::initializer_list<std::uint8_t> data, KLinDirection direction) {
    KILinMessage record = MakeFrame(id, data);
    record.mDir = direction;
    return record;
}

KJudgeThreads::KJudgeThreads(int count, const std::function<KRound()>& makeJudge) {
    for (int judge = 0; judge < count; ++judge) {
        mJudges.emplace_back([this, round = makeJudge()](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                mRefusals += round();
                ++mRounds;
            }
        });
    }
}

void KJudgeThreads::AwaitRound() const {
    for (const int seen = mRounds; mRounds == seen;) {
        std::this_thread::yield();
    }
}

int KJudgeThreads::Stop() {
    for (std::jthread& judge : mJudges) {
        judge.request_stop();
    }
    for (std::jthread& judge : mJudges) {
        judge.join();
    }
    mJudges.clear();
    return mRefusals;
}
