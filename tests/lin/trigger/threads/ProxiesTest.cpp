#include <memory>
#include <thread>
#include <vector>

#include "host/setup/ConfigEvent.h"
#include "lin/module/ManagedLINCallbacks.h"
#include "lin/trigger/EventConfigurationChecker.h"
#include "lin/trigger/TriggerFixture.h"
#include "support/Deadline.h"

namespace {

using HalvNet::LINCallbacks::IConfigLINResponseEvent;
using HalvNet::LINCallbacks::IConfigLINStatusAndErrorEvent;
using HalvNet::MeasurementSetupCallbacks::CreateLINEventConfigurationChecker;
namespace Bridge = HalvNet::LINCallbacks;

class Proxies : public KTriggerFixture {};

/// What the setters of both proxies write, one field each.
struct KSettings {
    KChannel mChannel;
    std::uint32_t mDirFlags;
    std::uint32_t mId;
    bool mCSError;
    bool mIllegalResponse;
    bool mNoResponse;
    bool mValidFrame;
    bool mConsiderInitialNAD;
    std::uint8_t mInitalNAD;
    bool mConsiderConfiguredNAD;
    std::uint8_t mConfiguredNAD;
    bool mConsiderResponseContent;
    std::uint32_t mStartComparePosition;
    std::uint32_t mSupplierID;
    std::uint32_t mFunctionID;
    std::vector<std::uint8_t> mComparedContent;
    KChannel mStatusChannel;
};

/// Frame 0x12 on LIN 1, also inside the event-triggered frame 0x30, and sync errors on LIN 1.
const KSettings kPassing{.mChannel = 1,
                         .mDirFlags = kRX | kTX,
                         .mId = 0x12,
                         .mCSError = false,
                         .mIllegalResponse = false,
                         .mNoResponse = false,
                         .mValidFrame = true,
                         .mConsiderInitialNAD = false,
                         .mInitalNAD = 0xFF,
                         .mConsiderConfiguredNAD = false,
                         .mConfiguredNAD = 0xFF,
                         .mConsiderResponseContent = false,
                         .mStartComparePosition = 0,
                         .mSupplierID = 0,
                         .mFunctionID = 0,
                         .mComparedContent = {},
                         .mStatusChannel = 1};
/// Every field changed, so that all three events are refused.
const KSettings kRefusing{.mChannel = 2,
                          .mDirFlags = kTX,
                          .mId = 0x13,
                          .mCSError = true,
                          .mIllegalResponse = true,
                          .mNoResponse = true,
                          .mValidFrame = false,
                          .mConsiderInitialNAD = true,
                          .mInitalNAD = 1,
                          .mConsiderConfiguredNAD = true,
                          .mConfiguredNAD = 2,
                          .mConsiderResponseContent = true,
                          .mStartComparePosition = 1,
                          .mSupplierID = 3,
                          .mFunctionID = 4,
                          .mComparedContent = {0xFF},
                          .mStatusChannel = 2};

void Apply(const KSettings& settings, IConfigLINResponseEvent& response, IConfigLINStatusAndErrorEvent& status) {
    response.SetChannel(settings.mChannel);
    response.SetDir(settings.mDirFlags);
    response.SetId(settings.mId);
    response.SetCSError(settings.mCSError);
    response.SetIllegalResponse(settings.mIllegalResponse);
    response.SetNoResponse(settings.mNoResponse);
    response.SetValidFrame(settings.mValidFrame);
    response.SetConsiderInitialNAD(settings.mConsiderInitialNAD);
    response.SetInitalNAD(settings.mInitalNAD);
    response.SetConsiderConfiguredNAD(settings.mConsiderConfiguredNAD);
    response.SetConfiguredNAD(settings.mConfiguredNAD);
    response.SetConsiderResponseContent(settings.mConsiderResponseContent);
    response.SetStartComparePosition(settings.mStartComparePosition);
    response.SetSupplierID(settings.mSupplierID);
    response.SetFunctionID(settings.mFunctionID);
    response.SetComparedContentList(settings.mComparedContent);
    status.SetChannel(settings.mStatusChannel);
}

/// The events that a judge dispatches, its own.
struct KJudged {
    KLinMessage mFrame{FrameRecord(0x12, {5, 6})};
    KLinMessage mCarrier{FrameRecord(0x30, {0x92, 5})};
    KLinSyncError mSyncError{[] {
        KILinSyncError record;
        record.mChannel = 1;
        return record;
    }()};

