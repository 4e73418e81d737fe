#include <filesystem>

#include <boost/algorithm/string/replace.hpp>

#include "host/archive/PersistentBase.h"
#include "host/base/BasedFileName.h"
#include "host/base/GlobalParameters.h"
#include "host/database/DBLibManager.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/SSItemBase.h"
#include "host/setup/Setup.h"
#include "support/NetworkFixture.h"

/// Keeps a diary of what the setup does to it.
struct KNote final : KSSItemBase<ISSInteractiveGenerator>, KPersistentBase, KConfigurationEvents {
    explicit KNote(std::string name) : mName(std::move(name)) {}

    KNote(KPersistentConstructor /*tag*/, int /*version*/) {
        ReadLine();
        mName = sCurrentReaderState;
        mDiary = IsOpeningConfiguration() && gDBLibManager->HasDatabases() ? "read" : "read too early";
    }

    std::string GetName() const override { return mName; }
    KBool WriteObject() const override { return WriteLine(mName); }
    void InitializeObject() override { mDiary += GetBuses().empty() ? ", initialised loose" : ", initialised"; }
    void OnConfigurationOpened() override { mDiary += IsOpeningConfiguration() ? ", opening" : ", opened"; }

    std::string mName;
    std::string mDiary;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

class ConfigurationFile : public KNetworkFixture {
protected:
    ConfigurationFile() {
        KPersistency::RegisterClass<KNote>();
        LoadText(MinimalLdf("Window"), 1, "Door");
        LoadText(MinimalLdf("Heater"), 3, "Seat");
        KSetup::Instance().Insert(std::make_unique<KNote>("on seat"), &SetupBus(3));
        KSetup::Instance().Insert(std::make_unique<KNote>("loose"), nullptr);
        GetGlobalParametersData().mSimulatedLinNode = "Door::Master";
        SaveConfiguration(mFile);
    }

    static const KNote& Note(std::size_t index) { return *KSetup::Instance().GetItems<KNote>().at(index); }

    NPathUtils::KPath mFile = mFolder.File("car.cfg");
};

TEST_F(ConfigurationFile, ComesBackWholeAfterItsFolderHasMoved) {
    const KTempFolder moved;
    for (const char* pName : {"car.cfg", "Door.ldf", "Seat.ldf"}) {
        std::filesystem::rename(mFolder.File(pName).Native(), moved.File(pName).Native());
    }
    CloseConfiguration();
    OpenConfiguration(moved.File("car.cfg"));

    EXPECT_THAT(GetAttachedNetworks(), ElementsAre(Pair(1, moved.File("Door.ldf")), Pair(3, moved.File("Seat.ldf"))));
    EXPECT_EQ(GetGlobalParametersData().mSimulatedLinNode, "Door::Master");
    EXPECT_THAT(Note(0).GetBuses(), ElementsAre(&SetupBus(3)));
    EXPECT_EQ(Note(0).mDiary, "read, initialised, opened");
    EXPECT_EQ(Note(1).mDiary, "read, initialised loose, opened");
    SaveConfiguration(moved.File("again.cfg"));
    EXPECT_EQ(Contents(moved.File("again.cfg")), Contents(moved.File("car.cfg")));
}

TEST_F(ConfigurationFile, AnOverrideStandsInForAMissingDatabaseAndKeepsTheItems) {
    std::filesystem::remove(mFolder.File("Seat.ldf").Native());
    EXPECT_THAT([this] { OpenConfiguration(mFile); }, ThrowsMessage<KFileError>(HasSubstr("Seat.ldf: ")));

    OpenConfiguration(mFile, {{3, mFolder.Write("Roof.ldf", MinimalLdf("Blind"))}});
    EXPECT_THAT(SetupBus(1).GetDatabaseNames(), ElementsAre("Door"));
    EXPECT_THAT(SetupBus(3).GetDatabaseNames(), ElementsAre("Roof"));
    EXPECT_TRUE(Note(0).IsAttachedTo(SetupBus(3)));
}

TEST_F(ConfigurationFile, TheAnalysisEditionTakesTheItemsWithoutBuses) {
    gApplicationIsQuillon = true;
    OpenConfiguration(mFile);
    EXPECT_EQ(GetAttachedNetworks().size(), 2U);
    EXPECT_EQ(Note(0).mDiary, "read, initialised loose, opened");
}

TEST_F(ConfigurationFile, EveryCutIsRefusedBeforeAnythingChanges) {
    const std::string text = Contents(mFile);
    for (std::size_t size = 0; size + 1 < text.size(); ++size) {
        const auto cut = mFolder.Write("cut.cfg", text.substr(0, size));
        EXPECT_THAT([&] { OpenConfiguration(cut); }, ThrowsMessage<KFileError>(StartsWith(cut.ToStdString() + ':')));
    }
    EXPECT_EQ(Note(0).GetName(), "on seat");
}

TEST_F(ConfigurationFile, DamageIsNamedWithItsLineAndLeavesNothingHalfRead) {
    const struct {
        const char* mpSound;
        const char* mpDamaged;
        const char* mpError;
    } kCases[] = {
        {"Configuration\n1", "Configuration\n2", ":2: this release can't read that version"},
        {"3\n\"Seat", "65\n\"Seat", ":11: there is no LIN channel 65"},
        {"3\n\"Seat", "1\n\"Seat", ":11: LIN channel 1 has a database already"},
        {"\"Seat.ldf\"", "Seat.ldf", ":12: the name of a database file is expected, in quotes"},
        {"{ Item\n1\n3", "{ Item\n1\nthree", ":16: the entry has no valid value"},
        {"{ Item\n1\n0", "{ Thing\n1\n0", ":22: a network or an item is out of place, or the object is neither"},
        {"KNote\n1\nloose", "KMemo\n1\nloose", ":25: objects of the class \"KMemo\" are not known"},
        {"loose\n", "", ":27: a line is missing"},
    };
    const std::string text = Contents(mFile);
    CloseConfiguration();
    for (const auto& [pSound, pDamaged, pError] : kCases) {
        const auto file = mFolder.Write("bad.cfg", boost::replace_first_copy(text, pSound, pDamaged));
        EXPECT_THAT([&] { OpenConfiguration(file); }, ThrowsMessage<KFileError>(file.ToStdString() + pError));
        EXPECT_FALSE(gDBLibManager->HasDatabases() || IsOpeningConfiguration());
        EXPECT_THAT(KSetup::Instance().GetItems(), testing::IsEmpty());
    }
}

TEST_F(ConfigurationFile, AFailedSaveLeavesTheEarlierFileAndTheBaseFolder) {
    EXPECT_THROW(SaveConfiguration(mFolder.File("missing/car.cfg")), KFileError);
    EXPECT_EQ(KBasedFileName::GetBaseFolder(), mFolder.Path());

    const std::string text = Contents(mFile);
    KSetup::Instance().Insert(std::make_unique<KNote>("two\nlines"), nullptr);
    EXPECT_THAT([this] { SaveConfiguration(mFile); }, ThrowsMessage<KFileError>(HasSubstr("could not be stored")));
    EXPECT_EQ(Contents(mFile), text);
}

}  // namespace
