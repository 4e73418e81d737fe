#include "host/base/LINCallbacks.h"
#include "host/measurement/Measurement.h"
#include "host/setup/InteractiveMasterInterfaces.h"
#include "host/setup/Setup.h"
#include "host/setup/SimulatedNode.h"
#include "host/setup/block/BlockDialogs.h"
#include "support/MasterFixture.h"
#include "support/WindowDriver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TQModules::GetLINCallbacks;
using KNodeMode = KConfigurationRoot::KNodeMode;

/// The positions in the context menu.
enum KCommand : std::uint8_t { kConfigure = 0, kComment = 2, kRename = 3, kActivate = 4, kCut = 6, kRemove = 7 };

class MasterBlock : public KMasterFixture {
protected:
    HRESULT Execute(KCommand command) { return mBlock.GetCommands().at(command)->Execute(); }

    /// A character for each command: "|" a separator, "-" disabled, "x" checked, else "o".
    std::string DescribeMenu() {
        std::string text;
        for (const ICMCommand* pCommand : mBlock.GetCommands()) {
            const KCMCommandFlags& flags = pCommand->GetFlags();
            text += flags.mIsSeparator ? '|' : !flags.mIsEnabled ? '-' : flags.mIsChecked ? 'x' : 'o';
        }
        return text;
    }

    KImLinConfiguration& mBlock = AddBlock();
};

TEST_F(MasterBlock, TheFacadeSetsItsFormAndItsMode) {
    EXPECT_THAT(KImLinConfiguration::GetCollection(), ElementsAre(&mBlock));
    EXPECT_EQ(mBlock.GetNodeMode(), KNodeMode::kRealTime);
    EXPECT_EQ(mBlock.GetGeneralBoxSizeY(), 50);

    EXPECT_EQ(GetLINCallbacks()->CreateImLinConfiguration(&mBlock, false, false), &mBlock);
    EXPECT_EQ(GetLINCallbacks()->CreateInteractiveSchedulerConfiguration(&mBlock, true, true), nullptr);
    EXPECT_EQ(mBlock.GetNodeMode(), KNodeMode::kAnalysis);
    EXPECT_THAT(KImLinConfiguration::GetCollection(), IsEmpty());
    EXPECT_EQ(mBlock.GetGeneralBoxText1(), "IM");
    EXPECT_TRUE(mBlock.IsBlockActive());

    const KExpectedChecks checks{"false"};
    mBlock.SetRuntimeMode(KImLinRuntimeMode{2});
    EXPECT_EQ(mBlock.GetNodeMode(), KNodeMode::kAnalysis);
}

TEST_F(MasterBlock, ALinBusTakesOneBlock) {
    LoadExample("wiper.ldf", 2);
    const KImLinConfiguration loose;
    EXPECT_FALSE(loose.GetInsertable(SetupBus(1)));
    EXPECT_TRUE(loose.GetInsertable(SetupBus(2)));
    EXPECT_FALSE(mBlock.GetInsertable(SetupBus(2)));
    KSSBus& can = KSetup::Instance().AddBus("CAN", KBusType::kCan);
    can.AttachChannel(3);
    EXPECT_FALSE(loose.GetInsertable(can));
}

TEST_F(MasterBlock, ActivateTogglesItAndTheTitleAndThePropertiesFollow) {
    EXPECT_EQ(DescribeMenu(), "o|oox|oo");
    Execute(kActivate);
    EXPECT_EQ(DescribeMenu(), "o|ooo|oo");
    EXPECT_EQ(mBlock.GetConfigurationBox().GetTitle(), "LIN Interactive Master --- block is switched off");
    EXPECT_THAT(mBlock.GetProperties(),
                ElementsAre(KCMProperty{KCMPropertyId::kName, "Name", std::string("LIN Interactive Master")},
                            KCMProperty{KCMPropertyId::kActive, "Active", false},
                            KCMProperty{KCMPropertyId::kActiveOnBus, "door", false}));

    KChipLINConfiguration::Instance().SetSettings(1, {.mHandlesChannel = true, .mIsMasterMode = false});
    Execute(kActivate);
    EXPECT_EQ(mBlock.GetConfigurationBox().GetTitle(), "LIN Interactive Master ( master mode is off )");
}

