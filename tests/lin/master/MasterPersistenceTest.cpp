/*
 * Stores a LIN master block as text, reads the text back as a second block and checks which
 * settings survived, for file versions from kFileVersion50 up to the current one. Write and Read
 * exchange plain strings, so a test can damage or rewrite the text on its way between them.
 * ChangeEverything moves settings away from their defaults, and kChangedStates is how the schedule
 * tables must look after a complete round trip. Blocks that Read creates join the bus of mBlock,
 * so both work with the same database.
 */
#include <algorithm>
#include <sstream>

#include <boost/algorithm/string/replace.hpp>

#include "host/database/VellumEventMgr.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/Setup.h"
#include "support/MasterFixture.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;
using KNodeMode = KConfigurationRoot::KNodeMode;

// ABlockSurvivesEveryForm takes its versions from here. When the current version moves on, the
// former one has to be added by hand to stay covered.
constexpr std::array kFileVersions{kFileVersion50, kFileVersion51, kFileVersion52, kFileVersion60,
                                   kFileVersion61, kFileVersion70, kFileVersion71, kCurrentFileVersion};

class MasterPersistence : public KMasterFixture {
protected:
    // The block's Write() takes no archive as an argument but uses the one that is alive, so the
    // archive has to be created first and kept until its text is taken.
    std::string Write(KFileVersion version) const {
        KWriteArchive archive(version);
        EXPECT_TRUE(mBlock.Write());
        return archive.GetText();
    }

    /// Puts the stored block on the bus.
    static KImLinConfiguration& Read(std::string_view text, KFileVersion version, bool isSound = true) {
        KReadArchive archive(text, version);
        // Release and cast turn the general object into an owned block, which Insert hands on to
        // the setup. The returned reference is good only as long as the setup keeps that block.
        std::unique_ptr<KImLinConfiguration> pBlock(dynamic_cast<KImLinConfiguration*>(KPersistency::Read().release()));
        // The message is evaluated only if the expectation fails, and then GetFault() is known to
        // be non-null. Passing isSound = false accepts a text with or without a fault.
        EXPECT_TRUE(!isSound || !archive.GetFault()) << archive.GetFault()->mText;
        return KSetup::Instance().Insert(std::move(pBlock), &SetupBus());
    }

    // The values are chosen to be awkward for a text format: the name begins with the brace that
    // opens an object, and the host's text contains a line break. Only one of the filter's flags
    // is changed, so that a test can notice if the two get mixed up.
    void ChangeEverything() {
        mBlock.SetName("{ Driver's door");
        mBlock.SetActive(SetupBus(), false);
        mBlock.GetPersistObject().Write("kept\nby the host");
        mBlock.GetData().SetShouldStartWithStoppedScheduler(true);
        mBlock.GetData().GetConfigDialog().GetAPIFilter().mAllowsTableChanges = false;
        Table(mBlock, kNormalTable).SetState(KTableState::kOnWakeup);
        Table(mBlock, kNormalTable).SetExpanded(true);
        Table(mBlock, kDiagnosticsTable).SetState(KTableState::kRunning);
        Slot(mBlock, kNormalTable, kSporadicSlot).SetState(KSlotState::kDisabled);
        Slot(mBlock, kDiagnosticsTable, 1).SetState(KSlotState::kEnabledOnce);
    }

    // One group per table: its state (0 running, 1 inactive, 2 on wake-up), a plus if it is
    // expanded, then one digit per slot (0 enabled, 1 enabled once, 2 disabled). So 2+:000002 is
    // the normal table, waiting for a wake-up, expanded, with its sixth slot, the sporadic one,
    // disabled.
    static constexpr std::string_view kChangedStates = "2+:000002 1:00 1:00000000 0:01";

    KImLinConfiguration& mBlock = AddBlock();
};

