/*
 * Loads the example files as they are, to check that they cover the expected protocols, and then
 * in damaged form, where each must either still load or fail with a message that names a line.
 */
#include <filesystem>
#include <map>

#include "host/database/Reading.h"

namespace {

using namespace TarnLib;

TEST(Examples, AllLoadWithoutWarningAndCoverEveryProtocol) {
    using enum LINBaseProtocolVersion;
    using testing::Pair;
    std::map<std::string, LINBaseProtocolVersion> protocols;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFile("examples").Native())) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".ldf" || file.extension() == ".ncf") {
            const auto pBus = ReadExample(file.filename());
            for (const ILINSlaveNode* pSlave : pBus->GetSlaveNodes()) {
                // Keyed by the version text, so slaves that share a protocol make one entry.
                protocols[pSlave->GetProtocolVersionString()] = pSlave->GetBaseProtocolVersion();
            }
        }
    }
    EXPECT_THAT(protocols, testing::ElementsAre(Pair("1.3", k1_3), Pair("2.0", k2_0), Pair("2.1", k2_1),
                                                Pair("ISO17987:2015", k2_3), Pair("J2602_1_1.0", k2_0)));
}

TEST(Examples, ATruncatedOrDamagedFileLoadsOrNamesALine) {
    for (const std::string name : {"climate.ldf", "window.ncf"}) {
        const std::string text = Contents(SourceFile("examples/" + name));
        // Every seventh position is tried in two ways: with the text ending there, and with five
        // bytes taken out.
        for (std::size_t cut = 0; cut < text.size(); cut += 7) {
            for (const std::string& broken : {text.substr(0, cut), std::string(text).erase(cut, 5)}) {
                // An empty text means that the file still loaded. Otherwise a line number from 1
                // upwards is required.
                ASSERT_THAT(ErrorOf(broken), testing::MatchesRegex("(net:[1-9][0-9]*: .+)?")) << broken;
            }
        }
    }
}

}  // namespace
