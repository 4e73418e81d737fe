#include "host/base/LINCallbacks.h"
#include "lin/channel/ChannelFixture.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/SimulatedNodeName.h"

namespace {

using KAccess = KLINConfigDataAccess;
using ChannelFacts = KChannelFixture;
using SimulatedNode = KChannelFixture;

std::string NameOf(const ILINMasterNode* pNode) {
    return pNode != nullptr ? dynamic_cast<const ISSBusItem&>(*pNode).GetName() : "none";
}

TEST_F(ChannelFacts, ComeFromTheFirstLinNetworkOfTheChannel) {
    gDBLibManager->Add(std::make_unique<TarnLib::IDBNetwork>("Other", NPathUtils::KPath()), {KBusType::kAny});
    LoadShared("battery.ldf", {KBusType::kCan});
    const auto& door = LoadShared("door.ldf", {KBusType::kAny, 0b10});
    const auto& wiper = LoadShared("wiper.ldf");

    EXPECT_EQ(GetLinBusForChannel(2), &door);
    EXPECT_EQ(GetLinBusForChannel(64), &wiper);
    EXPECT_EQ(GetLinBusForChannel(kAnyChannel), &door);
    EXPECT_EQ(GetLinBusForChannel(0), nullptr);
    EXPECT_EQ(GetLinBusForChannel(65), nullptr);
    EXPECT_EQ(KAccess::GetChannelDbName(2), "door");
    EXPECT_EQ(KAccess::GetChannelDbName(kAnyChannel), "");

    // A frame is looked for in all of the channel's networks.
    EXPECT_EQ(GetFirstFrameEntry(*FindLinFrameById(0x23, {2, KBusType::kLin}))->GetName(), "Window");
    EXPECT_EQ(FindLinFrameById(0x01, {2, KBusType::kLin})->GetName(), "WiperCommand");
    EXPECT_EQ(FindLinFrameById(0x14, {2, KBusType::kLin}), nullptr);

    std::string name = "untouched";
    EXPECT_FALSE(KAccess::GetMasterNodeName(kAnyChannel, name));
    EXPECT_EQ(name, "untouched");
    EXPECT_TRUE(KAccess::GetMasterNodeName(1, name));
    EXPECT_EQ(name, "BodyEcu");
}

TEST_F(ChannelFacts, IncludeTheSetupsNamesInTheSimulationEditionOnly) {
    LoadExample("door.ldf", 5);
    SetupBus(5).SetName("Left door");
    const ISSBus* pBus = KAccess::GetAttachedBus(5);
    KAppChannel appChannel;
    EXPECT_TRUE(KAccess::GetAppChannelFromBus(pBus, appChannel));
    EXPECT_EQ(appChannel, (KAppChannel{5, KBusType::kLin}));
    EXPECT_EQ(KAccess::GetBusDbName(pBus), "door");
    EXPECT_EQ(KAccess::GetChannelName(5), "LIN 5");
    EXPECT_EQ(KAccess::GetNetworkName(5, "default"), "Left door");
    EXPECT_EQ(KAccess::GetChannelName(4), "");
    EXPECT_EQ(KAccess::GetNetworkName(4, "default"), "");

    EXPECT_FALSE(KAccess::GetAppChannelFromBus(&KSetup::Instance().AddBus("No channel"), appChannel));
    EXPECT_EQ(appChannel, KAppChannel{});
    gDBLibManager->UnloadAll();
    EXPECT_EQ(KAccess::GetBusDbName(pBus), "");

    gApplicationIsQuillon = true;
    EXPECT_EQ(KAccess::GetAttachedBus(5), nullptr);
    EXPECT_EQ(KAccess::GetNetworkName(5, "default"), "default");
    EXPECT_EQ(KAccess::GetChannelName(4), "LIN 4");
    EXPECT_EQ(KAccess::GetChannelName(0), "Invalid");
    EXPECT_EQ(KAccess::GetChannelName(kAnyChannel), "LIN All");
}

TEST_F(ChannelFacts, TakeRateAndMasterModeFromTheChipWhereItRules) {
    gIsSimulatedMode = false;
    LoadExample("seat.ldf", 2);
    mChip.SetSettings(1, {.mBaudrate = 4800.9F, .mIsMasterMode = true});
    mChip.SetSettings(2, {.mBaudrate = 2400});
    EXPECT_EQ(KAccess::GetChannelBaudrate(0), 0U);
    EXPECT_EQ(KAccess::GetChannelBaudrate(1), 4800U);
    EXPECT_EQ(KAccess::GetChannelBaudrate(2), 10417U);
    EXPECT_TRUE(KAccess::IsMasterModeActivated(1));
    EXPECT_TRUE(KAccess::IsMasterModeActivated(2)) << "its master is simulated";

    mChip.SetSettings(2, {.mHandlesChannel = true, .mBaudrate = 2400});
    EXPECT_EQ(KAccess::GetChannelBaudrate(2), 2400U);
    EXPECT_FALSE(KAccess::IsMasterModeActivated(2));

    mChip.SetAvailable(false);
    EXPECT_EQ(KAccess::GetChannelBaudrate(1), 0U);
    EXPECT_EQ(KAccess::GetChannelBaudrate(2), 10417U);
    EXPECT_FALSE(KAccess::IsMasterModeActivated(1));

    gIsSimulatedMode = true;
    for (const KChannel channel : {0, 1, 2, 3, 0xFFFF}) {
        EXPECT_EQ(KAccess::IsMasterModeActivated(channel), channel == 1 || channel == 2) << channel;
    }
    gApplicationIsQuillon = true;
    EXPECT_FALSE(KAccess::IsMasterModeActivated(1));
}

TEST_F(ChannelFacts, PreferAGeneratorAsTheConfiguredMaster) {
    LoadExample("door.ldf");
    AddMasterBlock<ISSReplayBlock>(1);
    EXPECT_EQ(NameOf(KAccess::GetConfiguredMasterNode(1, "")), "DoorEcu");
    EXPECT_EQ(NameOf(KAccess::GetConfiguredMasterNode(1, "Mirror")), "Mirror");
    EXPECT_EQ(NameOf(KAccess::GetConfiguredMasterNode(1, "mirror")), "none");

    KSetup::Instance().Remove(dynamic_cast<ISSBusItem&>(*KAccess::GetLDFMasterNode(1)));
    EXPECT_FALSE(KAccess::IsMasterNodeSimulated(1));

    const ILINMasterNode& generator = AddMasterBlock<ISSInteractiveGenerator>(1);
    EXPECT_EQ(KAccess::GetConfiguredMasterNode(1, "Mirror"), &generator);
    EXPECT_EQ(KAccess::GetLDFMasterNode(1), nullptr);
    EXPECT_TRUE(KAccess::IsMasterNodeSimulated(1));
}

TEST_F(SimulatedNode, IsTheMasterInTheAnalysisEditionIfNetworkAndNameAgree) {
    gApplicationIsQuillon = true;
    LoadExample("door.ldf", 3);
    LoadExample("wiper.ldf", 2);
    struct KCase {
        std::string_view mNode;
        std::string_view mDatabase;  ///< Empty if the node has no place.
        KChannel mChannel;
        bool mIsMaster;
    };
    const KCase cases[] = {
        {"door::DoorEcu", "door", 3, true},
        {"door::Mirror", "door", 3, false},
        {"door:DoorEcu", "door", 3, false},
        {"BodyEcu", "wiper", 2, true},
        {"DoorEcu", "wiper", 2, false},
        {"gone::DoorEcu", "", 0, false},
        {"", "", 0, false},
        {"<< LIN ISC >>", "", 0, false},
    };
    for (const auto& [node, database, channel, isMaster] : cases) {
        SCOPED_TRACE(node);
        GetGlobalParametersData().mSimulatedLinNode = node;
        KChannel foundChannel = 0;
        std::string foundDatabase;
        EXPECT_EQ(KAccess::GetChannelAndDbNameFromLinSimulatedNode(foundChannel, foundDatabase), !database.empty());
        EXPECT_EQ(foundDatabase, database);
        EXPECT_EQ(foundChannel, channel);
        for (const KChannel asked : {2, 3}) {
            EXPECT_EQ(KAccess::IsMasterNodeSimulated(asked), isMaster && asked == channel);
        }
    }
}

TEST_F(SimulatedNode, IsPlacedInTheBestNetworkThereIs) {
    auto& callbacks = *TQModules::GetLINCallbacks();
    EXPECT_EQ(GetChannelFromLinSimulatedNode("Mirror"), kNoChannel);
    EXPECT_EQ(callbacks.GetLinSimulatedNodeFullName("Mirror"), "Mirror");

    LoadExample("wiper.ldf", 2);
    LoadExample("door.ldf", 3);
    LoadText(MinimalLdf("Mirror"), 4);
    LoadShared("seat.ldf");
    const std::tuple<std::string, KChannel, std::string_view> cases[] = {
        {"Mirror", 3, "door::Mirror"},         {"Net::Mirror", 4, "Net::Mirror"},
        {"wiper::Mirror", 3, "wiper::Mirror"}, {"Net::Nobody", 4, "Net::Nobody"},
        {"gone::Nobody", 2, "gone::Nobody"},   {"Nobody", 2, "wiper::Nobody"},
        {"SeatEcu", 1, "seat::SeatEcu"},       {"", 2, "wiper::"},
    };
    for (const auto& [node, channel, fullName] : cases) {
        EXPECT_EQ(GetChannelFromLinSimulatedNode(node), channel) << node;
        EXPECT_EQ(callbacks.GetLinSimulatedNodeFullName(node), fullName);
    }

    gApplicationIsQuillon = true;
    EXPECT_EQ(GetChannelFromLinSimulatedNode(""), kNoChannel);
    EXPECT_EQ(callbacks.GetLinSimulatedNodeFullName(""), "");
}

}  // namespace