TEST_F(MasterBlock, AMeasurementLocksTheSetupAndAReplayTheWindowToo) {
    KNodeChain chain;
    {
        KMeasurement online(KMeasurementMode::kOnline, chain);
        online.Start();
        EXPECT_EQ(DescribeMenu(), "o|oo-|--");
        EXPECT_EQ(Execute(kRemove), E_UNEXPECTED);
        EXPECT_EQ(mBlock.GetNextMenuItem()->mFlags, 0U);
        EXPECT_FALSE(mBlock.GetNextMenuItem());
    }
    KMeasurement replay(KMeasurementMode::kOffline, chain);
    replay.Start();
    EXPECT_EQ(DescribeMenu(), "-|oo-|--");
    EXPECT_EQ(mBlock.CmConfigure(), E_FAIL);
    EXPECT_EQ(mBlock.GetNextMenuItem()->mFlags, KBoxMenuItem::kGreyed);
    mBlock.RewindMenuItems();
    EXPECT_TRUE(mBlock.GetNextMenuItem());
}

TEST_F(MasterBlock, ItCanBeNamedCommentedCopiedCutAndRemoved) {
    KWindowDriver user;
    const auto enter = [&](KCommand command, std::string_view text, KControlId button) {
        user.InModal([&] { Execute(command); },
                     [&] {
                         user.Type(KTextDialog::kEdit, text);
                         user.Click(button);
                     });
    };
    enter(kRename, "Door", kIdOk);
    enter(kRename, "Mistake", kIdCancel);
    enter(kComment, "Left side", kIdOk);
    Execute(kConfigure);
    EXPECT_EQ(user.Title(), "Door");

    mBlock.CmCopy();
    auto& copy = dynamic_cast<KImLinConfiguration&>(*KSetup::Instance().Paste(nullptr));
    EXPECT_EQ(copy.GetComment(), "Left side");
    EXPECT_TRUE(copy.IsBlockActive());
    copy.GetCommands().at(kRemove)->Execute();

    Execute(kCut);
    EXPECT_FALSE(user.IsOpen());
    EXPECT_FALSE(mBlock.UserMsg0() || mBlock.IsBlockActive() ||
                 GetLINCallbacks()->GetIMMgr().IsRegistered(&SetupBus()));
    EXPECT_EQ(mBlock.GetNodeModeToStore(), KNodeMode::kRealTime);

    KSetup::Instance().Paste(&SetupBus());
    EXPECT_TRUE(mBlock.IsBlockActive() && mBlock.UserMsg0());
    Execute(kRemove);
    EXPECT_FALSE(user.IsOpen());
    EXPECT_FALSE(GetLINCallbacks()->GetIMMgr().IsRegisteredAtLeastOne());
}

TEST_F(MasterBlock, ItWatchesTheNodesOfItsBusWhileItIsOnIt) {
    RemoveMasterNode();
    ASSERT_FALSE(mBlock.GetData().IsMasterNodeSimulated());
    KSimulatedNode& node = KSetup::Instance().Insert(std::make_unique<KSimulatedNode>("DoorEcu"), &SetupBus());
    node.SetLinMaster(true);
    EXPECT_TRUE(mBlock.GetData().IsMasterNodeSimulated());

    // An item that is no node, and goes before the block that watches it.
    KImLinConfiguration& later = AddBlock();
    KSetup::Instance().Remove(mBlock);
    later.Detach(SetupBus());
    node.SetLinMaster(false);
    EXPECT_TRUE(later.GetData().IsMasterNodeSimulated()) << "off the bus it hears of nothing";
}

}  // namespace
