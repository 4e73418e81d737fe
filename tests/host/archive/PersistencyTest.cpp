/*
 * Checks how objects and single entries are written as text lines or bytes and read back
 * unchanged. The static functions of `P` that write and read lines take no archive: they work on
 * the one that the test has constructed, so it must be alive when they are called. KSample, with
 * its single value, serves as the stored class, and its writers differ so that a test can tell
 * which one ran.
 */
#include <limits>
#include <sstream>

#include <gmock/gmock.h>

#include "host/archive/BinaryArchive.h"
#include "host/archive/PersistentBase.h"
#include "host/archive/TextArchive.h"
#include "support/Reports.h"

/// Outside the anonymous namespace, for the sake of its stored name.
struct KSample final : KPersistentBase {
    KSample() = default;
    // If the entry can't be read, `mValue` keeps its default of 0. A test relies on this to show
    // that nothing was read beyond the object's end.
    KSample(KPersistentConstructor /*tag*/, int version) : mStoredVersion(version) { ReadEntry(mValue); }

    boost::uuids::uuid GetUniqueId() const override { return sId; }
    // The version stored in files after 7.1. The texts expected for 5.0 and 7.1 carry a 1 instead.
    int GetSerializationVersion() const override { return 4; }
    KBool WriteObject() const override { return WriteEntry(mValue); }
    // The writers for older files put out a fixed line in place of the value, which shows which of
    // them was chosen.
    KBool WriteObject50() const override { return WriteLine("5.0"); }
    KBool WriteObject71() const override { return WriteLine("7.1"); }

    KBool WriteObjectToBinary(KBinaryWriteArchive& archive) const override {
        archive.Write(mValue);
        return kTrue;
    }

    // Set by the test that registers the binary form, since the registration hands out the id.
    static inline boost::uuids::uuid sId{};
    int mValue = 0;
    int mStoredVersion = 0;
};

