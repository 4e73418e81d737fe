#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TriggerFixture.h"
#include "host/measurement/Measurement.h"
#include "lin/log/replay/LINOfflineDispatchNode.h"
#include "lin/module/ManagedLINCallbacks.h"
#include "lin/trigger/ConfigLINEventWithoutID.h"
#include "lin/trigger/EventConfigurationChecker.h"

namespace {

using HalvNet::IEventConfigurationChecker;
using HalvNet::LINCallbacks::IConfigLINStatusAndErrorEvent;
using HalvNet::MeasurementSetupCallbacks::CreateLINEventConfigurationChecker;
namespace Bridge = HalvNet::LINCallbacks;

/// Plays the managed layer: the whole test is one call into the set-up, on the thread that also judges.
class Checker : public KTriggerFixture {
protected:
    const KMSThreadMgr::KSetupCall mSetupCall;
};

struct KPhases final : IManagedHookWrapper {
    void OnInitMeasurement() override { mPhases.push_back("init"); }
    void OnStartMeasurement() override { mPhases.push_back("start"); }
    void OnStopMeasurement() override { mPhases.push_back("stop"); }
    void OnEndMeasurement() override { mPhases.push_back("end"); }

    std::vector<std::string> mPhases;
};

bool Accepts(IEventConfigurationChecker& checker, const KILinMessage& record) {
    return checker.GetEventProcessor().IsEventAccepted(KLinMessage(record));
}

/// The identifiers of the frames that got past the chain's hooks.
struct KPassed {
    void operator()(KGeneralEvent& event) {
        if (const auto* pFrame = dynamic_cast<const KLinMessage*>(&event)) {
            mIds.push_back(pFrame->GetId());
        } else if (event.GetType() != KEventType::kMeasurementStart &&
                   event.GetType() != KEventType::kMeasurementStop) {
            mIds.push_back(-static_cast<int>(event.GetType()));
        }
    }
    std::vector<int>& mIds;
};

TEST_F(Checker, AnInactiveCheckerAcceptsEveryEvent) {
    const auto pChecker = CreateLINEventConfigurationChecker(false, false);
    const auto pFrame = Bridge::CreateLINConfigResponseEvent(0x10, 1);
    pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pFrame.get()), 1);
    EXPECT_FALSE(pChecker->IsCheckActive());
    EXPECT_TRUE(Accepts(*pChecker, FrameRecord(0x10)));
    pChecker->SetCheckActive(true);
    EXPECT_FALSE(Accepts(*pChecker, FrameRecord(0x10)));
}

TEST_F(Checker, PassOnMatchDecidesWhatPassesAndEveryChangeWaitsForTheThreads) {
    const std::uint64_t before = KMSThreadMgr::Instance().GetSynchronizations();
    const auto pChecker = CreateLINEventConfigurationChecker(false, true);
    const auto pFrame = Bridge::CreateLINConfigResponseEvent(0x10, 1);
    pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pFrame.get()), 1);
    EXPECT_FALSE(Accepts(*pChecker, FrameRecord(0x10)));
    EXPECT_TRUE(Accepts(*pChecker, FrameRecord(0x11)));

    pChecker->SetPassOnMatch(true);
    EXPECT_TRUE(pChecker->GetPassOnMatch());
    EXPECT_TRUE(Accepts(*pChecker, FrameRecord(0x10)));
    EXPECT_FALSE(Accepts(*pChecker, FrameRecord(0x11)));
    EXPECT_EQ(KMSThreadMgr::Instance().GetSynchronizations() - before, 2U);
}

TEST_F(Checker, RemovingAKeyRemovesAllItsEntriesAndNoOther) {
    KEventConfigurationChecker<KLinEvent> checker(true, true);
    const auto pFirst = Bridge::CreateLINConfigResponseEvent(0x10, 1);
    const auto pSecond = Bridge::CreateLINConfigResponseEvent(0x11, 1);
    const auto pThird = Bridge::CreateLINConfigStatusAndErrorEvent(0, 1);
    checker.AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pFirst.get()), 7);
    checker.AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pSecond.get()), 7);
    checker.AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pThird.get()), 8);

    checker.RemoveConfigEvents(9);
    EXPECT_EQ(checker.GetEntryCount(), 3U);
    checker.RemoveConfigEvents(7);
    EXPECT_EQ(checker.GetEntryCount(), 1U);
    EXPECT_FALSE(checker.IsEventAccepted(KLinMessage(FrameRecord(0x10))));
    EXPECT_TRUE(checker.AreRuntimeTestsThreadsafe());
}

