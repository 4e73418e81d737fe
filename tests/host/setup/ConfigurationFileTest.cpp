/*
 * Saves a setup to a configuration file, opens it again under varied conditions and compares the
 * result. The fixture prepares two databases on LIN channels 1 and 3 and two notes, one on the bus
 * of channel 3 and one on no bus, and stores them in car.cfg. The notes log the steps of opening
 * in a diary that is not itself stored, which shows the order of reading, attaching and the final
 * event. Later tests cut, damage or partly rewrite the file and check that a failure changes
 * neither it nor the setup.
 */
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

    // The constructor used for reading takes back the one line that WriteObject wrote. Databases
    // have to be loaded by then, or the diary begins with "read too early".
    KNote(KPersistentConstructor /*tag*/, int /*version*/) {
        ReadLine();
        mName = sCurrentReaderState;
        mDiary = IsOpeningConfiguration() && gDBLibManager->HasDatabases() ? "read" : "read too early";
    }

    std::string GetName() const override { return mName; }
    KBool WriteObject() const override { return WriteLine(mName); }
    // Runs after the item is attached to its bus, so an empty list here means that the note has
    // none.
    void InitializeObject() override { mDiary += GetBuses().empty() ? ", initialised loose" : ", initialised"; }
    // Heard once the opening is over: the flag is already down, and the diary ends with ",
    // opened".
    void OnConfigurationOpened() override { mDiary += IsOpeningConfiguration() ? ", opening" : ", opened"; }

    std::string mName;
    std::string mDiary;
};

/// An item of a class of its own, which a save of the notes leaves to others.
struct KMemo final : KSSItemBase<ISSInteractiveGenerator>, KPersistentBase {
    explicit KMemo(std::string text) : mText(std::move(text)) {}

    KMemo(KPersistentConstructor /*tag*/, int /*version*/) {
        ReadLine();
        mText = sCurrentReaderState;
    }

    std::string GetName() const override { return mText; }
    KBool WriteObject() const override { return WriteLine(mText); }

    std::string mText;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

class ConfigurationFile : public KNetworkFixture {
protected:
    ConfigurationFile() {
        KPersistency::RegisterClass<KNote>();
        // The third argument names the database and its file: this one becomes Door.ldf in the
        // test's folder.
        LoadText(MinimalLdf("Window"), 1, "Door");
        LoadText(MinimalLdf("Heater"), 3, "Seat");
        KSetup::Instance().Insert(std::make_unique<KNote>("on seat"), &SetupBus(3));
        KSetup::Instance().Insert(std::make_unique<KNote>("loose"), nullptr);
        GetGlobalParametersData().mSimulatedLinNode = "Door::Master";
        SaveConfiguration(mFile);
    }

    // Goes by the setup's order: 0 is "on seat", 1 is "loose". An index that is out of range
    // throws.
    static const KNote& Note(std::size_t index) { return *KSetup::Instance().GetItems<KNote>().at(index); }

    /// Of the stored items, in the setup's order.
    static std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const KPersistentBase* pObject : KSetup::Instance().GetItems<KPersistentBase>()) {
            // A cast across to another base of the same object. On a reference it throws if a
            // stored object is no bus item.
            names.push_back(dynamic_cast<const ISSBusItem&>(*pObject).GetName());
        }
        return names;
    }

    // Initialised before the constructor's body runs, which already saves to this path.
    NPathUtils::KPath mFile = mFolder.File("car.cfg");
};

