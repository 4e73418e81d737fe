#include <memory>

#include "lin/module/ManagedLINCallbacks.h"
#include "lin/trigger/EventConfigurationChecker.h"
#include "lin/trigger/TriggerFixture.h"
#include "support/Deadline.h"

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

// The managed layer changes the checker with no setup call around each change, or from a hook of its own within a
// judge. Nothing matches frame 0x12 and pass on match stays clear, so every judge walks all entries and accepts the
// frame before and after each change: one that refuses it, or falls over a moved entry, saw a change half made.
TEST_F(Checker, AJudgeOnAnotherThreadSeesEachChangeCalledOnItsOwnWhole) {
    constexpr int kRounds = 300;
    constexpr int kJudges = 2;
    const auto pOther = Bridge::CreateLINConfigResponseEvent(0x13, 1);
    const auto pMatching = Bridge::CreateLINConfigResponseEvent(0x12, 1);
    const auto* pOtherEvent = dynamic_cast<const HalvNet::IConfigEvent*>(pOther.get());
    const auto* pMatchingEvent = dynamic_cast<const HalvNet::IConfigEvent*>(pMatching.get());
    for (const auto& [way, call] : WaysOfCalling()) {
        SCOPED_TRACE(way);
        const auto pChecker = CreateLINEventConfigurationChecker(false, true);
        pChecker->AddConfigEvent(pOtherEvent, 1);

        KJudgeThreads judges(kJudges, [&] {
            const std::shared_ptr<KRuntimeNode> pHook =
                pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
            const auto pFrame = std::make_shared<KLinMessage>(FrameRecord(0x12));
            return [pHook, pFrame] { return pHook->MainDispatcher(*pFrame) ? 0 : 1; };
        });
        for (int round = 0; round < kRounds; ++round) {
            judges.AwaitRound();
            EndsWithinASecond([&] {
                call([&] {
                    for (int entry = 0; entry < 4; ++entry) {
                        pChecker->AddConfigEvent(pOtherEvent, entry % 2 + 1);
                    }
                    pChecker->SetPassOnMatch(false);
                    pChecker->SetCheckActive(false);
                    pChecker->SetCheckActive(true);
                    pChecker->RemoveConfigEvents(2);
                    pChecker->RemoveConfigEvents(1);
                    pChecker->AddConfigEvent(pOtherEvent, 1);
                });
            });
        }
        EXPECT_EQ(judges.Stop(), 0);

        // Each of the four changes is made.
        const std::shared_ptr<KRuntimeNode> pHook = pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
        KLinMessage frame(FrameRecord(0x12));
        call([&] { pChecker->AddConfigEvent(pMatchingEvent, 3); });
        EXPECT_FALSE(pHook->MainDispatcher(frame));
        call([&] { pChecker->RemoveConfigEvents(3); });
        EXPECT_TRUE(pHook->MainDispatcher(frame));
        call([&] { pChecker->SetPassOnMatch(true); });
        EXPECT_FALSE(pHook->MainDispatcher(frame));
        call([&] { pChecker->SetCheckActive(false); });
        EXPECT_TRUE(pHook->MainDispatcher(frame));
    }
}

}  // namespace