TEST_F(Checker, ATransferHookStopsOnlyTheFilterableEventsThatItRefuses) {
    const auto pChecker = CreateLINEventConfigurationChecker(true, true);
    const auto pFrame = Bridge::CreateLINConfigResponseEvent(0x10, 1);
    pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pFrame.get()), 1);

    std::vector<int> passed;
    KNodeChain chain;
    chain.Append(pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, false, 0));
    chain.Emplace<KRNObserver>(KPassed{passed});

    KLinMessage accepted(FrameRecord(0x10));
    KLinMessage refused(FrameRecord(0x11));
    KLinDLCInfo notFilterable;
    EXPECT_TRUE(chain.MainDispatcher(accepted));
    EXPECT_FALSE(chain.MainDispatcher(refused));
    EXPECT_TRUE(chain.MainDispatcher(notFilterable));
    EXPECT_EQ(passed, (std::vector<int>{0x10, -static_cast<int>(KEventType::kLinDLCInfo)}));
}

TEST_F(Checker, BothHooksTellTheManagedSideOfEveryPhase) {
    const auto pChecker = CreateLINEventConfigurationChecker(true, true);
    for (const bool isFinal : {true, false}) {
        auto pPhases = std::make_shared<KPhases>();
        const auto pHook = pChecker->GetEventProcessor().CreateRuntimeHook(pPhases, isFinal, 0);
        for (const auto phase : {&KRuntimeNode::DoInitMeasurement, &KRuntimeNode::DoActivateMeasurement,
                                 &KRuntimeNode::DoDeactivateMeasurement, &KRuntimeNode::DoEndMeasurement}) {
            ((*pHook).*phase)();
        }
        EXPECT_EQ(pPhases->mPhases, (std::vector<std::string>{"init", "init", "start", "stop", "end", "end"}))
            << (isFinal ? "final" : "transfer");
    }
}

TEST_F(Checker, AFinalHookGivesTheVerdict) {
    const auto pChecker = CreateLINEventConfigurationChecker(true, true);
    const auto pFrame = Bridge::CreateLINConfigResponseEvent(0x10, 1);
    pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pFrame.get()), 1);
    const auto pHook = pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
    ASSERT_NE(dynamic_cast<KRNFinalbox*>(pHook.get()), nullptr);
    KLinMessage accepted(FrameRecord(0x10));
    KLinMessage refused(FrameRecord(0x11));
    EXPECT_TRUE(pHook->MainDispatcher(accepted));
    EXPECT_FALSE(pHook->MainDispatcher(refused));
}

TEST_F(Checker, ProxiesMadeFromValuesStandForTheirKind) {
    const auto pWakeup = Bridge::CreateLINConfigStatusAndErrorEvent(4, 2);
    EXPECT_EQ(pWakeup->GetKind(), IConfigLINStatusAndErrorEvent::KKind::kWakeup);
    EXPECT_EQ(pWakeup->GetChannel(), 2);
    const auto& helper = dynamic_cast<const HalvNet::IConfigEvent&>(*pWakeup);
    const auto* pEvent = dynamic_cast<const KConfigLINEventWithoutID*>(helper.GetSharedConfigEvent().get());
    ASSERT_NE(pEvent, nullptr);
    EXPECT_EQ(pEvent->GetEventType(), KEventType::kLinWakeup);
    EXPECT_FALSE(helper.IsBoundToDatabase());
    EXPECT_TRUE(helper.HasDatabaseMetaTypes());

    const auto pResponse = Bridge::CreateLINConfigResponseEvent(0x12, 1);
    const auto& frame = dynamic_cast<const HalvNet::IConfigEvent&>(*pResponse);
    EXPECT_TRUE(frame.IsBoundToDatabase());
    EXPECT_EQ(frame.GetName(), "Status");
    EXPECT_EQ(frame.GetFrameId(), 0x12);
    EXPECT_EQ(frame.GetDatabaseName(), "Net");
    EXPECT_TRUE(frame.GetSharedConfigEvent()->IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92})), true));
    pResponse->SetId(0x13);
    EXPECT_FALSE(frame.GetSharedConfigEvent()->IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92})), true));
}

