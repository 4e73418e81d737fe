#include <gmock/gmock.h>

#include "lin/base/TextualEntry.h"
#include "support/Reports.h"

namespace {

using testing::ElementsAre;

enum class KColour : std::uint32_t { kRed = 0x80000001 };

struct KTree final : KPersistentBase {
    KBool WriteObject() const override {
        return WriteCatching([this] {
            WriteTextualEntry(mName);
            WriteTextualEntry(mChildren);
        });
    }

    void ReadFields(int /*version*/) {
        ReadTextualEntry(mName);
        ReadTextualEntry(mChildren);
    }

    std::string mName;
    std::vector<KTree> mChildren;
};

TEST(TextualEntry, MembersOfEveryKindComeBack) {
    KTree tree;
    tree.mChildren.resize(2);
    tree.mChildren[1].mName = "second leaf";
    KWriteArchive out;
    WriteTextualEntry(std::uint16_t{65535});
    WriteTextualEntry(KColour::kRed);
    WriteTextualEntry(std::vector<std::uint8_t>{});
    WriteTextualEntry(std::vector<std::uint8_t>{1, 255});
    WritePersistentMember(tree);
    EXPECT_THAT(out.GetText(), testing::StartsWith("65535\n-2147483647\n0\n2\n1\n255\n{ "));

    KReadArchive in(out.GetText());
    std::uint16_t word = 0;
    KColour colour{};
    std::vector<std::uint8_t> none{9};
    std::vector<std::uint8_t> bytes;
    KTree copy;
    ReadTextualEntry(word);
    ReadTextualEntry(colour);
    ReadTextualEntry(none);
    ReadTextualEntry(bytes);
    ReadTextualObject(copy);
    EXPECT_EQ(word, 65535);
    EXPECT_EQ(colour, KColour::kRed);
    EXPECT_THAT(none, testing::IsEmpty());
    EXPECT_THAT(bytes, ElementsAre(1, 255));
    EXPECT_EQ(copy.mChildren.at(1).mName, "second leaf");
}

TEST(TextualEntry, ARefusedWriteThrowsAndFailsTheObject) {
    {
        KWriteArchive out(kCurrentFileVersion, 3);
        EXPECT_THROW(WriteTextualEntry(std::vector<std::uint8_t>{5, 6, 7, 8}), KWriteArchive::SerializationException);
        EXPECT_EQ(out.GetText(), "4\n5\n6\n");
    }
    KWriteArchive out(kCurrentFileVersion, 1);
    EXPECT_FALSE(KTree().WriteObject());
}

TEST(TextualEntry, AFailedReadIsReportedKeepsTheValueAndReadingGoesOn) {
    KReadArchive in("oops\n8\n");
    const KExpectedChecks checks{"ret == kTrue", "objectExists", "ret == kTrue"};
    std::uint16_t word = 7;
    ReadTextualEntry(word);
    EXPECT_EQ(word, 7);
    KTree tree;
    ReadTextualObject(tree);
    ReadTextualEntry(word);
    EXPECT_EQ(word, 8);
}

TEST(TextualEntry, AnAbsurdCountEndsAtTheFirstMissingElement) {
    KReadArchive in("18446744073709551615\n1\n2\nx\n3\n");
    const KExpectedChecks checks{"ret == kTrue"};
    std::vector<std::uint8_t> bytes;
    ReadTextualEntry(bytes);
    EXPECT_THAT(bytes, ElementsAre(1, 2));
}

}  // namespace
