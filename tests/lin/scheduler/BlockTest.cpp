/*
 * Takes the scheduler block through its life in the host's setup: made by the callbacks, attached
 * to a bus, switched by its menu, cut, pasted and removed. Three parties have to agree throughout,
 * and the tests compare them: the block with its mode and title, the .NET component that it
 * drives, and the shared KSchedulers registry that counts blocks per bus. Inserting or pasting a
 * block registers it, while cutting, removing or destroying it takes it out again.
 */
#include <boost/signals2/connection.hpp>

#include "host/base/LINCallbacks.h"
#include "host/base/texts/BlockTexts.h"
#include "lin/scheduler/SchedulerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SchedulerBlock = KSchedulerFixture<false>;

// The places in the context menu.
constexpr std::size_t kConfigure = 0;
// These index the list from GetCommands, so an entry put in before one of them shifts the numbers.
constexpr std::size_t kActivate = 4;
constexpr std::size_t kCut = 6;
constexpr std::size_t kRemove = 7;

TEST_F(SchedulerBlock, IsMadeAndSetUpThroughTheCallbacks) {
    auto& lin = *TQModules::GetLINCallbacks();
    // A null first argument makes a new block, which the caller owns.
    const std::unique_ptr<KScheduler> pBlock(lin.CreateInteractiveSchedulerConfiguration(nullptr, false, true));
    EXPECT_EQ(pBlock->GetNodeMode(), KNodeMode::kAnalysis);
    EXPECT_THAT(KScheduler::GetCollection(), ElementsAre(pBlock.get()));
    EXPECT_EQ(pBlock->GetGeneralBoxText1(), "LIN Interactive Scheduler");
    EXPECT_EQ(std::pair(pBlock->GetGeneralBoxSizeX(), pBlock->GetGeneralBoxSizeY()), std::pair(50, 50));

    // Given an existing block, the same call sets it up in place and returns the same pointer, so
    // pBlock stays its only owner. The move to real-time mode takes it out of the collection and
    // changes its title and size.
    EXPECT_EQ(lin.CreateInteractiveSchedulerConfiguration(pBlock.get(), true, false), pBlock.get());
    EXPECT_EQ(pBlock->GetNodeMode(), KNodeMode::kRealTime);
    EXPECT_THAT(KScheduler::GetCollection(), IsEmpty());
    EXPECT_EQ(pBlock->GetGeneralBoxText1(), "LIN ISC");
    EXPECT_EQ(std::pair(pBlock->GetGeneralBoxSizeX(), pBlock->GetGeneralBoxSizeY()), std::pair(30, 13));
    EXPECT_EQ(lin.GetInteractiveSchedulerInstanceManager().GetInstanceCount(nullptr), 1);

    // A block of another class is neither taken nor changed.
    EXPECT_EQ(lin.CreateImLinConfiguration(pBlock.get(), false, true), nullptr);
    EXPECT_EQ(pBlock->GetNodeMode(), KNodeMode::kRealTime);
    EXPECT_EQ(pBlock->GetGeneralBoxText1(), "LIN ISC");
}

TEST_F(SchedulerBlock, HandsItselfToItsComponentAndKeepsItsTitle) {
    KScheduler& block = InsertBlock();
    EXPECT_EQ(ComponentState(block).mpConfiguration, &block);
    EXPECT_EQ(Title(block), "LIN ISC");

    block.SetName("Door player");
    // An empty name is ignored, so the title and the component keep the one before.
    block.SetName("");
    EXPECT_EQ(Title(block), "Door player");
    EXPECT_EQ(ComponentState(block).mpCommands->GetRuntimeNodeName(), "Door player");

    EXPECT_EQ(block.GetCommands()[kConfigure]->Execute(), S_OK);
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning), ElementsAre(testing::StartsWith("Door player: ")));
}

TEST_F(SchedulerBlock, WorksWithoutAComponentWhenTheAssemblyCannotBeLoaded) {
    NPathUtils::KPath asked;
    // Has to be set before the block is made, because the block asks for its component while it is
    // being constructed.
    SetNETComponentLoader([&asked](const NPathUtils::KPath& assembly) {
        asked = assembly;
        return nullptr;
    });
    // For the title of the new block, its mode, and its window.
    const KExpectedChecks checks{kNoComponent, kNoComponent, kNoComponent};
    KScheduler block;
    block.SetRuntimeMode(KRuntimeMode::kRealTime);

    EXPECT_EQ(asked, BuiltFile("tests/Korvan.Quillon.LIN.InteractiveScheduler.dll"));
    // Without a component the block still handles the window request and counts as active, and the
    // user sees no output.
    EXPECT_TRUE(block.UserMsg0());
    EXPECT_TRUE(block.IsBlockActive());
    EXPECT_THAT(mOutput.Lines(), IsEmpty());
}

TEST_F(SchedulerBlock, IsSwitchedOffAndOnByItsMenu) {
    KScheduler& block = InsertBlock();
    EXPECT_TRUE(block.GetCommands()[kActivate]->GetFlags().mIsChecked);

    block.GetCommands()[kActivate]->Execute();
    EXPECT_FALSE(block.GetCommands()[kActivate]->GetFlags().mIsChecked);
    EXPECT_FALSE(ComponentState(block).mIsActive);
    EXPECT_EQ(Title(block), "LIN ISC --- " + KResStr(NBlockText::kInactive));

    // Switching on again returns the block to the mode that it had, not just to any active one.
    block.GetCommands()[kActivate]->Execute();
    EXPECT_EQ(block.GetNodeMode(), KNodeMode::kRealTime);
    EXPECT_TRUE(ComponentState(block).mIsActive);
}

