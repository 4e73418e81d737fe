#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "lin/module/ManagedLINCallbacks.h"
#include "lin/trigger/EventConfigurationChecker.h"
#include "lin/trigger/TriggerFixture.h"

namespace {

using HalvNet::MeasurementSetupCallbacks::CreateLINEventConfigurationChecker;
namespace Bridge = HalvNet::LINCallbacks;

class Checker : public KTriggerFixture {};

// The managed layer swaps the rule by which frame 0x12 passes, in two steps a call: between them the checker would
// refuse it. A judge that got in between the steps, or while the entries change, is what the gate keeps out.
TEST_F(Checker, AJudgeThatComesDuringAChangeSeesItWhole) {
    constexpr int kRounds = 300;
    constexpr int kJudges = 2;
    const auto pChecker = CreateLINEventConfigurationChecker(true, true);
    const auto pStatus = Bridge::CreateLINConfigResponseEvent(0x12, 1);
    const auto* pEvent = dynamic_cast<const HalvNet::IConfigEvent*>(pStatus.get());
    {
        const KMSThreadMgr::KSetupCall call;
        pChecker->AddConfigEvent(pEvent, 1);
    }

    std::atomic<bool> isDone = false;
    std::atomic<int> refusals = 0;
    std::atomic<int> verdicts = 0;
    std::vector<std::thread> judges;
    for (int judge = 0; judge < kJudges; ++judge) {
        // Made here, beside the checker: the judges only use them.
        auto pHook = pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
        auto pFrame = std::make_unique<KLinMessage>(FrameRecord(0x12));
        judges.emplace_back([&, pHook = std::move(pHook), pFrame = std::move(pFrame)] {
            while (!isDone) {
                if (!pHook->MainDispatcher(*pFrame)) {
                    ++refusals;
                }
                ++verdicts;
            }
        });
    }
    for (int round = 0; round < kRounds; ++round) {
        // The judges have their say between the calls, so that each call finds them at work.
        for (const int seen = verdicts; verdicts == seen;) {
            std::this_thread::yield();
        }
        const KMSThreadMgr::KSetupCall call;
        if (round % 2 == 0) {
            pChecker->RemoveConfigEvents(1);
            pChecker->SetPassOnMatch(false);
        } else {
            pChecker->SetPassOnMatch(true);
            pChecker->AddConfigEvent(pEvent, 1);
        }
    }
    isDone = true;
    for (std::thread& judge : judges) {
        judge.join();
    }
    EXPECT_EQ(refusals, 0);
}

}  // namespace