TEST_F(MasterPersistence, ABlockSurvivesEveryForm) {
    ChangeEverything();
    for (const KFileVersion version : kFileVersions) {
        SCOPED_TRACE(Write(version));
        // Each pass leaves another block on the bus; the newest has to be the last in the
        // collection.
        KImLinConfiguration& copy = Read(Write(version), version);
        EXPECT_EQ(DescribeStates(copy.GetData()), kChangedStates);
        EXPECT_EQ(copy.GetName(), "{ Driver's door");
        EXPECT_EQ(copy.GetNodeMode(), KNodeMode::kInactive);
        EXPECT_FALSE(copy.GetActive(SetupBus()));
        EXPECT_EQ(copy.GetRuntimeMode(), KImLinRuntimeMode::kRealTime);
        EXPECT_EQ(KImLinConfiguration::GetCollection().back(), &copy);
        EXPECT_EQ(copy.GetPersistObject().Read(), "kept\nby the host");
        EXPECT_FALSE(copy.GetAPIFilter().mAllowsTableChanges);
        EXPECT_TRUE(copy.GetAPIFilter().mAllowsSchedulerControl);
        // Only the current form stores this setting. Read from an earlier one, it falls back to
        // false although the written block had it set.
        EXPECT_EQ(copy.GetData().GetShouldStartWithStoppedScheduler(), version == kCurrentFileVersion);
    }
}

TEST_F(MasterPersistence, ABlockSurvivesTheConfigurationFile) {
    ChangeEverything();
    SaveConfiguration(mFolder.File("door.cfg"));
    OpenConfiguration(mFolder.File("door.cfg"));

    // Opening the file replaces the blocks of the setup, so the test looks the block up again
    // instead of using mBlock.
    const auto blocks = KSetup::Instance().GetItems<KImLinConfiguration>();
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_EQ(DescribeStates(blocks[0]->GetData()), kChangedStates);
    EXPECT_EQ(blocks[0]->GetConfigurationBox().GetTitle(), "{ Driver's door --- block is switched off");
}

TEST_F(MasterPersistence, TheOldestFormSurvivesBeingSavedAnewWithoutItsDatabase) {
    ChangeEverything();
    const std::string oldText = Write(kFileVersion50);
    // Without a bus there is no database to apply the stored states to. The object has to carry
    // them along unapplied, and they show only once the second text is read onto the bus. The
    // oldest form holds no table names either, so the new text can't gain any.
    std::unique_ptr<KPersistentBase> pOnNoBus;
    {
        const KReadArchive archive(oldText, kFileVersion50);
        pOnNoBus = KPersistency::Read();
    }
    KWriteArchive archive(kCurrentFileVersion);
    ASSERT_TRUE(pOnNoBus->Write());
    EXPECT_EQ(DescribeStates(Read(archive.GetText(), kCurrentFileVersion).GetData()), kChangedStates);
}

TEST_F(MasterPersistence, TheFormsHaveTheirFixedLayout) {
    // This database has no schedule tables, which keeps the table part of each form down to a
    // count of 0.
    LoadText(MinimalLdf(), 2);
    KImLinConfiguration& block = AddBlock(2);
    block.GetData().GetConfigDialog().GetAPIFilter().mAllowsTableChanges = false;
    const auto write = [&block](KFileVersion version) {
        KWriteArchive archive(version);
        block.Write();
        // The four unset window coordinates are the largest 32-bit number; the short word keeps
        // the expected texts readable.
        return boost::replace_all_copy(archive.GetText(), "4294967295", "max");
    };
    EXPECT_EQ(write(kFileVersion50),
              "{ KImLinConfiguration\n1\nKIMLINData V1 1 1 \nKLinImConfigDialogData V1 0 0 max max max max 0 0 0 0 \n"
              "1 1 1 1\nKLINSchedtableMgr V1\n0 \n0 \nEnd_Of_KIMLINData \n~\n3\n\n1\n\"\"\n0\nEOF_MBSSDATA\n}\n");
    EXPECT_THAT(write(kFileVersion71), HasSubstr("0 0 0 0 \n0 1\nKLINSchedtableMgr V3\n0 \nEnd_Of_KIMLINData \n"));
    EXPECT_THAT(write(kFileVersion51), HasSubstr("EOF_MBSSDATA\n{ ConfigurationBox\n"));
    EXPECT_THAT(boost::replace_all_copy(write(kCurrentFileVersion), "\n", " "),
                StartsWith("{ KImLinConfiguration 3 { KMigratedGenericConfiguration<KImLinData> 1 { KImLinData 2 1 1 "
                           "{ KLinIMConfigDialog 1 { KLinIMConfigDialogData 1 0 0 1 max max max max 0 0 0 0 } "
                           "{ KImLinAPIFilter 1 1 0 } } { KLinIMSchedtableMgr 1 { KLinIMSchedtableData 1 0 } } 0 } } "
                           "3 \"\" BOF_MBSSDATA "));
}

