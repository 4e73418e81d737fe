#include <sys/resource.h>

#include <csignal>
#include <initializer_list>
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
    const KPath file =
        folder.Write("a.ini", "\xEF\xBB\xBF[Two]\r\n; remark\r\n b = 2 3 \r\n\r\na=1\r\nb=4\r\n[One]\r\n[Two]\r\nc=5");

    EXPECT_THAT(KGetPrivateProfileSectionNamesA(file), ElementsAre("Two", "One", "Two"));
    EXPECT_THAT(KGetPrivateProfileSectionA("two", file, KIniNameMatch::kIgnoringCase),
                ElementsAre("b = 2 3", "a=1", "b=4"));
    EXPECT_EQ(KGetPrivateProfileStringA("Two", "B", file), "2 3");
    EXPECT_EQ(KGetPrivateProfileIntA("Two", "b", file), 2);
    EXPECT_EQ(KGetPrivateProfileIntA("One", "a", file), 0);
    EXPECT_THAT(KGetPrivateProfileSectionNamesA(folder.File("missing.ini")), IsEmpty());
}

TEST(IniFile, FindsASectionIgnoringCaseOrExactly) {
    const KTempFolder folder;
    const KPath file = folder.Write("a.ini", "[general]\nNad=0x90\n[General]\nNad=0x80\n");
    using enum KIniNameMatch;
    for (const auto& [name, match, lines] : std::initializer_list<std::tuple<std::string, KIniNameMatch, KLines>>{
             {"General", kIgnoringCase, {"Nad=0x90"}},
             {"GENERAL", kIgnoringCase, {"Nad=0x90"}},
             {"General", kExact, {"Nad=0x80"}},
             {"general", kExact, {"Nad=0x90"}},
             {"GENERAL", kExact, {}},
         }) {
        EXPECT_EQ(KGetPrivateProfileSectionA(name, file, match), lines) << name << " " << static_cast<int>(match);
    }
    EXPECT_EQ(KGetPrivateProfileStringA("GENERAL", "nad", file), "0x90");
}

TEST(BasedFileName, MovesWithTheConfiguration) {
    KBasedFileName::SetBaseFolder(KPath("/projects/door/config"));
    std::stringstream stored;
    KBasedFileName(KPath("..\\files\\a \"b\".ldf")).WriteToCfgStream(stored);
    KBasedFileName(KPath("/usr/share/c.ini")).WriteToCfgStream(stored);
    KBasedFileName().WriteToCfgStream(stored);

    KBasedFileName::SetBaseFolder(KPath("/backup/config"));
    KBasedFileName name;
    for (const char* pExpected : {"/backup/files/a \"b\".ldf", "/usr/share/c.ini", ""}) {
        EXPECT_TRUE(name.ReadFromCfgStream(stored));
        EXPECT_EQ(name.GetAbsoluteName(), pExpected);
    }
}

TEST(BasedFileName, StoresWhetherItIsActive) {
    KBasedFileName::SetBaseFolder(KPath("/projects"));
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
    EXPECT_EQ(restored.str(), "\"a.ncf\" 0\n\"b.ncf\"\n\"c.ncf\" 0\n\"d.ncf\"\n");
}

TEST(BasedFileName, KeepsItsNameWhenTheStoredFormIsDamaged) {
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
    fs::permissions(target.Native(), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("target", folder.File("link").Native());

    KReplacingFile(target).Write(std::string(200'000, 'x'));
    KReplacingFile file(folder.File("link"));
    file.Write("new");
    EXPECT_EQ(Contents(target), "old");

    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(fs::status(target.Native()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(folder.List(), ElementsAre("link", "target"));
}

TEST(ReplacingFile, LeavesTheOldFileWhenTheDiskRunsFull) {
    const KTempFolder folder;
    const KPath target = folder.Write("target", "old");
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, RLIM_INFINITY};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    {
        KReplacingFile file(target);
        file.Write(std::string(200'000, 'x'));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.GetError(), std::errc::file_too_large);
    }
    EXPECT_EQ(Contents(target), "old");
    EXPECT_THAT(folder.List(), ElementsAre("target"));
    EXPECT_EQ(KReplacingFile(folder.File("no/such/folder")).GetError(), std::errc::no_such_file_or_directory);
}

}  // namespace
