/*
 * Checks how supplier ids and names are read from an ini file beside the host's own and then kept.
 * Each test writes or points to a file before its first query, since the first query settles the
 * content.
 */
#include "host/base/IniFile.h"
#include "lin/channel/LinServiceIdManager.h"
#include "support/ModuleFixture.h"

namespace {

using KSuppliers = KLinServiceIdManager::KSuppliers;

class SupplierNames : public KModuleFixture {
protected:
    static KSuppliers All() {
        // The entry put in beforehand has to vanish, which shows that the call replaces the map
        // and does not add to it.
        KSuppliers suppliers{{0x5555, "left over"}};
        KLinServiceIdManager::Instance().GetSuppliersInfo(suppliers);
        return suppliers;
    }
};

TEST_F(SupplierNames, AreReadOnceFromTheLinesThatHoldAnIdAndAName) {
    // Ids are hexadecimal with or without 0x, so "A last line" gives 0xA. Of the two lines for
    // 0x7FFF the first wins, runs of blanks in a name shrink to one, and a line without a name is
    // skipped.
    mFolder.Write("LinSupplierIDs.ini",
                  "\xEF\xBB\xBF"
                  "0012   Some \t Supplier \r\n"
                  "0x7FFF A\n"
                  "7fff B\n"
                  "12345 too large\n"
                  "-1 negative\n"
                  "; 1 remark\n"
                  "# 2 remark\n"
                  "\n"
                  "1234 \r\n"
                  "  0XFFFF indented\n"
                  "A last line");
    const KSuppliers expected{{0xA, "last line"}, {0x12, "Some Supplier"}, {0x7FFF, "A"}, {0xFFFF, "indented"}};
    EXPECT_EQ(All(), expected);

    mFolder.Write("LinSupplierIDs.ini", "12 Renamed\n13 New\n");
    EXPECT_EQ(KLinServiceIdManager::Instance().GetSupplierAsStr(0x12), "Some Supplier");
    EXPECT_EQ(KLinServiceIdManager::Instance().GetSupplierAsStr(0x13), "");
}

TEST_F(SupplierNames, AreNotLookedForInTheWorkingFolder) {
    mFolder.Write("LinSupplierIDs.ini", "12 Supplier\n");
    std::filesystem::current_path(mFolder.Path().Native());
    // A path without a folder must not be taken to mean the current one.
    gTessaroIniPath = NPathUtils::KPath("host.ini");
    EXPECT_THAT(All(), testing::IsEmpty());
}

TEST_F(SupplierNames, AreShippedBesideTheDefaultIniFile) {
    gTessaroIniPath = BuiltFile("share/lin/linhost.ini");
    EXPECT_EQ(KLinServiceIdManager::Instance().GetSupplierAsStr(0x7FFF), "Wildcard");
}

}  // namespace
