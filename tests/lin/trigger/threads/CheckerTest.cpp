#include <memory>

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

    KJudgeThreads judges(kJudges, [&] {
        const std::shared_ptr<KRuntimeNode> pHook = pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
        const auto pFrame = std::make_shared<KLinMessage>(FrameRecord(0x12));
        return [pHook, pFrame] { return pHook->MainDispatcher(*pFrame) ? 0 : 1; };
    });
    for (int round = 0; round < kRounds; ++round) {
        judges.AwaitRound();
        const KMSThreadMgr::KSetupCall call;
        if (round % 2 == 0) {
            pChecker->RemoveConfigEvents(1);
            pChecker->SetPassOnMatch(false);
        } else {
            pChecker->SetPassOnMatch(true);
            pChecker->AddConfigEvent(pEvent, 1);
        }
    }
    EXPECT_EQ(judges.Stop(), 0);
}

}  // namespace
