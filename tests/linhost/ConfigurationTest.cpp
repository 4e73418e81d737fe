/*
 * Checks how network options and a configuration file combine into the attached networks: a bad
 * option stops the whole load, and where both name a channel the option wins.
 */
#include "host/setup/ConfigurationFile.h"
#include "linhost/Configuration.h"
#include "support/NetworkFixture.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class CommonOptions : public KNetworkFixture {
protected:
    static void Load(std::vector<std::string> networks, const NPathUtils::KPath& configFile = {},
                     KConfigUse use = KConfigUse::kMustExist) {
        KCommonOptions options;
        options.mNetworks = std::move(networks);
        options.mConfigFile = configFile.ToStdString();
        LoadConfiguration(options, use);
    }

    NPathUtils::KPath mDoor = mFolder.Write("door.ldf", MinimalLdf());
    // The equals sign belongs to the file name and must not be read as the end of a channel
    // number.
    NPathUtils::KPath mSeat = mFolder.Write("seat=2.ldf", MinimalLdf());
};

TEST_F(CommonOptions, AMalformedNetworkIsWrongUsageAndLoadsNothing) {
    // Channels run from 1 to 64. 65537 would turn into 1 if cut to 16 bits, and 1=twice.ldf
    // collides with mDoor, which takes channel 1 because it names none.
    for (const char* pOption : {"0=a.ldf", "65=a.ldf", "65537=a.ldf", "x=a.ldf", "=a.ldf", "2=", "", "1=twice.ldf"}) {
        EXPECT_THROW(Load({mDoor.ToStdString(), pOption}), KUsageError) << pOption;
    }
    EXPECT_THAT(GetAttachedNetworks(), testing::IsEmpty());
}

TEST_F(CommonOptions, TheCommandLineWinsOverTheConfiguration) {
    const auto file = mFolder.File("car.cfg");
    const std::vector networks{mDoor.ToStdString(), "64=" + mDoor.ToStdString()};
    // The file doesn't exist yet, which the default kMustExist refuses.
    EXPECT_THROW(Load(networks, file), KFileError);
    Load(networks, file, KConfigUse::kMayBeNew);
    SaveConfiguration(file);

    Load({mSeat.ToStdString()}, file, KConfigUse::kMayBeNew);
    // The saved file has mDoor on 1 and 64; the option replaces the first and leaves the second.
    EXPECT_THAT(GetAttachedNetworks(), ElementsAre(Pair(1, mSeat), Pair(64, mDoor)));
}

}  // namespace
