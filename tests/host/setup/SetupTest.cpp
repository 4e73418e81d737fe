/*
 * Checks how network descriptions build up the simulation setup, and how the setup tells others of
 * changes. Attaching a database to a LIN channel yields a bus with a node for each participant,
 * and a new description swaps those nodes while other items stay. The remaining tests use a bus or
 * the chip configuration directly and record the order of notifications in a list or string.
 */
#include "host/base/ControlCallbacks.h"
#include "host/base/GlobalParameters.h"
#include "host/database/DBLibManager.h"
#include "host/setup/ChipLINConfiguration.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/setup/MBBusSystemMgr.h"
#include "host/setup/Networks.h"
#include "host/setup/Setup.h"
#include "host/setup/SimulatedNode.h"
#include "support/NetworkFixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

struct KBlock final : KSSItemBase<ISSInteractiveGenerator> {
    std::string GetName() const override { return "Block"; }
};

// Listens to a bus and to an item's properties at once, and keeps both in one list so that their
// order can be compared.
struct KBusWatcher final : ISSBusEvents, ICMPropertiesEvents {
    void OnAttachChannel() override { mCalls.emplace_back("+channel"); }
    void OnDetachChannel() override { mCalls.emplace_back("-channel"); }
    void OnAttachItem(ISSBusItem& item) override { mCalls.push_back('+' + item.GetName()); }
    void OnDetachItem(ISSBusItem& item) override { mCalls.push_back('-' + item.GetName()); }
    void OnChange() override { mCalls.emplace_back("change"); }

    std::vector<std::string> mCalls;
};

std::vector<std::string> ItemNames(const ISSBus& bus) {
    std::vector<std::string> names;
    for (const ISSBusItem* pItem : bus.GetItems()) {
        names.push_back(pItem->GetName());
    }
    return names;
}

KChannel LinChannelCount() {
    return KMBBusSystemMgr::Instance().GetConfiguredChannels(KBusType::kLin);
}

class Networks : public KNetworkFixture {};

TEST_F(Networks, ADescriptionBringsItsBusChannelAndNodes) {
    struct KSink final : KAppChannelConfigurationEventSink {
        bool OnAppChannelConfigurationChanged(std::string& /*objection*/) override {
            // Looks the bus up during the notification itself: the bus and both of its nodes have
            // to be in place before sinks are told.
            const ISSBus* pBus = GetSimulationSetupBusForLinChannelNumber(3);
            mSeenNodes = pBus != nullptr ? pBus->GetNodes().size() : 0;
            return true;
        }
        std::size_t mSeenNodes = 0;
    } sink;
    const auto& network = LoadText(MinimalLdf(), 3, "Door");
    EXPECT_EQ(sink.mSeenNodes, 2U);
    LoadText(MinimalLdf(), 1, "Seat");

    // Channels 1 and 3 have networks, but the result is 3: it is the highest channel in use, and
    // the gap at 2 counts.
    EXPECT_EQ(LinChannelCount(), 3);
    EXPECT_EQ(gDBLibManager->GetAppChannelMapping(&network).mChannel, 3);
    EXPECT_EQ(GetSimulationSetupBusForLinChannelNumber(2), nullptr);
    // Buses stand in the order in which they were attached, so the first is that of channel 3, not
    // of channel 1.
    const ISSBus& bus = *SSGetConfiguration()->GetBuses().at(0);
    EXPECT_EQ(GetChannelNumberForSimulationSetupLinNetwork(&bus), 3);
    EXPECT_EQ(bus.GetName(), "Door");
    EXPECT_THAT(bus.GetDatabaseNames(), ElementsAre("Door"));
    EXPECT_EQ(dynamic_cast<const KSSLinLDF&>(*bus.GetDatabases().at(0)).GetPath(), mFolder.File("Door.ldf"));
    ASSERT_THAT(ItemNames(bus), ElementsAre("Master", "Slave"));
    const auto& master = dynamic_cast<ILINMasterNode&>(*bus.GetNodes()[0]);
    // A slave offers the master interface too, so the cast succeeds and only IsLinMaster tells the
    // two apart.
    const auto& slave = dynamic_cast<ILINMasterNode&>(*bus.GetNodes()[1]);
    EXPECT_TRUE(master.IsLinMaster());
    EXPECT_FALSE(slave.IsLinMaster());
    EXPECT_NE(master.GetClientIndex(), slave.GetClientIndex());
}

TEST_F(Networks, TheAnalysisEditionGetsTheDatabaseButNoSetup) {
    gApplicationIsQuillon = true;
    LoadText(MinimalLdf(), 2);
    EXPECT_EQ(LinChannelCount(), 2);
    EXPECT_NE(GetMessageA(0x10, {2, KBusType::kLin}), nullptr);
    // The database answers queries as usual in this edition, but there is no configuration to ask
    // for buses, so callers have to expect null.
    EXPECT_EQ(SSGetConfiguration(), nullptr);
    EXPECT_THAT(KSetup::Instance().GetItems(), testing::IsEmpty());
}

