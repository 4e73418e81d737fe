#include <filesystem>

#include <gmock/gmock.h>

#include "host/database/DatabaseReader.h"
#include "support/Files.h"

namespace {

using namespace TarnLib;

TEST(Examples, AllLoadWithoutWarningAndCoverEveryProtocol) {
    std::vector<std::string> protocols;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(SourceFile("examples").Native())) {
        if (file.extension() != ".ldf" && file.extension() != ".ncf") {
            continue;
        }
        const auto [pBus, warnings] = ReadDatabase(NPathUtils::KPath(file), "example");
        EXPECT_THAT(warnings, testing::IsEmpty());
        for (const ILINSlaveNode* pSlave : pBus->GetSlaveNodes()) {
            protocols.push_back(pSlave->GetProtocolVersionString());
        }
    }
    EXPECT_THAT(protocols, testing::IsSupersetOf({"1.3", "2.0", "2.1", "ISO17987:2015", "J2602_1_1.0"}));
}

}  // namespace