// Checkers share the proxies' events with the judges on other threads, so each change waits for them first.
TEST_F(Checker, EverySetterOfAProxyWaitsForTheJudgesBeforeItChangesTheEvent) {
    const auto pResponse = Bridge::CreateLINConfigResponseEvent(0x12, 1);
    const auto pStatus = Bridge::CreateLINConfigStatusAndErrorEvent(1, 1);
    for (const auto& [name, set, isSet] : ProxySetters(*pResponse, *pStatus)) {
        const std::uint64_t before = KMSThreadMgr::Instance().GetSynchronizations();
        EXPECT_FALSE(isSet()) << name;
        set();
        EXPECT_EQ(KMSThreadMgr::Instance().GetSynchronizations() - before, 1U) << name;
        EXPECT_TRUE(isSet()) << name;
    }
}

TEST_F(Checker, AProxyWithoutAnEventAnswersNeutrallyAndAddsNothing) {
    std::unique_ptr<IConfigLINStatusAndErrorEvent> pUnknown;
    {
        const KExpectedChecks checks{"false"};
        pUnknown = Bridge::CreateLINConfigStatusAndErrorEvent(8, 1);
    }
    EXPECT_EQ(pUnknown->GetKind(), IConfigLINStatusAndErrorEvent::KKind::kReceiveError);
    EXPECT_EQ(pUnknown->GetPersistedString(), "");

    // The text of another class is no response event.
    const auto pStatus = Bridge::CreateLINConfigStatusAndErrorEvent(5, 1);
    const auto pWrongClass = Bridge::CreateLINConfigResponseEvent(pStatus->GetPersistedString());
    EXPECT_EQ(pWrongClass->GetId(), 0U);
    EXPECT_FALSE(pWrongClass->GetValidFrame());
    const std::uint64_t before = KMSThreadMgr::Instance().GetSynchronizations();
    pWrongClass->SetCSError(true);
    pWrongClass->SetId(0x13);
    pUnknown->SetChannel(2);
    EXPECT_EQ(KMSThreadMgr::Instance().GetSynchronizations(), before) << "nothing to change, nothing to wait for";
    EXPECT_FALSE(pWrongClass->GetCSError());
    EXPECT_TRUE(pWrongClass->GetComparedContentList().empty());

    KEventConfigurationChecker<KLinEvent> checker(true, true);
    checker.AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pUnknown.get()), 1);
    checker.AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pWrongClass.get()), 1);
    EXPECT_EQ(checker.GetEntryCount(), 0U);
    EXPECT_FALSE(checker.IsEventAccepted(KLinMessage(FrameRecord(0x12))));
}

TEST_F(Checker, AStoredResponseEventLetsItsFramesThroughAReplay) {
    const std::string stored = Bridge::CreateLINConfigResponseEvent(0x12, 1)->GetPersistedString();
    ASSERT_FALSE(stored.empty());
    const auto pResponse = Bridge::CreateLINConfigResponseEvent(stored);
    EXPECT_EQ(pResponse->GetId(), 0x12U);

    const auto pChecker = CreateLINEventConfigurationChecker(true, true);
    pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pResponse.get()), 1);
    std::vector<int> passed;
    KNodeChain chain;
    chain.Emplace<KLINOfflineDispatchNode>(0, "");
    chain.Append(pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, false, 0));
    chain.Emplace<KRNObserver>(KPassed{passed});

    KMeasurement replay(KMeasurementMode::kOffline, chain);
    replay.Start();
    std::int64_t time = 0;
    for (const KILinMessage& record :
         {FrameRecord(0x12, {1, 2}), FrameRecord(0x30, {0x92, 1}), FrameRecord(0x13, {3, 4})}) {
        KLinMessage frame(record);
        frame.SetMsgTimeNS(time += 10'000'000);
        replay.Feed(frame);
    }
    replay.Stop();
    EXPECT_EQ(passed, (std::vector<int>{0x12, 0x30}));
}

}  // namespace