namespace {

using P = KPersistency;

std::vector<std::string> ReadRemainingLines() {
    std::vector<std::string> lines;
    // The end is asked for first, because a read beyond it fails and empties the current line.
    while (P::QObjectContinues() && P::ReadLine()) {
        lines.push_back(P::sCurrentReaderState);
    }
    return lines;
}

TEST(Persistency, LinesComeBackUnchangedEvenIfTheyLookLikeMarks) {
    // A brace, a class header and a lone `~` have a meaning in the format, so as plain lines they
    // must not be mistaken for marks. 999 characters are still accepted, while 1000 characters or
    // an inner line break are refused below.
    const std::vector<std::string> lines{"",  "  edges  ", "}",       "{ KSample",
                                         "~", "\\",        "C:\\new", std::string(999, 'x')};
    KWriteArchive out;
    ASSERT_TRUE(P::WriteObjectHeader("Lines", 1));
    for (const std::string& line : lines) {
        EXPECT_TRUE(P::WriteLine(line));
    }
    EXPECT_FALSE(P::WriteLine(std::string(1000, 'x')));
    EXPECT_FALSE(P::WriteLine("two\nlines"));
    ASSERT_TRUE(P::WriteObjectFooter() && P::WriteLine("outside"));

    KReadArchive in(out.GetText());
    EXPECT_TRUE(P::ReadNestedObject([&](int) {
        // The stored `}` must not end the object early, and its real end must stop the loop before
        // `outside`.
        EXPECT_EQ(ReadRemainingLines(), lines);
        EXPECT_FALSE(P::ReadLine());
        EXPECT_EQ(P::sCurrentReaderState, "");
    }));
    EXPECT_THAT(ReadRemainingLines(), testing::ElementsAre("outside"));
}

template <typename T>
void ExpectRoundTrip(const T& value) {
    KWriteArchive out;
    ASSERT_TRUE(P::WriteEntry(value));
    KReadArchive in(out.GetText());
    // Starts from the type's default, which none of the values passed below equals, so a read that
    // changes nothing fails the comparison.
    T read{};
    EXPECT_TRUE(P::ReadEntry(read));
    EXPECT_EQ(read, value);
}

TEST(Persistency, EntriesComeBackUnchanged) {
    ExpectRoundTrip(true);
    ExpectRoundTrip<std::uint8_t>(255);
    ExpectRoundTrip(std::numeric_limits<std::int64_t>::min());
    ExpectRoundTrip(std::numeric_limits<std::uint64_t>::max());
    // Holds a backslash followed by an n as well as a real line break, and the two must stay
    // distinct.
    ExpectRoundTrip<std::string>(" \"a\\n\"\r\n} \\");
}

TEST(Persistency, AMalformedEntryKeepsTheValueAndIsBlamedByLine) {
    KReadArchive in("7\r\n256\r\n2\r\n\"open\\\"\r\n9\r\n");
    std::uint8_t byte = 0;
    bool flag = false;
    std::string text = "kept";
    EXPECT_TRUE(P::ReadEntry(byte));
    // Each operand must be false for the next to run, so three bad lines are tried: 256 doesn't
    // fit in eight bits, 2 is no flag, and the text's last quote is escaped, which leaves it open.
    // Each failure uses up its line, so the 9 comes next.
    EXPECT_FALSE(P::ReadEntry(byte) || P::ReadEntry(flag) || P::ReadEntry(text));
    EXPECT_EQ(std::tuple(byte, flag, text), std::tuple(7, false, "kept"));
    EXPECT_TRUE(P::ReadEntry(byte));
    EXPECT_EQ(byte, 9);
    EXPECT_EQ(in.GetFault().value().mLine, 2U);
}

TEST(Persistency, ReadSkipsWhatAnObjectLeavesAndUnknownClasses) {
    P::RegisterClass<KSample>();
    // The first object has version 9, above the class's own 4, and leaves a line and a nested
    // object unread, which are skipped without a fault. The second is of a class that was never
    // registered. The third ends right after its version, and the 12 behind it belongs to the
    // surrounding text.
    KReadArchive in("{ KSample\n9\n11\nnewer\n{ Inner\n1\n}\n}\n{ KStranger\n1\n}\n{ KSample\n4\n}\n12\n");
    const auto pFirst = P::Read();
    EXPECT_EQ(dynamic_cast<KSample&>(*pFirst).mValue, 11);
    EXPECT_EQ(dynamic_cast<KSample&>(*pFirst).mStoredVersion, 9);
    EXPECT_FALSE(in.GetFault());

    EXPECT_EQ(P::Read(), nullptr);
    EXPECT_THAT(in.GetFault().value().mText, testing::HasSubstr("KStranger"));

    const auto pShort = P::Read();
    EXPECT_EQ(dynamic_cast<KSample&>(*pShort).mValue, 0) << "An object must not read beyond its end.";
    EXPECT_THAT(ReadRemainingLines(), testing::ElementsAre("12"));
}

TEST(Persistency, AnObjectThatIsLeftOutIsNoFault) {
    KReadArchive in("12\n");
    // A line that opens no object gives null but no fault, and there is still something left to
    // read afterwards.
    EXPECT_EQ(P::Read(), nullptr);
    EXPECT_FALSE(in.GetFault());
    EXPECT_TRUE(P::QObjectContinues());
}

TEST(Persistency, AStringFormLeavesTheSurroundingArchiveAlone) {
    P::RegisterClass<KSample>();
    // At this version the sample would write `5.0` and lose its value. That -3 comes back shows
    // that the string form doesn't follow the outer archive's version.
    KWriteArchive outer(kFileVersion50);
    KSample sample;
    sample.mValue = -3;
    std::ostringstream stream;
    ASSERT_TRUE(sample.WriteToStream(stream));
    const auto pCopy = P::ReadFromString(stream.view());
    EXPECT_EQ(dynamic_cast<KSample&>(*pCopy).mValue, -3);
    EXPECT_TRUE(P::WriteLine("only"));
    EXPECT_EQ(outer.GetText(), "only\n");
}

TEST(Persistency, TheFileVersionChoosesTheWriter) {
    // A sample takes four lines, namely header, version, content and footer, so a limit of 4 just
    // lets it through and 3 refuses it.
    const auto write = [](KFileVersion version, std::size_t maxLines = 4) {
        KWriteArchive out(version, maxLines);
        return KSample().Write() ? out.GetText() : "refused";
    };
    EXPECT_EQ(write(kFileVersion50), "{ KSample\n1\n5.0\n}\n");
    // KSample overrides no writer for 6.0, and the write is refused instead of falling to the
    // writer of another version.
    EXPECT_EQ(write(kFileVersion60), "refused");
    EXPECT_EQ(write(kFileVersion71), "{ KSample\n1\n7.1\n}\n");
    EXPECT_EQ(write(kFileVersion71 + 1), "{ KSample\n4\n0\n}\n");
    EXPECT_EQ(write(kCurrentFileVersion, 3), "refused");
}

TEST(Persistency, ABaseIsFramedOnlyWithForwardCompatibility) {
    const auto read = [](std::string_view text, KFileVersion fileVersion) {
        KReadArchive in(text, fileVersion);
        std::pair<int, std::vector<std::string>> base;
        // In a 7.1 file the base's fields stand bare and end at `~`, so there is no version to
        // pass on. In a current file they have a frame with a version. The 1 given here is the
        // version the reader knows: a stored 2 is still read, but with a warning.
        P::ReadBaseObject(1, [&base](int version) { base = {version, ReadRemainingLines()}; });
        EXPECT_THAT(ReadRemainingLines(), testing::ElementsAre("derived"));
        return base;
    };
    const KCapturedOutput output;
    const std::vector<std::string> fields{"base"};
    EXPECT_EQ(read("base\n~\nderived\n", kFileVersion71), std::pair(P::kNoVersion, fields));
    EXPECT_EQ(read("{ Base\n1\nbase\n}\nderived\n", kCurrentFileVersion), std::pair(1, fields));
    EXPECT_THAT(output.Lines(), testing::IsEmpty());
    EXPECT_EQ(read("{ Base\n2\nbase\n}\nderived\n", kCurrentFileVersion), std::pair(2, fields));
    EXPECT_THAT(output.Texts(KSeverity::kWarning), testing::ElementsAre(testing::HasSubstr("later release")));
}

TEST(Persistency, AFileCannotNestObjectsWithoutLimit) {
    std::string text;
    for (int level = 0; level < 100'000; ++level) {
        // Following all 100,000 levels would risk exhausting the stack. The reader has to fail a
        // check at some depth and pass over the rest, which leaves the archive at its end.
        text += "{ Deep\n1\n";
    }
    KReadArchive in(text);
    const KExpectedChecks checks{"objectExists"};
    // The type is spelled out because the function captures itself, which `auto` would not allow.
    const P::KFieldReader descend = [&descend](int) { P::ReadNestedObject(descend); };
    descend(1);
    EXPECT_TRUE(in.IsAtEnd());
}

TEST(Persistency, ABinaryFormIsFoundByItsClassIdAndRefusedWhenCut) {
    // Comes before the write, as the returned id is what `GetUniqueId` gives. The function passed
    // in ignores whether its read worked and returns a sample in any case, so a cut value has to
    // be noticed by `ReadFromBinary`.
    KSample::sId = P::RegisterBinarySerializableClass("KSample", [](KBinaryReadArchive& archive) {
        auto pSample = std::make_unique<KSample>();
        archive.Read(pSample->mValue);
        return pSample;
    });
    KSample sample;
    sample.mValue = 0x01020304;
    std::vector<std::uint8_t> bytes;
    KBinaryWriteArchive out(bytes);
    ASSERT_TRUE(sample.WriteToBinary(out));
    // The class id takes the first 16 bytes. The value follows with its low byte first, so
    // 0x01020304 becomes 4, 3, 2, 1.
    EXPECT_THAT(std::vector(bytes.begin() + 16, bytes.end()), testing::ElementsAre(4, 3, 2, 1));

    const auto read = [&bytes](std::size_t size) {
        KBinaryReadArchive in({bytes.data(), size});
        return P::ReadFromBinary(in);
    };
    const auto pCopy = read(bytes.size());
    EXPECT_EQ(dynamic_cast<KSample&>(*pCopy).mValue, sample.mValue);
    EXPECT_EQ(read(bytes.size() - 1), nullptr);
    // Changes the first byte of the class id, so that it no longer names the registered class.
    ++bytes.front();
    EXPECT_EQ(read(bytes.size()), nullptr);
}

}  // namespace
