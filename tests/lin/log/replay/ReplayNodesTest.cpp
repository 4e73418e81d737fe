#include <fmt/ranges.h>

#include "host/measurement/NodeChain.h"
#include "lin/event/LinEvents.h"
#include "lin/event/LinTPEvent.h"
#include "lin/log/replay/LINOfflineDispatchNode.h"
#include "lin/log/replay/LINtpObserver.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using OfflineDispatchNode = KModuleFixture;

TEST_F(OfflineDispatchNode, FramesTeachTheModelAndErrorsOnlyGetIt) {
    using enum KLinChecksumModel;
    KNodeChain chain;
    KLinChecksumModel forwarded{};
    chain.Emplace<KLINOfflineDispatchNode>(0, "Offline");
    chain.Emplace<KRNObserver>(
        [&](KGeneralEvent& event) { forwarded = static_cast<KLinMessageDescriptor&>(event).GetChecksumModel(); });
    const auto replay = [&](auto record, KLinChecksumModel model = kUnknown) {
        record.mChecksumModel = model;
        forwarded = KLinChecksumModel{99};
        chain.MainDispatcher(*CreateLinEvent(record));
        return forwarded;
    };
    auto frame = MakeFrame(0x2B, {0x4A, 0x05, 0xF3});
    frame.mType = KEventType::kLinSecondaryMessage;
    frame.mChecksum = 0x91;
    KILinShortOrSlowResponse slow;
    slow.mId = 0x2B;

    EXPECT_EQ(replay(KILinReceiveError(0x2B), kClassic), kClassic);
    EXPECT_EQ(replay(KILinReceiveError(0x2B)), kUnknown);
    EXPECT_EQ(replay(frame), kEnhanced);
    EXPECT_EQ(replay(KILinReceiveError(0x2B)), kEnhanced);
    EXPECT_EQ(replay(KILinSendError(0x2B)), kEnhanced);
    EXPECT_EQ(replay(KILinCRCError(0x2B)), kEnhanced);
    EXPECT_EQ(replay(slow), kEnhanced);
    EXPECT_EQ(replay(KILinCRCError(0x2B), kClassic), kClassic);
    EXPECT_EQ(replay(MakeFrame(0x2B, {}, 65)), kUnknown);
}

class TransportObserver : public KNetworkFixture {
protected:
    KRNTLINtpObserver& Start(const KRNTLINtpObserver& prototype = KRNTLINtpObserver(0, "")) {
        mpChain = std::make_unique<KNodeChain>();
        auto& observer = mpChain->Emplace<KRNTLINtpObserver>(prototype);
        mpChain->Emplace<KRNObserver>([this](KGeneralEvent& event) { mSeen.push_back(event.DoClone()); });
        return observer;
    }

    /// Sends frames, and describes the messages that come after the last one; none may come earlier.
    std::vector<std::string> Send(std::uint8_t id, std::initializer_list<KLinData> frames, KChannel channel = 1) {
        mSeen.clear();
        for (const KLinData& data : frames) {
            KLinMessage frame(MakeFrame(id, {}, channel));
            frame.GetRecord().mDlc = mDlc;
            frame.GetRecord().mData = data;
            frame.SetMsgTimeNS(++mTime);
            mpChain->MainDispatcher(frame);
        }
        std::vector<std::string> messages;
        for (std::size_t n = 0; const KEventClone& seen : mSeen) {
            const auto* pMessage = dynamic_cast<const KLinTPEvent*>(seen.Get());
            EXPECT_EQ(pMessage != nullptr, n++ >= frames.size());
            if (pMessage != nullptr) {
                EXPECT_EQ(pMessage->GetMsgTimeNS(), mTime);
                EXPECT_EQ(pMessage->GetChannel(), channel);
                EXPECT_EQ(pMessage->GetSID(), pMessage->GetTPData().GetPayload().front());
                messages.push_back(fmt::format("{} {:x}: {:x}", pMessage->IsRequest() ? "to" : "from",
                                               pMessage->GetNAD(), fmt::join(pMessage->GetTPData().GetPayload(), " ")));
            }
        }
        EXPECT_GE(mSeen.size(), frames.size());
        return messages;
    }

