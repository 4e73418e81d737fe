/*
 * Feeds texts of stored blocks to the persistency layer and compares what is read with what is
 * written back. Read and Write each open an archive for one call, and KPersistency::Read or the
 * block's own Write then works on the archive that is alive. The texts are put together from the
 * constants below, so that a test can leave out, replace or repeat one piece. Where a
 * KExpectedChecks lists texts, the input makes those checks fail, and the block must still come
 * back.
 */
#include <algorithm>

#include "host/archive/TextArchive.h"
#include "host/base/texts/BlockTexts.h"
#include "host/setup/ConfigurationFile.h"
#include "lin/scheduler/SchedulerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stored block, in the pieces that the tests leave out or replace.
const std::string kHead = "{ KLINInteractiveSchedulerConfiguration\n1\n";
const std::string kData = "{ KLINInteractiveSchedulerData\n1\n7\n}\n";
// The frame puts a header, a version line and a closing brace of its own around the four lines of
// kData, which makes seven lines.
const std::string kFramedData = "{ KMigratedGenericConfiguration<KLINInteractiveSchedulerData>\n1\n" + kData + "}\n";
const std::string kModeAndName = "5\n\"Door player\"\n";
const std::string kBusItem = "BOF_MBSSDATA\n1\n\"notes\"\n0\nEOF_MBSSDATA\n";
const std::string kComponent = "{ KNETStandaloneComponent\n1\n\"Player.dll\"\n}\n";
const std::string kUpToComponent = kHead + kFramedData + kModeAndName + kBusItem;
const std::string kWholeBlock = kUpToComponent + kComponent + "}\n";

class StoredScheduler : public KSchedulerFixture<false> {
protected:
    // No source is passed, so an archive must be alive at the call. Ownership is released for the
    // cast and taken up again as the derived type.
    static std::unique_ptr<KScheduler> ReadBlock() {
        return std::unique_ptr<KScheduler>(dynamic_cast<KScheduler*>(KPersistency::Read().release()));
    }

    static std::unique_ptr<KScheduler> Read(std::string_view text, KFileVersion version = kCurrentFileVersion) {
        const KReadArchive archive(text, version);
        return ReadBlock();
    }

    /// Nothing if the block refuses.
    static std::optional<std::string> Write(const KScheduler& block, KFileVersion version = kCurrentFileVersion,
                                            std::size_t maxLines = 1000) {
        // The archive accepts maxLines lines, so a small number makes the write fail part of the
        // way through.
        const KWriteArchive archive(version, maxLines);
        return block.Write() ? std::optional(archive.GetText()) : std::nullopt;
    }
};

TEST_F(StoredScheduler, IsReadAndWrittenInOneLayout) {
    const auto pBlock = Read(kWholeBlock);
    EXPECT_EQ(Title(*pBlock), "Door player");
    EXPECT_EQ(pBlock->GetNodeMode(), KNodeMode::kAnalysis);
    EXPECT_TRUE(ComponentState(*pBlock).mIsActive);
    EXPECT_THAT(KScheduler::GetCollection(), ElementsAre(pBlock.get()));
    EXPECT_EQ(KSchedulers::Instance().GetInstanceCount(nullptr), 1);
    EXPECT_EQ(Write(*pBlock), kWholeBlock);
}

TEST_F(StoredScheduler, SurvivesTheConfigurationFileWithoutLoadingItsAssemblyAgain) {
    InsertBlock(1);
    KScheduler& saved = InsertBlock(2);
    saved.SetName("Wiper \"B\"");
    saved.SetActive(SetupBus(2), false);
    SaveConfiguration(mFolder.File("setup.cfg"));
    // From here on loading an assembly yields nothing, so the components checked below cannot come
    // from a second load.
    SetNETComponentLoader([](const NPathUtils::KPath& /*assembly*/) { return nullptr; });
    OpenConfiguration(mFolder.File("setup.cfg"));

    const auto blocks = KSetup::Instance().GetItems<KScheduler>();
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_TRUE(blocks[0]->GetActive(SetupBus(1)));
    EXPECT_EQ(Title(*blocks[1]), "Wiper \"B\" --- " + KResStr(NBlockText::kInactive));
    EXPECT_EQ(blocks[1]->GetAssignedSimulationNetworkName(), "wiper");
    EXPECT_EQ(blocks[1]->GetComponent()->GetAssemblyName(), "Korvan.Quillon.LIN.InteractiveScheduler.dll");
    EXPECT_EQ(ComponentState(*blocks[1]).mpConfiguration, blocks[1]);
    // Opening a configuration leaves the collection empty, whereas a block that is read on its own
    // stays in it.
    EXPECT_THAT(KScheduler::GetCollection(), IsEmpty());
}