TEST_F(MasterPersistence, AFailedWriteIsReportedWhereverItHappens) {
    for (const KFileVersion version : {kFileVersion50, kFileVersion71, kCurrentFileVersion}) {
        const std::size_t lines = std::ranges::count(Write(version), '\n');
        // The archive takes only room lines, from none up to one less than needed, so each line of
        // the form gets its turn at being the first one refused. A write that drops a single
        // result on the way would return true for some room.
        for (std::size_t room = 0; room < lines; ++room) {
            const KWriteArchive archive(version, room);
            EXPECT_FALSE(mBlock.Write()) << room;
        }
    }
    // Here the lines behind the refused one would succeed.
    mBlock.SetName("two\nlines");
    const KWriteArchive archive(kFileVersion71);
    EXPECT_FALSE(mBlock.Write());
}

TEST_F(MasterPersistence, ALargeTableIsBrokenIntoLinesThatFit) {
    std::string slots;
    for (int slot = 0; slot < 600; ++slot) {
        slots += "Status delay 5 ms; ";
    }
    LoadText(MinimalLdf() + "Schedule_tables { Long { " + slots + "} }");
    // The very last slot is the one that differs, so its state returns only if reading continues
    // correctly across every line break: 599 zeros, then a 2.
    Slot(mBlock, 0, 599).SetState(KSlotState::kDisabled);
    for (const KFileVersion version : {kFileVersion50, kFileVersion71}) {
        EXPECT_EQ(DescribeStates(Read(Write(version), version).GetData()), "0:" + std::string(599, '0') + '2');
    }
}

TEST_F(MasterPersistence, AWindowThatWasOpenHoldsTheTablesUntilTheChannelsAreInPlace) {
    // The second number behind V1 becomes 1 and marks the window as open; the last four are its
    // left, top, right and bottom edges.
    const auto textForm =
        boost::replace_first_copy(Write(kFileVersion50), "V1 0 0 4294967295 4294967295 4294967295 4294967295 0 0 0 0",
                                  "V1 0 1 0 0 0 0 10 20 310 220");
    const auto objectForm =
        boost::replace_first_copy(Write(kCurrentFileVersion), "DialogData\n1\n0\n0\n", "DialogData\n1\n0\n1\n");
    KImLinConfiguration& old = Read(textForm, kFileVersion50);
    EXPECT_EQ(old.GetInitialPlacement()->mNormalPosition.mRight, 310);
    EXPECT_EQ(old.GetInitialWindowType(), KWindowType::kFloating);
    EXPECT_EQ(mBlock.GetInitialWindowType(), KWindowType::kStandard);

    for (KImLinConfiguration* pBlock : {&old, &Read(objectForm, kCurrentFileVersion)}) {
        EXPECT_TRUE(pBlock->GetData().IsDoOpen());
        EXPECT_TRUE(pBlock->GetInitialState());
    }
    // A rebuild shows in that it resets the frames of a sporadic slot.
    const auto frame = [&old] { return Slot(old, kNormalTable, kSporadicSlot).GetAssocFrame(0); };
    frame()->SetState(KAssocFrameState::kOnce);
    KVellumEventMgr::GetInstance().NotifyChanged();
    EXPECT_EQ(frame()->GetState(), KAssocFrameState::kOnce);
    // The database event alone left the tables as they were. This event releases them: the rebuild
    // takes place and the request to open is used up.
    KAppChannelConfigurationEventSink::NotifyAll();
    EXPECT_EQ(frame()->GetState(), KAssocFrameState::kOnRequest);
    EXPECT_FALSE(old.GetData().IsDoOpen());
}