TEST_F(SchedulerBlock, IsActiveOnlyInRealTimeModeOnItsOwnBusWhileThatIsOn) {
    KScheduler& block = InsertBlock();
    // Component and block may differ here: the component stays active, while the block doesn't
    // count as active on its bus.
    block.SetRuntimeMode(KRuntimeMode::kAnalysis);
    EXPECT_TRUE(ComponentState(block).mIsActive);
    EXPECT_FALSE(block.GetActive(SetupBus(1)));

    // The block sits on bus 1, so activating it for another bus makes it inactive.
    block.SetActive(SetupBus(2), true);
    EXPECT_EQ(block.GetNodeMode(), KNodeMode::kInactive);
    block.SetActive(SetupBus(1), true);
    EXPECT_TRUE(block.GetActive(SetupBus(1)));

    // A bus that is off overrides the block's own state, and the menu command then fails rather
    // than switching anything.
    SetupBus(1).SetActive(false);
    EXPECT_FALSE(block.GetActive(SetupBus(1)));
    EXPECT_EQ(block.GetCommands()[kActivate]->Execute(), E_UNEXPECTED);

    const KExpectedChecks checks{"false"};
    // A value outside the enumeration trips the check, and the block ends up in real-time mode.
    block.SetRuntimeMode(KRuntimeMode{2});
    EXPECT_EQ(block.GetNodeMode(), KNodeMode::kRealTime);
}

TEST_F(SchedulerBlock, TellsItsComponentOfEachChangeOfNetworks) {
    KScheduler block;
    std::vector<std::string> networks;
    // Notes the name at each notification, so the list shows both how often the handler ran and
    // what it could read by then.
    const auto connection = block.RegisterAssignedNetworkChangedHandler(
        [&] { networks.push_back(block.GetAssignedSimulationNetworkName()); });

    // Five calls up to the last Detach give three notifications. Attaching to bus 1 again changes
    // nothing, and leaving it is no change either once the block is on bus 2. After the disconnect
    // the last Attach must add no entry.
    block.Attach(SetupBus(1));
    block.Attach(SetupBus(1));
    EXPECT_EQ(block.GetAssignedDatabasePath(), SourceFile("examples/door.ldf").ToStdString());
    block.Attach(SetupBus(2));
    block.Detach(SetupBus(1));
    block.Detach(SetupBus(2));
    EXPECT_EQ(block.GetAssignedDatabasePath(), "");
    connection.disconnect();
    block.Attach(SetupBus(1));

    EXPECT_THAT(networks, ElementsAre("door", "wiper", ""));
}

TEST_F(SchedulerBlock, LeavesNoListenerBehindWhenItGoesWhileAttached) {
    auto pBlock = std::make_unique<KScheduler>();
    pBlock->Attach(SetupBus(1));
    const auto connection = pBlock->RegisterAssignedNetworkChangedHandler([] {});
    // The block goes without a Detach, so its destructor has to end the listeners in both
    // directions: those on the block and the block's own on the setup.
    pBlock.reset();
    EXPECT_FALSE(connection.connected());

    // Both would call the freed block.
    SetupBus(1).GetNodes().front()->SetActive(SetupBus(1), false);
    LoadExample("seat.ldf", 1);
    EXPECT_EQ(KSchedulers::Instance().GetInstanceCount(nullptr), 0);
}

TEST_F(SchedulerBlock, GoesOnALinBusThatHasNoneYet) {
    InsertBlock(1);
    // Never attached itself, so only the inserted block can be what occupies bus 1.
    const KScheduler block;
    EXPECT_FALSE(block.GetInsertable(SetupBus(1)));
    EXPECT_TRUE(block.GetInsertable(SetupBus(2)));
    EXPECT_FALSE(block.GetInsertable(KSetup::Instance().AddBus("Body", KBusType::kCan)));
}

TEST_F(SchedulerBlock, IsCountedOnItsBusExceptWhileItIsCut) {
    KScheduler& block = InsertBlock(1);
    KSchedulers& blocks = KSchedulers::Instance();
    // Insertion has registered the block already, so a second try is refused, as is null, and the
    // count stays at 1.
    EXPECT_FALSE(blocks.RegisterInstance(&block));
    EXPECT_FALSE(blocks.RegisterInstance(nullptr));
    EXPECT_EQ(blocks.GetInstanceCount(&SetupBus(1)), 1);

    // Cutting takes the block out of the registry but keeps the object for pasting, so the
    // reference stays usable.
    block.GetCommands()[kCut]->Execute();
    EXPECT_EQ(blocks.GetInstanceCount(nullptr), 0);
    EXPECT_FALSE(blocks.UnregisterInstance(&block));

    // The same object comes back on bus 2, active there and counted only there.
    KSetup::Instance().Paste(&SetupBus(2));
    EXPECT_TRUE(block.GetActive(SetupBus(2)));
    EXPECT_EQ(blocks.GetInstanceCount(&SetupBus(1)), 0);
    EXPECT_EQ(blocks.GetInstanceCount(&SetupBus(2)), 1);

    block.GetCommands()[kRemove]->Execute();
    EXPECT_EQ(blocks.GetInstanceCount(nullptr), 0);
}

}  // namespace
