/*
 * Runs scheduler blocks through measurements and checks their calls to the real-time layer, their
 * hints and the name of the simulated node. KRecordingRealTime notes calls as text, and TakeCalls
 * hands over those that came in since it was last asked, so a test can check one phase at a time.
 * What is set before Start goes out when the measurement starts, and later changes go out as
 * updates. In the simulation tests a block gets its channel from a bus; in the analysis tests it
 * has no bus and depends on the global mSimulatedLinNode.
 */
#include <boost/signals2/connection.hpp>

#include "host/base/texts/SchedulerTexts.h"
#include "host/measurement/Measurement.h"
#include "host/setup/ConfigurationFile.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/scheduler/SchedulerFixture.h"
#include "support/RecordingRealTime.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are built in the order of their declaration, so mChain must stand before the measurement
// that takes it. The constructor body runs after them and fetches the master manager before a test
// can start the measurement.
template <bool isAnalysisEdition>
class KRuntimeFixture : public KSchedulerFixture<isAnalysisEdition> {
protected:
    KRuntimeFixture() { KLinMasterManager::GetInstance(); }

    KRecordingRealTime mRealTime;
    KNodeChain mChain;
    KMeasurement mMeasurement{KMeasurementMode::kOnline, mChain};
};

using SchedulerInSimulation = KRuntimeFixture<false>;
using SchedulerInAnalysis = KRuntimeFixture<true>;

struct KChangeCounter final : ICMPropertiesEvents {
    void OnChange() override { ++mCount; }
    int mCount = 0;
};

TEST_F(SchedulerInSimulation, RegistersItsNodeAndTheFiltersOfItsChannel) {
    KScheduler& block = InsertBlock(2);
    block.SetTaslCommandFilters(false, true);
    // Without a measurement the filters are only kept: false and true appear as 0 and 1 in the
    // call that Start causes below.
    EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());
    EXPECT_FALSE(block.RegisterAnlyzNodeToRT(false));
    EXPECT_EQ(block.GetClientIndex(), 0);

    mMeasurement.Start();
    EXPECT_THAT(mRealTime.TakeCalls(), ElementsAre("PrepareLINCommandFilter(2)", "SetLINCommandFilter(2, 0, 1)"));
    const RTCommunicator& link = *ComponentState(block).mpCommands;
    EXPECT_NE(link.GetRuntimeNode(), nullptr);
    EXPECT_EQ(link.GetRuntimeNodeName(), "LIN ISC");
    EXPECT_NE(block.GetClientIndex(), 0);

    // During the measurement a change goes out as a single update, without the prepare and set
    // calls of the start.
    block.SetTaslCommandFilters(true, false);
    EXPECT_THAT(mRealTime.TakeCalls(), ElementsAre("RTLINUpdateAPIFilter(2, 1, 0)"));
}

TEST_F(SchedulerInSimulation, StaysOutOfAMeasurementWhileItOrItsBusIsOff) {
    KScheduler& blockOff = InsertBlock(1);
    blockOff.SetActive(SetupBus(1), false);
    const KScheduler& busOff = InsertBlock(2);
    SetupBus(2).SetActive(false);

    mMeasurement.Start();
    EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());
    // An index of 0 stands for a node that is not registered, so the sum covers both blocks at
    // once.
    EXPECT_EQ(blockOff.GetClientIndex() + busOff.GetClientIndex(), 0);
}

TEST_F(SchedulerInSimulation, SendsNoFiltersForABusWithTwoChannels) {
    KScheduler& block = InsertBlock(1);
    // The bus now has channels 1 and 3. With two channels neither the start nor a later change may
    // cause a filter call.
    SetupBus(1).AttachChannel(3);
    mMeasurement.Start();
    block.SetTaslCommandFilters(false, false);
    EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());
}

TEST_F(SchedulerInSimulation, ExplainsInPlaceOfRegisteringWhenAskedTo) {
    KScheduler& block = InsertBlock();
    // With true both calls return true, but each only writes the warning. Hence the same text
    // twice and an index that stays 0.
    EXPECT_TRUE(block.RegisterRT(true));
    EXPECT_TRUE(block.RegisterAnlyzNodeToRT(true));
    const std::string text = KResStr(NSchedulerText::kCannotRegister);
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning), ElementsAre(text, text));
    EXPECT_EQ(block.GetClientIndex(), 0);
}

TEST_F(SchedulerInSimulation, HintsThatItIsTheMasterOnlyWhileItIs) {
    KChangeCounter changes;
    KScheduler& block = InsertBlock();
    block.GetPropertyObject().Advise(changes);
    EXPECT_EQ(block.GetHint(), "Master(Off)");
    block.SetMasterSimulationChannel(1);
    EXPECT_EQ(block.GetHint(), "Master");

    // Until here the hint follows the block's own setting. From the start on it follows the
    // real-time layer, where channel 1 is not yet listed as a master.
    mMeasurement.Start();
    EXPECT_EQ(block.GetHint(), "Master(Off)");
    mRealTime.mMasterChannels = {1};
    // The news arrives as a deferred call with the channel and the client index. The time has to
    // advance before the hint is read, so that the call can run.
    GetDPCManager()->Post(KDeferredCallId::kLinMasterNode, 1, block.GetClientIndex());
    mMeasurement.AdvanceTo(1);
    EXPECT_EQ(block.GetHint(), "Master");
    // The hint has changed three times by now, yet two notifications are expected: a change of the
    // hint and a call of OnChange do not go one to one.
    EXPECT_EQ(changes.mCount, 2);
    // The block stays in the setup after this function returns, so the local counter has to be
    // taken off first.
    block.GetPropertyObject().Unadvise(changes);

    // After the stop the block's own setting counts again, until the inactive mode takes the
    // master away.
    mMeasurement.Stop();
    EXPECT_TRUE(KSchedulers::Instance().IsMasterNodeSimulated(1));
    block.SetNodeMode(KNodeMode::kInactive);
    EXPECT_EQ(block.GetHint(), "Master(Off)");
    EXPECT_FALSE(KSchedulers::Instance().IsMasterNodeSimulated(1));
}