TEST_F(StoredScheduler, FailsWhicheverLineCannotBeWrittenAndInEveryOldFile) {
    const auto pBlock = Read(kWholeBlock);
    // WriteObject alone, or the footer that Write adds would fail in its place.
    const auto ownLines = static_cast<std::size_t>(std::ranges::count(kWholeBlock, '\n')) - 3;
    // kWholeBlock has 21 lines; without the two of kHead and the last brace 18 remain. Limits of 0
    // to 17 must fail, and 18 is the first that suffices.
    for (std::size_t lines = 0; lines <= ownLines; ++lines) {
        const KWriteArchive archive(kCurrentFileVersion, lines);
        EXPECT_EQ(pBlock->WriteObject(), lines == ownLines) << lines;
    }
    for (const KFileVersion version : {kFileVersion50, kFileVersion61, kFileVersion71}) {
        EXPECT_EQ(Write(*pBlock, version), std::nullopt);
    }
}

// The data stands without its frame, and two unknown lines come before the bus item. Writing in
// the current version adds the frame and drops those lines.
TEST_F(StoredScheduler, SkipsUnknownLinesAndNeedsNoFrameInAFileWithoutForwardCompatibility) {
    const auto pBlock =
        Read(kHead + kData + kModeAndName + "42\nlater\n" + kBusItem + kComponent + "}\n", kFileVersion71);
    EXPECT_EQ(Write(*pBlock), kWholeBlock);
}

TEST_F(StoredScheduler, WithoutAComponentLeavesTheNextObjectAlone) {
    // The check fails once for reading and once for writing; the tests that only read such a block
    // expect it once.
    const KExpectedChecks checks{kNoComponent, kNoComponent};
    std::unique_ptr<KScheduler> pBlock;
    {
        const KReadArchive archive(kUpToComponent + "}\n" + kComponent);
        pBlock = ReadBlock();
        EXPECT_EQ(pBlock->GetComponent(), nullptr);
        // The block must end at its own brace, so that the component behind it is still there for
        // the next Read.
        EXPECT_NE(KPersistency::Read(), nullptr);
        EXPECT_FALSE(archive.GetFault().has_value());
    }
    EXPECT_EQ(Write(*pBlock), kUpToComponent + "}\n");
}

TEST_F(StoredScheduler, ReleasesAnObjectThatIsNoComponent) {
    const KExpectedChecks checks{"(genericObject == NULL) || (arg!=NULL)", kNoComponent};
    const auto pBlock = Read(kUpToComponent + kWholeBlock + "}\n");
    EXPECT_EQ(pBlock->GetComponent(), nullptr);
    // The whole block in the component's place is read as an object first. If it were not
    // destroyed again, it would stand in the collection beside pBlock.
    EXPECT_THAT(KScheduler::GetCollection(), ElementsAre(pBlock.get()));
}

TEST_F(StoredScheduler, KeepsItsDefaultsWhereTheObjectEndsEarly) {
    const KExpectedChecks checks{"ret == kTrue", "ret", kNoComponent};
    // The object ends right after the mode line, so the name has to come from the defaults.
    const auto pBlock = Read(kHead + kFramedData + "3\n}\n");
    EXPECT_EQ(pBlock->GetNodeMode(), KNodeMode::kRealTime);
    EXPECT_EQ(pBlock->GetName(), "LIN ISC");
}

TEST_F(StoredScheduler, InTheUnversionedFormGivesANewBlock) {
    const KExpectedChecks checks{"false"};
    const KCapturedMessageBoxes messages;
    const auto pBlock = Read("{ KLINInteractiveSchedulerConfiguration\n0\nold 1\nlines 2\n}\n", kFileVersion50);
    EXPECT_EQ(pBlock->GetGrmn(), KGrmn::kSmallBox);
    EXPECT_NE(pBlock->GetComponent(), nullptr);
    EXPECT_THAT(messages.mBoxes, IsEmpty());
}

}  // namespace