    std::unique_ptr<KNodeChain> mpChain;
    std::vector<KEventClone> mSeen;
    std::int64_t mTime = 0;
    std::int8_t mDlc = 8;
};

class DoorTransport : public TransportObserver {
protected:
    static constexpr KLinData kFirst{0x0A, 0x10, 0x0C, 0x62, 1, 2, 3, 4};
    static constexpr KLinData kSecond{0x0A, 0x21, 5, 6, 7, 8, 9, 10};
    static constexpr KLinData kLast{0x0A, 0x22, 11, 0xFF};
    static constexpr const char* kWhole = "from a: 62 1 2 3 4 5 6 7 8 9 a b";

    DoorTransport() {
        LoadExample("door.ldf");
        LoadExample("climate.ldf", 2);
        mpObserver = &Start();
        mpObserver->DoInitMeasurement();
    }

    KRNTLINtpObserver* mpObserver;
};

TEST_F(DoorTransport, AMessageFollowsTheFrameThatCompletesIt) {
    EXPECT_THAT(Send(0x3C, {{0x0A, 0x03, 0x22, 0xF1, 0x90, 0xFF}}), ElementsAre("to a: 22 f1 90"));
    EXPECT_THAT(Send(0x3D, {kFirst, kSecond, kLast}), ElementsAre(kWhole));
    EXPECT_THAT(Send(0x3D, {{0x0A, 0x23}}), IsEmpty());

    Send(0x3C, {{0x0B, 0x1F, 0xFF, 0x36}});
    for (int n = 1; n < 682; ++n) {
        ASSERT_THAT(Send(0x3C, {{0x0B, static_cast<std::uint8_t>(0x20 | (n & 0xF))}}), IsEmpty());
    }
    ASSERT_EQ(Send(0x3C, {{0x0B, 0x2A}}).size(), 1U);
    EXPECT_EQ(static_cast<KLinTPEvent&>(*mSeen.back()).GetTPData().mLength, 4095);
}

TEST_F(DoorTransport, WhatDoesNotFitDropsTheMessage) {
    for (const KLinData& intruder : std::initializer_list<KLinData>{
             {0x0A, 0x22}, {0x0A, 0x30}, {0x0A, 0x00}, {0x0A, 0x07}, {0x0A, 0x10, 4}, {0x0B, 0x10, 100}}) {
        EXPECT_THAT(Send(0x3D, {kFirst, intruder, kSecond, kLast}), IsEmpty()) << int{intruder[1]};
    }
    Send(0x3D, {kFirst, kSecond});
    mpObserver->DoInitMeasurement();
    EXPECT_THAT(Send(0x3D, {kLast}), IsEmpty());
}

TEST_F(DoorTransport, OtherTrafficLeavesTheMessageAlone) {
    Send(0x3D, {kFirst});
    EXPECT_THAT(Send(0x3C, {{0x0A, 0x01, 0x3E}}), ElementsAre("to a: 3e"));
    EXPECT_THAT(Send(0x3D, {{0x21, 0x01, 0x7E}}, 2), ElementsAre("from 21: 7e"));
    EXPECT_THAT(Send(0x3D, {{0x21, 0x01, 0x7E}}), IsEmpty());
    EXPECT_THAT(Send(0x10, {{0x0A, 0x01, 0x7E}}), IsEmpty());
    EXPECT_THAT(Send(0x3D, {{0x0A, 0x01, 0x7E}}, 65), IsEmpty());
    mDlc = 6;
    EXPECT_THAT(Send(0x3D, {{0x0A, 0x01, 0x7E}}), IsEmpty());
    mDlc = 8;
    EXPECT_THAT(Send(0x3D, {kSecond, kLast}), ElementsAre(kWhole));
}

