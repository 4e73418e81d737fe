/*
 * Checks the file services on a real file system: lookups in INI files, file names stored relative
 * to a configuration's folder, and files that are replaced as a whole on commit. Tests that touch
 * the disk each work in a temporary folder of their own. The base folder for stored names is
 * static, so the tests that depend on it set it first.
 */
#include <sys/resource.h>

#include <csignal>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "host/base/BasedFileName.h"
#include "host/base/IniFile.h"
#include "host/base/ReplacingFile.h"
#include "support/Files.h"

namespace {

using KLines = std::vector<std::string>;
using NPathUtils::KPath;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

TEST(IniFile, KeepsOrderDuplicatesAndInnerBlanks) {
    const KTempFolder folder;
    // Begins with a byte order mark, has a comment and an empty line between entries, and ends
    // without a line break. Blanks around an entry are dropped, those inside it stay.
    const KPath file =
        folder.Write("a.ini", "\xEF\xBB\xBF[Two]\r\n; remark\r\n b = 2 3 \r\n\r\na=1\r\nb=4\r\n[One]\r\n[Two]\r\nc=5");

    EXPECT_THAT(KGetPrivateProfileSectionNamesA(file), ElementsAre("Two", "One", "Two"));
    // Where a section name occurs twice the first one counts, so `c=5` from the second is not in
    // the result.
    EXPECT_THAT(KGetPrivateProfileSectionA("two", file, KIniNameMatch::kIgnoringCase),
                ElementsAre("b = 2 3", "a=1", "b=4"));
    // The first of the two `b` entries wins, and the blanks around its `=` belong neither to the
    // key nor to the value.
    EXPECT_EQ(KGetPrivateProfileStringA("Two", "B", file), "2 3");
    // Only the number at the front of `2 3` is taken. A missing key, as in the next check, gives
    // 0.
    EXPECT_EQ(KGetPrivateProfileIntA("Two", "b", file), 2);
    EXPECT_EQ(KGetPrivateProfileIntA("One", "a", file), 0);
    EXPECT_THAT(KGetPrivateProfileSectionNamesA(folder.File("missing.ini")), IsEmpty());
}

TEST(IniFile, FindsASectionIgnoringCaseOrExactly) {
    const KTempFolder folder;
    const KPath file = folder.Write("a.ini", "[general]\nNad=0x90\n[General]\nNad=0x80\n");
    using enum KIniNameMatch;
    // When case is ignored the first section that fits is taken, even if a later one matches
    // exactly: `General` then finds 0x90. It takes an exact match to reach 0x80.
    for (const auto& [name, match, lines] : std::initializer_list<std::tuple<std::string, KIniNameMatch, KLines>>{
             {"General", kIgnoringCase, {"Nad=0x90"}},
             {"GENERAL", kIgnoringCase, {"Nad=0x90"}},
             {"General", kExact, {"Nad=0x80"}},
             {"general", kExact, {"Nad=0x90"}},
             {"GENERAL", kExact, {}},
         }) {
        EXPECT_EQ(KGetPrivateProfileSectionA(name, file, match), lines) << name << " " << static_cast<int>(match);
    }
    // Without a match argument, case is ignored for the section and the key alike.
    EXPECT_EQ(KGetPrivateProfileStringA("GENERAL", "nad", file), "0x90");
}

TEST(BasedFileName, MovesWithTheConfiguration) {
    KBasedFileName::SetBaseFolder(KPath("/projects/door/config"));
    std::stringstream stored;
    // The backslashes count as separators, and the quotes in the name must survive a stored form
    // that uses quotes itself. Seen from /projects/door/config the file lies in
    // /projects/door/files. Seen from /backup/config, the same stored text leads to /backup/files.
    KBasedFileName(KPath("..\\files\\a \"b\".ldf")).WriteToCfgStream(stored);
    // Given as an absolute path outside the project, so it stays the same when the base folder
    // moves.
    KBasedFileName(KPath("/usr/share/c.ini")).WriteToCfgStream(stored);
    KBasedFileName().WriteToCfgStream(stored);

    KBasedFileName::SetBaseFolder(KPath("/backup/config"));
    // One object reads all three names in turn, so the empty one has to replace the name read
    // before it.
    KBasedFileName name;
    for (const char* pExpected : {"/backup/files/a \"b\".ldf", "/usr/share/c.ini", ""}) {
        EXPECT_TRUE(name.ReadFromCfgStream(stored));
        EXPECT_EQ(name.GetAbsoluteName(), pExpected);
    }
}

TEST(BasedFileName, StoresWhetherItIsActive) {
    KBasedFileName::SetBaseFolder(KPath("/projects"));
    // A 0 means inactive, while 1 or no number means active. As one object reads all four, `b.ncf`
    // must also undo the inactive state left by `a.ncf`, and the missing number must not be sought
    // on the next line.
    std::istringstream stored("\"a.ncf\" 0\n\"b.ncf\"\n\"c.ncf\" 0\n\"d.ncf\" 1\n");
    std::ostringstream restored;
    KBasedFileName name;
    for (const auto& [pName, isActive] : {std::pair{"/projects/a.ncf", false},
                                          {"/projects/b.ncf", true},
                                          {"/projects/c.ncf", false},
                                          {"/projects/d.ncf", true}}) {
        EXPECT_TRUE(name.ReadFromCfgStream(stored));
        EXPECT_EQ(name.GetAbsoluteName(), pName);
        EXPECT_EQ(name.IsActive(), isActive) << pName;
        name.WriteToCfgStream(restored);
        restored << '\n';
    }
    // Being active is the default and isn't written, so the 1 after `d.ncf` is gone.
    EXPECT_EQ(restored.str(), "\"a.ncf\" 0\n\"b.ncf\"\n\"c.ncf\" 0\n\"d.ncf\"\n");
}

TEST(BasedFileName, KeepsItsNameWhenTheStoredFormIsDamaged) {
    // In turn: no text, a name without quotes, a quote that is never closed, and a carriage return
    // within the quotes.
    for (const char* pText : {"", "bare", "\"cut", "\"a\rb.ldf\""}) {
        KBasedFileName name(KPath("/a"));
        std::istringstream stored(pText);
        EXPECT_FALSE(name.ReadFromCfgStream(stored)) << pText;
        EXPECT_EQ(name.GetAbsoluteName(), "/a");
    }
}

TEST(ReplacingFile, ReplacesOnlyOnCommitAndKeepsLinkAndMode) {
    const KTempFolder folder;
    const KPath target = folder.Write("target", "old");
    // The mode is set explicitly so that the check after the commit has a known one to compare
    // with.
    fs::permissions(target.Native(), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("target", folder.File("link").Native());

    // This object is destroyed at the end of the statement without a commit, so neither the target
    // nor the folder's list may show a trace of it.
    KReplacingFile(target).Write(std::string(200'000, 'x'));
    KReplacingFile file(folder.File("link"));
    file.Write("new");
    EXPECT_EQ(Contents(target), "old");

    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(fs::status(target.Native()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(folder.List(), ElementsAre("link", "target"));
}

/// Every entry below the folder: a link as "-> " and where it points, a file as its bytes.
std::map<std::string, std::string> Tree(const KTempFolder& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path().Native())) {
        const std::string name = entry.path().lexically_relative(folder.Path().Native());
        // Asked first, because the test for a regular file follows links: a link to a file would
        // otherwise be recorded with that file's bytes.
        if (entry.is_symlink()) {
            entries[name] = "-> " + fs::read_symlink(entry.path()).native();
        } else if (entry.is_regular_file()) {
            entries[name] = Contents(KPath(entry.path()));
        }
    }
    return entries;
}

TEST(ReplacingFile, WritesThroughALinkThatStaysALink) {
    struct KCase {
        const char* mpName;
        /// A relative target starts from the link's own folder; "//" makes it absolute, in the test's folder.
        std::vector<std::pair<std::string, std::string>> mLinks;
        const char* mpWritten;  ///< Null where the file is refused.
        std::errc mError;
    };
    // In the chain, `out` leads to sub/link, whose `../far/link` starts from sub and so means
    // far/link, which names far/old by its absolute path. In the loop, sub/link leads back to
    // `out`.
    for (const auto& [pName, links, pWritten, error] : std::initializer_list<KCase>{
             {"to an existing file", {{"out", "sub/old"}}, "sub/old", {}},
             {"to a missing file in an existing folder", {{"out", "sub/missing"}}, "sub/missing", {}},
             {"to a missing folder", {{"out", "none/missing"}}, nullptr, std::errc::no_such_file_or_directory},
             {"in a chain",
              {{"out", "sub/link"}, {"sub/link", "../far/link"}, {"far/link", "//far/old"}},
              "far/old",
              {}},
             {"in a loop",
              {{"out", "sub/link"}, {"sub/link", "../out"}},
              nullptr,
              std::errc::too_many_symbolic_link_levels},
         }) {
        const KTempFolder folder;
        // Holds the files that exist beforehand. The links are added below, and the new contents
        // only where the write should work. A refused write must therefore change nothing, and a
        // leftover temporary file would show as a difference.
        std::map<std::string, std::string> expected{{"sub/old", "old"}, {"far/old", "old"}};
        for (const auto& [name, contents] : expected) {
            fs::create_directories(folder.File(name).Native().parent_path());
            folder.Write(name, contents);
        }
        for (const auto& [link, target] : links) {
            // Dropping one slash turns `//far/old` into `/far/old`, which is then appended to the
            // folder's path.
            const std::string path = target.starts_with("//") ? folder.Path().ToStdString() + target.substr(1) : target;
            fs::create_symlink(path, folder.File(link).Native());
            expected[link] = "-> " + path;
        }
        if (pWritten != nullptr) {
            // Replaces the `old` of an existing file or adds an entry for one that the commit has
            // to create.
            expected[pWritten] = "new";
        }

        KReplacingFile file(folder.File("out"));
        file.Write("new");
        EXPECT_EQ(file.Commit(), pWritten != nullptr) << pName;
        EXPECT_EQ(file.GetError(), error) << pName;
        EXPECT_EQ(Tree(folder), expected) << pName;
    }
}

TEST(ReplacingFile, LeavesTheOldFileWhenTheDiskRunsFull) {
    const KTempFolder folder;
    const KPath target = folder.Write("target", "old");
    // By default this signal ends the process. Once it is ignored, a write beyond the limit
    // returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, RLIM_INFINITY};
    // A limit of 100,000 bytes per file takes the place of a full disk for the 200,000 bytes
    // written below. It applies to the whole process.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    {
        KReplacingFile file(target);
        file.Write(std::string(200'000, 'x'));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.GetError(), std::errc::file_too_large);
    }
    // Checked after the block, when the file object is gone and must have taken its unfinished
    // data with it.
    EXPECT_EQ(Contents(target), "old");
    EXPECT_THAT(folder.List(), ElementsAre("target"));
    // A missing folder shows as soon as the object is constructed, before anything is written.
    EXPECT_EQ(KReplacingFile(folder.File("no/such/folder")).GetError(), std::errc::no_such_file_or_directory);
}

}  // namespace
