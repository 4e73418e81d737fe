// A file that loads again is read anew: each load has a network of its own, the warnings of its own read, and what
// the file's bytes say at that moment. A host may install a reader that hands several loads the same network.

#include "host/database/DBLibManager.h"
#include "host/database/Reading.h"
#include "support/Reports.h"

namespace {

using namespace TarnLib;
using testing::ElementsAre;

class Rereading : public testing::Test {
protected:
    ~Rereading() override {
        gDBLibManager->UnloadAll();
        SetDatabaseFileReader(nullptr);
    }

    /// Line 6 gives a warning.
    NPathUtils::KPath WriteLdf(const std::string& name, const std::string& frame) {
        return mFolder.Write(name, kLdfHead + "Extras;\nFrames { " + frame + ": 1, A, 1 { One, 0; } }");
    }

    const ILINBus& Load(const NPathUtils::KPath& file, KChannel channel) {
        return gDBLibManager->Load(file, KChannelFilter::ForLinChannel(channel));
    }

    KTempFolder mFolder;
    KCapturedOutput mOutput;
};

TEST_F(Rereading, TheSameBytesGiveEachLoadItsOwnNetworkNameFileAndWarnings) {
    const NPathUtils::KPath file = WriteLdf("net.ldf", "Lamp");
    const NPathUtils::KPath twin = WriteLdf("twin.ldf", "Lamp");
    const ILINBus& first = Load(file, 1);
    const ILINBus& second = Load(file, 2);
    const ILINBus& third = Load(twin, 3);

    EXPECT_EQ(first.GetName(), "net");
    EXPECT_EQ(second.GetName(), "net_2");
    EXPECT_EQ(third.GetName(), "twin");
    EXPECT_EQ(second.GetFile(), file);
    EXPECT_EQ(third.GetFile(), twin);
    const std::string warning = ":6: unknown entry 'Extras' is skipped";
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning),
                ElementsAre(file.ToStdString() + warning, file.ToStdString() + warning, twin.ToStdString() + warning));
    EXPECT_NE(&second, &first);
    EXPECT_NE(second.FindFrame(1), first.FindFrame(1));
    EXPECT_EQ(&second.FindFrame(1)->GetBus(), &second);
    EXPECT_EQ(GetMessageA(1, {2, KBusType::kLin})->GetBus().GetName(), "net_2");
}

TEST_F(Rereading, AChangedFileIsReadAnewAndABrokenOneFailsEveryTime) {
    const NPathUtils::KPath file = WriteLdf("net.ldf", "Old");
    Load(file, 1);

    // Of the same length, so that only the bytes tell.
    WriteLdf("net.ldf", "New");
    const ILINBus& bus = gDBLibManager->Reload(*gDBLibManager->GetDBNetwork("net"));
    EXPECT_EQ(bus.FindFrame(1)->GetName(), "New");
    WriteLdf("net.ldf", "Old");
    EXPECT_EQ(Load(file, 2).FindFrame(1)->GetName(), "Old");

    const NPathUtils::KPath broken = WriteLdf("broken.ldf", "?");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { Load(broken, 3); },
                    testing::ThrowsMessage<KDatabaseError>(testing::StartsWith(broken.ToStdString() + ":7: ")));
    }
    mFolder.Write("net.ldf", kLdfHead + "Extras;\nFrames { Old: 1, A, 1 { One, 0; }");
    EXPECT_THROW(gDBLibManager->Reload(bus), KDatabaseError);
    EXPECT_EQ(gDBLibManager->GetDatabases().size(), 2U);
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning), testing::SizeIs(3));
}

TEST_F(Rereading, AnInstalledReaderServesEveryLoadAndMayShareItsNetwork) {
    const NPathUtils::KPath file = WriteLdf("net.ldf", "Lamp");
    const KReadResult kept = ReadDatabase(file, "net");
    int calls = 0;
    SetDatabaseFileReader([&](const NPathUtils::KPath&, const std::string&) {
        ++calls;
        return kept;
    });
    const ILINBus& first = Load(file, 1);
    const ILINBus& second = Load(file, 2);
    IDBManager& manager = *gDBLibManager->GetDBManagerPtr();
    const IDBNetwork* pOpened = manager.Open(file);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(&first, kept.mpBus.get());
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(pOpened, &first);

    // Each holder lets go of its own share only.
    manager.Close(*pOpened);
    gDBLibManager->Unload(first);
    ASSERT_EQ(gDBLibManager->GetDatabases().size(), 1U);
    EXPECT_EQ(gDBLibManager->GetDatabases().front().mpNetwork->FindFrame(1)->GetName(), "Lamp");

    SetDatabaseFileReader(nullptr);
    WriteLdf("net.ldf", "Horn");
    EXPECT_EQ(Load(file, 3).FindFrame(1)->GetName(), "Horn");
    EXPECT_EQ(calls, 3);
}

}  // namespace