TEST_F(SchedulerInAnalysis, IsTheSimulatedNodeFromTheFirstBlockToTheLast) {
    // This refers to the global data itself, so it shows what the blocks write there later.
    std::string& simulatedNode = GetGlobalParametersData().mSimulatedLinNode;
    KScheduler& first = InsertBlock();
    KScheduler& second = InsertBlock();
    EXPECT_EQ(simulatedNode, "<< LIN ISC >>");
    EXPECT_EQ(Title(first), "LIN ISC");

    first.Remove();
    EXPECT_EQ(simulatedNode, "<< LIN ISC >>");
    second.Remove();
    EXPECT_EQ(simulatedNode, "");

    KScheduler& third = InsertBlock();
    // The last block clears the name only if it is still its own. Another node was chosen in the
    // meantime, and that choice must outlive the block.
    simulatedNode = "DoorEcu";
    third.Remove();
    EXPECT_EQ(simulatedNode, "DoorEcu");
}

TEST_F(SchedulerInAnalysis, MovesTheInteractiveMasterToTheChannelThatItPlays) {
    auto& master = KSetup::Instance().Insert(std::make_unique<KImLinConfiguration>(), nullptr);
    KScheduler& block = InsertBlock();
    block.SetMasterSimulationChannel(2);
    // Channel 2 has the simulated master and channel 1 has none, although the interactive master
    // was inserted without a bus.
    EXPECT_TRUE(KLINConfigDataAccess::IsMasterNodeSimulated(2));
    EXPECT_FALSE(KLINConfigDataAccess::IsMasterNodeSimulated(1));
    EXPECT_EQ(master.GetData().GetLDFMasterNodeName(), "BodyEcu");
    EXPECT_TRUE(master.GetData().IsMasterNodeSimulated());

    block.SetNodeMode(KNodeMode::kInactive);
    EXPECT_FALSE(master.GetData().IsMasterNodeSimulated());
}

TEST_F(SchedulerInAnalysis, FiltersEveryChannelWhileItIsTheSimulatedNode) {
    KScheduler& block = InsertBlock();
    mMeasurement.Start();
    // The block has no bus to name a channel, so both loaded networks get the filters, with both
    // flags on by default.
    EXPECT_THAT(mRealTime.TakeCalls(), ElementsAre("PrepareLINCommandFilter(1)", "SetLINCommandFilter(1, 1, 1)",
                                                   "PrepareLINCommandFilter(2)", "SetLINCommandFilter(2, 1, 1)"));
    block.SetTaslCommandFilters(false, true);
    EXPECT_THAT(mRealTime.TakeCalls(), ElementsAre("RTLINUpdateAPIFilter(1, 0, 1)", "RTLINUpdateAPIFilter(2, 0, 1)"));
}

TEST_F(SchedulerInAnalysis, StandsBackWhileAnotherNodeIsSimulated) {
    KScheduler& block = InsertBlock();
    block.SetMasterSimulationChannel(1);
    int changeCount = 0;
    block.RegisterIsSelectedQuillonSimulationNodeChangedHandler([&changeCount] { ++changeCount; });

    // The blank at the end makes this another name, so the comparison has to be exact. The second
    // notification finds nothing new and must not call the handler again.
    GetGlobalParametersData().mSimulatedLinNode = "<< LIN ISC >> ";
    KSchedulers::Instance().NotifySimulatedLINNodeHasChanged();
    KSchedulers::Instance().NotifySimulatedLINNodeHasChanged();
    EXPECT_EQ(changeCount, 1);
    EXPECT_EQ(Title(block), "LIN ISC --- " + KResStr(NSchedulerText::kNotSelected));
    EXPECT_EQ(block.GetHint(), "Master(Off)");

    mMeasurement.Start();
    block.SetTaslCommandFilters(false, false);
    EXPECT_THAT(mRealTime.TakeCalls(), IsEmpty());
    EXPECT_THAT(mOutput.Lines(), IsEmpty());
}

TEST_F(SchedulerInAnalysis, LeavesTheSimulatedNodeAsAConfigurationFileHasIt) {
    InsertBlock();
    // Inserting a block can set the simulated node, but loading one must not. Otherwise the first
    // round would come back with the block's name in place of DoorEcu's.
    for (const std::string node : {"door::DoorEcu", "<< LIN ISC >>"}) {
        GetGlobalParametersData().mSimulatedLinNode = node;
        SaveConfiguration(mFolder.File("setup.cfg"));
        OpenConfiguration(mFolder.File("setup.cfg"));

        EXPECT_EQ(GetGlobalParametersData().mSimulatedLinNode, node);
        EXPECT_EQ(KSetup::Instance().GetItems<KScheduler>().at(0)->GetIsSelectedQuillonSimulationNode(),
                  node == "<< LIN ISC >>");
    }
}

}  // namespace