TEST_F(ConfigurationFile, ComesBackWholeAfterItsFolderHasMoved) {
    const KTempFolder moved;
    for (const char* pName : {"car.cfg", "Door.ldf", "Seat.ldf"}) {
        // The databases move along with the configuration, which finds them in its new folder, so
        // the file can't depend on the old location.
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
    // The same content saved in the same folder gives the same text, byte for byte.
    EXPECT_EQ(Contents(moved.File("again.cfg")), Contents(moved.File("car.cfg")));
}

TEST_F(ConfigurationFile, AnOverrideStandsInForAMissingDatabaseAndKeepsTheItems) {
    std::filesystem::remove(mFolder.File("Seat.ldf").Native());
    EXPECT_THAT([this] { OpenConfiguration(mFile); }, ThrowsMessage<KFileError>(HasSubstr("Seat.ldf: ")));

    // The override replaces the file name stored for channel 3, so the missing Seat.ldf is no
    // longer needed. Items are tied to the channel and not to the database, and the note is back
    // on bus 3.
    OpenConfiguration(mFile, {{3, mFolder.Write("Roof.ldf", MinimalLdf("Blind"))}});
    EXPECT_THAT(SetupBus(1).GetDatabaseNames(), ElementsAre("Door"));
    EXPECT_THAT(SetupBus(3).GetDatabaseNames(), ElementsAre("Roof"));
    EXPECT_TRUE(Note(0).IsAttachedTo(SetupBus(3)));
}

TEST_F(ConfigurationFile, TheAnalysisEditionTakesTheItemsWithoutBuses) {
    gApplicationIsQuillon = true;
    OpenConfiguration(mFile);
    // Both databases are loaded all the same; only the buses are left out, so the note that
    // belongs to channel 3 comes up loose.
    EXPECT_EQ(GetAttachedNetworks().size(), 2U);
    EXPECT_EQ(Note(0).mDiary, "read, initialised loose, opened");
}

TEST_F(ConfigurationFile, EveryCutIsRefusedBeforeAnythingChanges) {
    const std::string text = Contents(mFile);
    // Leaves out two sizes: 0, since an empty file opens as an empty configuration, and the full
    // length less one, which lacks only the last character.
    for (std::size_t size = 1; size + 1 < text.size(); ++size) {
        const auto cut = mFolder.Write("cut.cfg", text.substr(0, size));
        EXPECT_THAT([&] { OpenConfiguration(cut); }, ThrowsMessage<KFileError>(StartsWith(cut.ToStdString() + ':')));
    }
    // The setup from before the attempts is still there, so a refused file has not closed it.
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
    // Starts from an empty setup, so anything found after a failure must come from the damaged
    // file.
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
    // A note is stored as one line, so a name with a line break can't be written, and the save
    // fails after it has begun.
    KSetup::Instance().Insert(std::make_unique<KNote>("two\nlines"), nullptr);
    EXPECT_THAT([this] { SaveConfiguration(mFile); }, ThrowsMessage<KFileError>(HasSubstr("could not be stored")));
    EXPECT_EQ(Contents(mFile), text);
}

TEST_F(ConfigurationFile, ASaveOfOneClassPutsItsItemsInPlaceAndTakesTheRestOfTheFileAsItIsThen) {
    KPersistency::RegisterClass<KMemo>();
    // Puts an item of another class on channel 1. This is what later ties that channel to Door.ldf
    // in the file.
    KSetup::Instance().Insert(std::make_unique<KMemo>("memo"), &SetupBus(1));
    KSetup::Instance().Insert(std::make_unique<KNote>("late"), nullptr);
    SaveConfiguration(mFile);
    // Meanwhile another process edits the memo, and this one moves both channels to other databases and renames a note.
    mFolder.Write("car.cfg", boost::replace_first_copy(Contents(mFile), "\nmemo\n", "\nedited memo\n"));
    const auto roof = mFolder.Write("Roof.ldf", MinimalLdf("Blind"));
    const auto boot = mFolder.Write("Boot.ldf", MinimalLdf("Lid"));
    AttachNetwork(1, roof);
    AttachNetwork(3, boot);
    KSetup::Instance().GetItems<KNote>().front()->mName = "moved";

    SaveConfigurationItems(mFile, typeid(KNote));
    // The stored memo relies on channel 1, so Door.ldf stays there and the new database is
    // reported as not stored. Only notes use channel 3, so Boot.ldf replaces Seat.ldf without a
    // warning.
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning),
                ElementsAre(mFile.ToStdString() + ": LIN channel 1 keeps " + mFolder.File("Door.ldf").ToStdString() +
                            ", on which other blocks of the file rely; " + roof.ToStdString() +
                            " was not stored in its place."));
    CloseConfiguration();
    OpenConfiguration(mFile);
    EXPECT_THAT(GetAttachedNetworks(), ElementsAre(Pair(1, mFolder.File("Door.ldf")), Pair(3, boot)));
    // The notes stand together where the first of them was, so "late" comes before the memo
    // although it was inserted after it.
    EXPECT_THAT(StoredNames(), ElementsAre("moved", "loose", "late", "edited memo"));
    EXPECT_EQ(GetGlobalParametersData().mSimulatedLinNode, "Door::Master");

    // Its own items take the place of those stored, and the rest stays as it is.
    const std::string text = Contents(mFile);
    SaveConfigurationItems(mFile, typeid(KNote));
    EXPECT_EQ(Contents(mFile), text);
}

TEST_F(ConfigurationFile, ASaveOfOneClassLeavesAFileThatIsNoConfigurationAsItIs) {
    const struct {
        const char* mpText;
        const char* mpError;
    } kCases[] = {
        {"notes\n", ":1: this is not a configuration file"},
        {"{ Configuration\n1\n\"\"\n{ Item\n1\n0\n{ KNote\n1\nx\n}\n}\n{ Network\n}\n}\n",
         ":12: a network or an item is out of place, or the object is neither"},
        {"{ Configuration\n1\n\"\"\n{ Item\n1\n0\n}\n}\n", ":7: an object is missing"},
    };
    for (const auto& [pText, pError] : kCases) {
        mFolder.Write("car.cfg", pText);
        EXPECT_THAT([this] { SaveConfigurationItems(mFile, typeid(KNote)); },
                    ThrowsMessage<KFileError>(mFile.ToStdString() + pError));
        EXPECT_EQ(Contents(mFile), pText);
    }
}

TEST_F(ConfigurationFile, AnEmptyFileOpensAsAnEmptyConfigurationAndIsSavedIntoAsANewOne) {
    const auto empty = mFolder.Write("empty.cfg", "");
    const auto roof = mFolder.Write("Roof.ldf", MinimalLdf("Blind"));
    // The file names no network, yet the override still attaches one to channel 2.
    OpenConfiguration(empty, {{2, roof}});
    EXPECT_THAT(GetAttachedNetworks(), ElementsAre(Pair(2, roof)));
    EXPECT_THAT(StoredNames(), IsEmpty());
    EXPECT_EQ(GetGlobalParametersData().mSimulatedLinNode, "");

    KSetup::Instance().Insert(std::make_unique<KNote>("new"), nullptr);
    SaveConfigurationItems(empty, typeid(KNote));
    SaveConfiguration(mFile);
    // With nothing in the file to keep, a save of one class writes the same text as a full save.
    EXPECT_EQ(Contents(empty), Contents(mFile));
}

}  // namespace