TEST_F(MasterPersistence, ADamagedTextFormKeepsWhatCouldBeRead) {
    ChangeEverything();
    const std::string text = Write(kFileVersion71);
    const KCapturedMessageBoxes messages;
    {
        // An unknown version skips the whole data part, so the tables look fresh. The name is
        // stored behind that part and must still arrive. The inner scope ends this expectation
        // before the next one begins.
        const KExpectedChecks checks{"false"};
        KImLinConfiguration& later =
            Read(boost::replace_first_copy(text, "KIMLINData V2", "KIMLINData V3"), kFileVersion71);
        EXPECT_EQ(later.GetGrmn(), KImLinGrmn::kSmall);
        EXPECT_EQ(DescribeStates(later.GetData()), kFreshDoorStates);
        EXPECT_EQ(later.GetName(), mBlock.GetName());
        EXPECT_TRUE(messages.mBoxes.empty());
    }
    const KExpectedChecks checks{"endID == gImLinDataEndIdentifier"};
    KImLinConfiguration& broken = Read(boost::replace_first_copy(text, "Collision 2", "Collision x"), kFileVersion71);
    // Reading stops at the slot count of Collision, after Normal is complete. Normal keeps its
    // expansion and disabled slot, but turns from on wake-up (2) to running (0), because the entry
    // of Diagnostics, the table that ran, is lost.
    EXPECT_EQ(DescribeStates(broken.GetData()), "0+:000002 1:00 1:00000000 1:00");
    ASSERT_EQ(messages.mBoxes.size(), 1U);
    EXPECT_THAT(messages.mBoxes[0].mText, testing::EndsWith("\n\nCause: KImLinData"));
}

TEST_F(MasterPersistence, EarlierAndTruncatedObjectFormsAreRead) {
    ChangeEverything();
    std::string text = Write(kCurrentFileVersion);
    // The cut lies behind the tables, so their states are complete; the added brace closes the
    // object properly.
    const std::string truncated = text.substr(0, text.find("BOF_MBSSDATA")) + "}\n";
    boost::replace_first(text, "KImLinConfiguration\n3", "KImLinConfiguration\n2");
    boost::replace_first(text, "BOF_MBSSDATA\n", "");
    boost::replace_first(text, "KImLinData\n2", "KImLinData\n1");
    KImLinConfiguration& earlier = Read(text, kCurrentFileVersion);
    EXPECT_EQ(earlier.GetPersistObject().Read(), "kept\nby the host");
    // Just the version number was lowered, the stored value is still in the text. Version 1 has to
    // leave it unread.
    EXPECT_FALSE(earlier.GetData().GetShouldStartWithStoppedScheduler());

    const KExpectedChecks checks{"ret"};
    EXPECT_EQ(DescribeStates(Read(truncated, kCurrentFileVersion, false).GetData()), kChangedStates);
}

TEST_F(MasterPersistence, ACopyOfTheDataSharesNothingAndOutlivesTheBlock) {
    ChangeEverything();
    KImLinData copy = mBlock.GetData();
    Slot(mBlock, kCollisionTable, 0).SetState(KSlotState::kDisabled);
    // From here on mBlock refers to a removed block and must not be used.
    KSetup::Instance().Remove(mBlock);
    LoadExample("door.ldf");
    EXPECT_EQ(DescribeStates(copy), kChangedStates);

    KImLinConfiguration& other = AddBlock();
    other.GetData() = copy;
    // Assignment takes over the settings but not the owner: the data must go on pointing to the
    // block it is part of.
    EXPECT_EQ(other.GetData().GetBlock(), &other);
    EXPECT_EQ(DescribeStates(other.GetData()), kChangedStates);
    EXPECT_FALSE(other.GetAPIFilter().mAllowsTableChanges);
}

}  // namespace