    /// How many of the three the hook refuses.
    int CountRefusals(KRuntimeNode& hook) {
        int refusals = 0;
        for (KGeneralEvent* pEvent : std::initializer_list<KGeneralEvent*>{&mFrame, &mCarrier, &mSyncError}) {
            refusals += hook.MainDispatcher(*pEvent) ? 0 : 1;
        }
        return refusals;
    }
};

// In each call the managed layer runs every setter of both proxies away from what lets the events pass, and then
// back: a judge that got in between refuses one. The setters of the response proxy also rebuild the list of
// event-triggered frames that a judge walks.
TEST_F(Proxies, AJudgeOnAnotherThreadSeesTheSettersOfACallWhole) {
    constexpr int kRounds = 300;
    constexpr int kJudges = 2;
    const auto pChecker = CreateLINEventConfigurationChecker(true, true);
    const auto pResponse = Bridge::CreateLINConfigResponseEvent(0x12, 1);
    const auto pStatus = Bridge::CreateLINConfigStatusAndErrorEvent(1, 1);
    {
        const KMSThreadMgr::KSetupCall call;
        pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pResponse.get()), 1);
        pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pStatus.get()), 1);
    }

    KJudgeThreads judges(kJudges, [&] {
        const std::shared_ptr<KRuntimeNode> pHook = pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
        const auto pJudged = std::make_shared<KJudged>();
        return [pHook, pJudged] { return pJudged->CountRefusals(*pHook); };
    });
    for (int round = 0; round < kRounds; ++round) {
        judges.AwaitRound();
        const KMSThreadMgr::KSetupCall call;
        Apply(kRefusing, *pResponse, *pStatus);
        Apply(kPassing, *pResponse, *pStatus);
    }
    EXPECT_EQ(judges.Stop(), 0);

    // What the judges were kept from seeing: the changed proxies refuse all three.
    const auto pHook = pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
    KJudged judged;
    const KMSThreadMgr::KSetupCall call;
    EXPECT_EQ(judged.CountRefusals(*pHook), 0);
    Apply(kRefusing, *pResponse, *pStatus);
    EXPECT_EQ(judged.CountRefusals(*pHook), 3);
}

// The managed layer calls each setter through the interface with no setup call around it, or from a hook of its own
// within a judge. The setters write what the proxies hold already, so the events pass before and after each change:
// a judge that refuses one saw a change half made, such as the list of event-triggered frames that SetId and
// SetChannel rebuild.
TEST_F(Proxies, AJudgeOnAnotherThreadSeesEachSetterCalledOnItsOwnWhole) {
    constexpr int kRounds = 300;
    constexpr int kJudges = 2;
    for (const auto& [way, call] : WaysOfCalling()) {
        SCOPED_TRACE(way);
        const auto pChecker = CreateLINEventConfigurationChecker(true, true);
        const auto pResponse = Bridge::CreateLINConfigResponseEvent(0x12, 1);
        const auto pStatus = Bridge::CreateLINConfigStatusAndErrorEvent(1, 1);
        pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pResponse.get()), 1);
        pChecker->AddConfigEvent(dynamic_cast<const HalvNet::IConfigEvent*>(pStatus.get()), 1);

        KJudgeThreads judges(kJudges, [&] {
            const std::shared_ptr<KRuntimeNode> pHook =
                pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
            const auto pJudged = std::make_shared<KJudged>();
            return [pHook, pJudged] { return pJudged->CountRefusals(*pHook); };
        });
        for (int round = 0; round < kRounds; ++round) {
            judges.AwaitRound();
            EndsWithinASecond([&] { call([&] { Apply(kPassing, *pResponse, *pStatus); }); });
        }
        EXPECT_EQ(judges.Stop(), 0);

        const auto pHook = pChecker->GetEventProcessor().CreateRuntimeHook(nullptr, true, 0);
        KJudged judged;
        call([&] { Apply(kRefusing, *pResponse, *pStatus); });
        EXPECT_EQ(judged.CountRefusals(*pHook), 3) << "the setters changed the events";
    }
}

// Refused, a setter leaves its proxy as it was: it changes the event only once SynchronizeBGThreads has let it.
TEST_F(Proxies, ASetterFromWithinAJudgeChangesNothingWhileAnotherThreadHoldsTheGate) {
    KMSThreadMgr& threads = KMSThreadMgr::Instance();
    const auto pResponse = Bridge::CreateLINConfigResponseEvent(0x12, 1);
    const auto pStatus = Bridge::CreateLINConfigStatusAndErrorEvent(1, 1);
    for (const auto& [name, set, isSet] : ProxySetters(*pResponse, *pStatus)) {
        SCOPED_TRACE(name);
        EndsWithinASecond([&] {
            std::thread change;
            ChangeWithinAJudge([&] {
                const std::uint64_t before = threads.GetSynchronizations();
                change = std::thread([&] {
                    const KMSThreadMgr::KSetupCall call;
                    EXPECT_TRUE(threads.SynchronizeBGThreads());
                });
                EXPECT_TRUE(WaitFor([&] { return threads.GetSynchronizations() != before; }, kThreadTestDeadline));
                const KExpectedChecks checks{"gate open for a change from within a judge"};
                set();
                EXPECT_FALSE(isSet());
            });
            change.join();
            ChangeWithinAJudge(set);
        });
        EXPECT_TRUE(isSet()) << "with the gate open the setter goes ahead";
    }
}

}  // namespace
