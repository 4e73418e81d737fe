#include "host/archive/TextArchive.h"
#include "lin/channel/ChannelFixture.h"
#include "lin/channel/LinChipConfig.h"
#include "support/RecordingRealTime.h"

namespace {

using enum TarnLib::LINBaseProtocolVersion;
using enum KLinProtocolType;

class ChipConfig : public KChannelFixture {
protected:
    std::string Line(bool (KLinChipConfig::*pWrite)() const = &KLinChipConfig::WriteObject) const {
        const KWriteArchive archive;
        EXPECT_TRUE((mConfig.*pWrite)());
        return archive.GetText();
    }

    /// Moves the list of supported versions into mSupported.
    LINHW Hardware(KChannel channel = 1) {
        const LINHW hardware = mConfig.GetLinHw(channel);
        const std::unique_ptr<double[]> pList(hardware.mpSupportedProtocols);
        mSupported.assign(pList.get(), pList.get() + hardware.mSupportedProtocolCount);
        return hardware;
    }

    KLinChipConfig mConfig;
    std::vector<double> mSupported;
};

TEST_F(ChipConfig, WritesTheVersionInEffectAndReadsAVariantsCode) {
    EXPECT_EQ(Line(), "19200.000000 0 0 2.200000 0 0\n");
    struct KCase {
        std::string_view mRead;
        std::string_view mWritten;
        double mStoredVersion;
        TarnLib::LINBaseProtocolVersion mBaseVersion;
    };
    const KCase cases[] = {
        {"9600.5 1 0 2.1 0 0", "9600.500000 1 0 2.100000 0 0\n", 2.1, k2_1},
        {"9600 0 1 2.25 0 0", "9600.000000 0 1 2.250000 0 0\n", 2.25, k2_2},
        {"9600 0 0 1.005 1 0", "9600.000000 0 0 1.005000 1 0\n", 1.005, k1_0},
        {"9600 0 0 2.2 0 1", "9600.000000 0 0 2.000000 0 1\n", 2.001, k2_0},
        {"9600 0 0 2.0 0 2", "9600.000000 0 0 2.000000 0 2\n", 2.002, k2_0},
        {"9600 0 0 2.2 0 3", "9600.000000 0 0 1.300000 0 3\n", 2.003, k1_3},
        {"9600 1 0 2.2 1 4", "9600.000000 1 0 2.000000 1 0\n", 2.0, k2_0},
        {"4800 0 1 damaged 1 2", "4800.000000 0 1 2.200000 0 0\n", 2.2, k2_2},
    };
    for (const auto& [read, written, storedVersion, baseVersion] : cases) {
        SCOPED_TRACE(read);
        mConfig = {};
        EXPECT_TRUE(mConfig.SetObject(read));
        EXPECT_EQ(Line(), written);
        EXPECT_EQ(Hardware().mProtocolVersion, storedVersion);
        EXPECT_EQ(mConfig.GetBaseProtocolVersion(), baseVersion);
    }
}

TEST_F(ChipConfig, HasNoProtocolTypeInOldFiles) {
    mConfig.SetProtocolType(kVariant3);
    EXPECT_EQ(Line(&KLinChipConfig::WriteObject50), "19200.000000 0 0 1.300000 0\n");
    for (const auto& [build, type] : {std::pair{31, kVariant3}, {32, kJ2602}}) {
        const KReadArchive archive("", CreateVersion(3, 0, build));
        mConfig.SetObject("9600 1 0 2.0 1 2");
        EXPECT_EQ(mConfig.GetProtocolType(), type);
    }
    const KWriteArchive full(kCurrentFileVersion, 0);
    EXPECT_FALSE(mConfig.WriteObject());
}

TEST_F(ChipConfig, TakesTheDialogsRecordAndTellsVariantsByTheirCode) {
    const std::pair<double, std::string_view> cases[] = {
        {2.001, "2.000000 1 1\n"}, {2.002, "2.000000 1 2\n"}, {2.003, "1.300000 1 3\n"},
        {2.004, "2.000000 1 0\n"}, {2.1, "2.100000 1 0\n"},
    };
    for (const auto& [version, tail] : cases) {
        mConfig.SetProtocolType(kVariant4);
        mConfig.SetObject(LINHW{.mBaudrate = 300, .mProtocolVersion = version, .mSecondFlag = 256, .mFirstFlag = 2});
        EXPECT_EQ(Line(), "300.000000 1 0 " + std::string(tail));
    }
    const LINHW hardware = Hardware();
    EXPECT_EQ(std::tie(hardware.mBaudrate, hardware.mFirstFlag, hardware.mSecondFlag, hardware.mThirdFlag),
              std::tuple(300.0F, 1U, 1U, 0U));
}

TEST_F(ChipConfig, AddsWhatDatabaseAndRealTimeLayerKnow) {
    KRecordingRealTime realTime;
    realTime.mHardware = {{1, {7, 8, 45}}, {2, {7, 8, 44}}};
    LoadExample("seat.ldf", 1);
    LoadExample("wiper.ldf", 2);
    LoadWithProtocol("OEM variant", 3);
    const auto factsOf = [this](KChannel channel) {
        const LINHW hardware = Hardware(channel);
        EXPECT_EQ(hardware.mHasDatabaseBaudrate, hardware.mHasDatabaseProtocolVersion);
        return std::vector<double>{hardware.mDatabaseBaudrate,          hardware.mDatabaseProtocolVersion,
                                   1.0 * hardware.mHasDatabaseBaudrate, 1.0 * hardware.mHardwareType,
                                   1.0 * hardware.mHardwareVersion,     1.0 * hardware.mHasSpecialTransceiver};
    };
    EXPECT_THAT(factsOf(1), testing::ElementsAre(10417, 2.002, 1, 7, 8, 1));
    EXPECT_THAT(factsOf(2), testing::ElementsAre(9600, 1.3, 1, 7, 8, 0));
    EXPECT_THAT(factsOf(3), testing::ElementsAre(19200, 2.001, 1, 0, 0, 0));
    EXPECT_THAT(factsOf(4), testing::ElementsAre(-1, -1, 0, 0, 0, 0));
    EXPECT_THAT(mSupported, testing::ElementsAre(2.3, 2.2, 2.1, 2.0, 1.3, 1.2, 1.1, 2.002, 2.003, 2.001));
}

}  // namespace