TEST_F(Networks, ASecondDescriptionReplacesTheNodesAndKeepsTheBlocks) {
    LoadText(MinimalLdf("Old"));
    KSetup::Instance().Insert(std::make_unique<KBlock>(), &SetupBus());
    EXPECT_EQ(LoadText(MinimalLdf("New")).GetName(), "Net");
    // The block survives and moves to the front, because the old nodes are taken out and the new
    // ones added behind it.
    EXPECT_THAT(ItemNames(SetupBus()), ElementsAre("Block", "Master", "New"));
    EXPECT_EQ(gDBLibManager->GetDatabases().size(), 1U);
}

TEST_F(Networks, ABadFileChangesNothing) {
    const auto& network = LoadText(MinimalLdf());
    const auto broken = mFolder.Write("broken.ldf", MinimalLdf() + "}");
    const auto capabilities = SourceFile("examples/window.ncf");
    // Channel 1 has a network that a failed attempt must not replace; channel 2 is free and must
    // not come into use. Both files are tried on each.
    for (const KChannel channel : {KChannel{1}, KChannel{2}}) {
        EXPECT_THAT([&] { AttachNetwork(channel, broken); },
                    ThrowsMessage<KFileError>(StartsWith(broken.ToStdString() + ":8: ")));
        EXPECT_THAT([&] { AttachNetwork(channel, capabilities); },
                    ThrowsMessage<KFileError>(testing::EndsWith("an LDF is needed")));
    }
    ASSERT_EQ(gDBLibManager->GetDatabases().size(), 1U);
    EXPECT_EQ(gDBLibManager->GetDBNetwork("Net"), &network);
    EXPECT_EQ(LinChannelCount(), 1);
    EXPECT_EQ(SSGetConfiguration()->GetBuses().size(), 1U);
}

TEST(Bus, TellsItsListenersOfRealChangesOnly) {
    // The watcher and the block are declared outside the inner block, as the bus still reports to
    // them while it is destroyed.
    KBusWatcher watcher;
    KBlock block;
    {
        KSSBus bus("Body", KBusType::kLin);
        bus.Advise(watcher);
        block.GetPropertyObject().Advise(watcher);
        // The second round repeats what is already so: the channel and block are attached, and the
        // block is inactive. It adds no calls to the list.
        for (int repetition = 0; repetition < 2; ++repetition) {
            bus.AttachChannel(4);
            block.Attach(bus);
            block.SetActive(bus, false);
        }
        EXPECT_FALSE(block.GetActive(bus));
        EXPECT_THAT(block.GetChannels(), ElementsAre(KAppChannel{4, KBusType::kLin}));
        EXPECT_THAT(bus.GetInteractiveGenerators(), ElementsAre(&block));
        EXPECT_THAT(bus.GetNodes(), testing::IsEmpty());
        // Channel 5 was never attached, so this is silent; only the next line gives "-channel".
        bus.DetachChannel(5);
        bus.DetachChannel(4);
    }
    // "-Block" comes from the end of the bus, which detaches the items it still has.
    EXPECT_THAT(watcher.mCalls, ElementsAre("+channel", "+Block", "change", "-channel", "-Block"));
    EXPECT_THAT(block.GetBuses(), testing::IsEmpty());
}

TEST(Bus, SurvivesAnItemThatDiesAttached) {
    KBusWatcher watcher;
    KSSBus bus("Body", KBusType::kLin);
    bus.Advise(watcher);
    // The temporary block dies at the end of this statement while still attached. The bus has to
    // drop it then, or its list would keep a dangling pointer.
    KBlock().Attach(bus);
    EXPECT_THAT(bus.GetItems(), testing::IsEmpty());
}

TEST(ChipConfiguration, PriorSinksHearOfAChangeFirst) {
    std::string order;
    struct KSink final : KChipLINCfgChangesSink {
        explicit KSink(std::string& order) : mOrder(order) {}
        void OnChipLINCfgChange() override { mOrder += "plain "; }
        std::string& mOrder;
    } sink(order);
    struct KPriorSink final : KChipLINCfgChangesSinkPrior {
        explicit KPriorSink(std::string& order) : mOrder(order) {}
        void OnChipLINCfgChange() override { mOrder += "prior "; }
        std::string& mOrder;
    } priorSink(order);

    KChipLINConfiguration& chips = *TQModules::GetControlCallbacks().GetChipLINConfiguration();
    chips.Register(sink);
    // Registered second on purpose: the prior sink is still called first, so its kind decides and
    // not the order of registration.
    chips.Register(priorSink);
    chips.SetSettings(2, {.mHandlesChannel = true});
    chips.Unregister(priorSink);
    chips.SetSettings(3, {});
    // The first change reaches both sinks, and the second, made after the prior sink was removed,
    // only the plain one.
    EXPECT_EQ(order, "prior plain plain ");
    EXPECT_TRUE(chips.GetSettings(2).mHandlesChannel);
    // A channel that was never set answers with default settings.
    EXPECT_FALSE(chips.GetSettings(1).mHandlesChannel);
}

}  // namespace
