#include "host/database/DBLibManager.h"
#include "host/database/Reading.h"
#include "host/database/VellumEventMgr.h"
#include "support/Reports.h"

namespace {

using namespace TarnLib;
using testing::ElementsAre;

constexpr KAppChannel Lin(KChannel channel) {
    return {channel, KBusType::kLin};
}

template <int kNotification>
class KSink final : public KVellumChangedSinkHelper<kNotification> {
public:
    explicit KSink(std::function<void()> onChange) : mOnChange(std::move(onChange)) {}
    void OnVellumChanged() override { mOnChange(); }

private:
    std::function<void()> mOnChange;
};

class Databases : public testing::Test {
protected:
    ~Databases() override { gDBLibManager->UnloadAll(); }

    NPathUtils::KPath WriteLdf(const std::string& frame) {
        return mFolder.Write("net.ldf", kLdfHead + "Frames { " + frame + ": 1, A, 1 { } }");
    }

    KTempFolder mFolder;
    KCapturedOutput mOutput;
};

TEST(ChannelFilter, MatchesByBusTypeAndChannelBit) {
    const KChannelFilter last = KChannelFilter::ForLinChannel(64);
    EXPECT_TRUE(last.Matches(Lin(64)));
    EXPECT_TRUE(last.Matches(Lin(kAnyChannel)));
    EXPECT_TRUE(last.Matches({64, KBusType::kAny}));
    EXPECT_FALSE(last.Matches(Lin(32)));
    EXPECT_FALSE(last.Matches({64, KBusType::kCan}));

    const KChannelFilter all{KBusType::kAny, KChannelFilter::kAllChannels};
    EXPECT_TRUE(all.Matches(Lin(1)));
    EXPECT_FALSE(all.Matches(Lin(0)));
    EXPECT_FALSE(all.Matches(Lin(65)));
}

TEST_F(Databases, AreFoundByNameAndChannelEvenIfTheirFilesAreNamedAlike) {
    const ILINBus& own = gDBLibManager->Load(WriteLdf("Own"), KChannelFilter::ForLinChannel(40));
    const ILINBus& shared = gDBLibManager->Load(WriteLdf("Shared"), KChannelFilter::ForLinChannel(kAnyChannel));

    EXPECT_EQ(gDBLibManager->GetDBNetwork("net"), &own);
    EXPECT_EQ(gDBLibManager->GetDBNetwork("net_2"), &shared);
    EXPECT_EQ(gDBLibManager->GetAppChannelMapping("net"), Lin(40));
    EXPECT_EQ(gDBLibManager->GetAppChannelMapping(&shared), Lin(kAnyChannel));
    EXPECT_EQ(gDBLibManager->GetAppChannelMapping("other").mChannel, kAnyChannel);
    EXPECT_EQ(GetMessageA(1, Lin(40))->GetName(), "Own");
    EXPECT_EQ(GetMessageA(1, Lin(8))->GetName(), "Shared");
    EXPECT_EQ(GetMessageA(2, Lin(40)), nullptr);
}

TEST_F(Databases, TellTheirSinksInOrderWhileTheOutgoingOneStillLives) {
    const ILINFrame* pHeld = gDBLibManager->Load(WriteLdf("Old"), KChannelFilter::ForLinChannel(2)).FindFrame(1);
    std::vector<std::string> seen;
    const KSink<15> view([&] {
        seen.push_back("held " + pHeld->GetName());
        pHeld = GetMessageA(1, Lin(2));
    });
    {
        const KSink<31> cache([&] { seen.push_back("now " + GetMessageA(1, Lin(2))->GetName()); });
        WriteLdf("New");
        gDBLibManager->Reload(pHeld->GetBus());
    }
    gDBLibManager->Unload(pHeld->GetBus());

    EXPECT_THAT(seen, ElementsAre("now New", "held Old", "held New"));
    EXPECT_EQ(pHeld, nullptr);
}

TEST_F(Databases, StayAsTheyWereWhenAFileIsBrokenOrMissing) {
    const ILINBus& bus = gDBLibManager->Load(WriteLdf("Good"), {});
    const KSink<15> sink([] { ADD_FAILURE() << "nothing has changed"; });

    EXPECT_THROW(gDBLibManager->Load(WriteLdf("?"), {}), KDatabaseError);
    EXPECT_THROW(gDBLibManager->Reload(bus), KDatabaseError);
    const NPathUtils::KPath missing = mFolder.File("missing.ldf");
    EXPECT_THAT([&] { gDBLibManager->Load(missing, {}); },
                testing::ThrowsMessage<KDatabaseError>(missing.ToStdString() + ": No such file or directory"));
    EXPECT_EQ(gDBLibManager->GetDatabases().size(), 1U);
    EXPECT_EQ(GetMessageA(1, Lin(1))->GetName(), "Good");
}

TEST_F(Databases, AnOpenFileIsSharedUntilItsLastCloseAndThenReadAnew) {
    struct KListener final : IDatabaseEvents {
        void OnDatabaseClosing(const IDBNetwork& database) override { mGone += database.FindFrame(1)->GetName(); }
        std::string mGone;
    } listener;
    IDBManager& manager = *gDBLibManager->GetDBManagerPtr();
    manager.RegisterEvents(listener);

    const IDBNetwork* pFirst = manager.Open(WriteLdf("Old"));
    WriteLdf("New");
    EXPECT_EQ(manager.Open(mFolder.File("./net.ldf")), pFirst);
    EXPECT_FALSE(gDBLibManager->HasDatabases());
    manager.Close(*pFirst);
    EXPECT_EQ(listener.mGone, "");
    manager.Close(*pFirst);
    EXPECT_EQ(listener.mGone, "Old");

    EXPECT_NE(manager.Open(mFolder.File("net.ldf")), nullptr);
    gDBLibManager->UnloadAll();
    EXPECT_EQ(listener.mGone, "OldNew");
    manager.UnregisterEvents(listener);
}

TEST_F(Databases, WarningsAndFailedOpensReachTheWriteWindowOnceUntilAllAreClosed) {
    const NPathUtils::KPath odd = mFolder.Write("odd.ldf", kLdfHead + "Extras;");
    gDBLibManager->Load(odd, {});
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning),
                ElementsAre(odd.ToStdString() + ":6: unknown entry 'Extras' is skipped"));

    const NPathUtils::KPath broken = mFolder.Write("broken.ncf", "node_capability_file;\n}");
    EXPECT_EQ(gDBLibManager->GetDBManagerPtr()->Open(broken), nullptr);
    EXPECT_EQ(gDBLibManager->GetDBManagerPtr()->Open(broken), nullptr);
    const std::string error = broken.ToStdString() + ":2: this '}' closes nothing";
    EXPECT_THAT(mOutput.Texts(KSeverity::kError), ElementsAre(error));

    // A configuration that is opened after the last one has closed hears of its files' faults.
    gDBLibManager->UnloadAll();
    EXPECT_EQ(gDBLibManager->GetDBManagerPtr()->Open(broken), nullptr);
    EXPECT_THAT(mOutput.Texts(KSeverity::kError), ElementsAre(error, error));
}

}  // namespace