TEST_F(DoorTransport, FunctionalRequestsNeedASlaveOfLin21) {
    EXPECT_THAT(Send(0x3C, {{0x7E, 0x01, 0x3E}}), ElementsAre("to 7e: 3e"));
    EXPECT_THAT(Send(0x3C, {{0x7E, 0x01, 0x3E}}, 2), IsEmpty());
}

TEST_F(DoorTransport, ACopyStartsIdle) {
    Send(0x3D, {kFirst, kSecond});
    const auto pOriginalChain = std::move(mpChain);
    KRNTLINtpObserver& copy = Start(*mpObserver);
    EXPECT_THAT(Send(0x3D, {kLast, kFirst, kSecond}), IsEmpty());
    copy = *mpObserver;
    EXPECT_THAT(Send(0x3D, {kLast, kFirst, kSecond, kLast}), ElementsAre(kWhole));
}

TEST_F(DoorTransport, ACopiedEventOwnsItsPayloadAndEqualsThoseOfItsDirection) {
    Send(0x3C, {{0x0A, 0x02, 0x10, 0x01}});
    const KLinTPEvent request(static_cast<KLinTPEvent&>(*mSeen.back()));
    EXPECT_EQ(request.GetAnlyzData()->mEventCounter, mSeen.back()->GetAnlyzData()->mEventCounter);
    Send(0x3C, {{0x0B, 0x01, 0x3E}});
    EXPECT_TRUE(request.UniqEq(*mSeen.back()));
    Send(0x3D, {{0x0A, 0x01, 0x50}});
    EXPECT_FALSE(request.UniqEq(*mSeen.back()));
    EXPECT_FALSE(request.IsClone());
    EXPECT_EQ(request.GetTPData().GetPayload()[1], 0x01);
}

class DescribedTransport : public TransportObserver, public TQModules::IDiagCallbacks {
protected:
    DescribedTransport() { TQModules::SetDiagCallbacks(this); }
    ~DescribedTransport() override { TQModules::SetDiagCallbacks(nullptr); }

    std::vector<std::shared_ptr<const KDiagDescription>> GetDescriptions() const override { return mDescriptions; }
    void OnTransportMessage(const KGeneralEvent& /*message*/, const KDiagDescription& description) override {
        mRecipients.push_back(description.mNodeName);
    }
    void Add(const KDiagDescription& description) {
        mDescriptions.push_back(std::make_shared<KDiagDescription>(description));
    }

    std::vector<std::shared_ptr<const KDiagDescription>> mDescriptions;
    std::vector<std::string> mRecipients;
};

TEST_F(DescribedTransport, TheHostGetsEachMessageWithTheDescriptionThatCounts) {
    LoadExample("door.ldf");
    Add({{1, KBusType::kCan}, 1, "OtherBus"});
    EXPECT_EQ(CreateLINtpObserver(0), nullptr);
    Add({LinAppChannel(1), 2, "Excluded", true});
    Add({LinAppChannel(1), 3, "Replaced"});
    Add({LinAppChannel(1), 4, "All", false, true});
    Add({LinAppChannel(1), 3, "Window"});
    Add({LinAppChannel(1), 0x7F, "Broadcast"});
    Add({LinAppChannel(65), 5, "NoChannel"});
    EXPECT_NE(CreateLINtpObserver(0), nullptr);

    Start().DoInitMeasurement();
    for (const std::uint8_t nad : {1, 2, 3, 5, 0x7E, 0x7F}) {
        Send(0x3C, {{nad, 0x01, 0x3E}});
    }
    EXPECT_THAT(mRecipients, ElementsAre("Window", "All"));
}

TEST_F(TransportObserver, SlavesWithoutANadNeedNoObserver) {
    LoadText(MinimalLdf());
    EXPECT_EQ(CreateLINtpObserver(0), nullptr);
    LoadExample("door.ldf", 2);
    EXPECT_NE(CreateLINtpObserver(0), nullptr);
}

}  // namespace
