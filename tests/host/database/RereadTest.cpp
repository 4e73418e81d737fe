// A file that is read again gets a network of its own that is copied from the first read. Whoever loads it must not
// be able to tell: the same objects, warnings and errors as from a fresh read, and nothing shared with another load.

#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "host/database/BusBuilder.h"
#include "host/database/DBLibManager.h"
#include "host/database/Reading.h"
#include "support/Reports.h"

namespace {

using namespace TarnLib;
using testing::ElementsAre;

/// Everything that can be asked of a network but its name and file, in words, and every object that is reached.
class KInventory {
public:
    explicit KInventory(const ILINBus& bus) : mBus(bus) {
        Line("protocol {} {} speed {} revision {}", bus.GetProtocolVersionString(),
             static_cast<int>(bus.GetBaseProtocolVersion()), bus.GetSpeed(), bus.GetRevision().value_or("-"));
        Line("master {}", bus.GetMasterNode() != nullptr ? bus.GetMasterNode()->GetName() : "-");
        Line("slaves {}", Names(bus.GetSlaveNodes()));
        Line("event-triggered {}", Names(bus.GetEventTriggeredFrames()));
        for (const ILINNode* pNode : bus.GetNodes()) {
            Node(*pNode);
        }
        for (const ILINFrame* pFrame : bus.GetFrames()) {
            Frame(*pFrame);
        }
        for (int id = 0; id <= kNoFrameId; ++id) {
            if (const ILINFrame* pFrame = bus.FindFrame(static_cast<std::uint8_t>(id))) {
                Line("id {} {}", id, Reach(pFrame)->GetName());
            }
        }
        for (const ILINScheduleTable* pTable : bus.GetScheduleTables()) {
            Line("table {}", Reach(pTable)->GetName());
            for (const ILINScheduleSlot* pSlot : pTable->GetSlots()) {
                Line("  slot {} {} {} {}", static_cast<int>(Reach(pSlot)->GetKind()), pSlot->GetDelay(),
                     pSlot->GetRequest() ? fmt::format("{}", *pSlot->GetRequest()) : "-", pSlot->GetFrame().GetName());
                Frame(pSlot->GetFrame());
            }
        }
    }

    const std::string& Text() const { return mText; }
    const std::set<const void*>& Objects() const { return mObjects; }

private:
    template <typename... T>
    void Line(fmt::format_string<T...> format, T&&... arguments) {
        mText += fmt::format(format, std::forward<T>(arguments)...) + '\n';
    }

    /// Whatever belongs to a network must be its own.
    template <typename T>
    const T* Reach(const T* pObject) {
        if (pObject != nullptr) {
            mObjects.insert(pObject);
        }
        return pObject;
    }

    void Node(const ILINNode& node) {
        Reach(&node);
        Line("node {} of own bus {} protocol {} {} publishes {} subscribes {}", node.GetName(), &node.GetBus() == &mBus,
             node.GetProtocolVersionString(), static_cast<int>(node.GetBaseProtocolVersion()),
             Names(node.GetPublishedFrames()), Names(node.GetSubscribedFrames()));
        const auto* pSlave = mBus.GetSlaveNodes().Find(node.GetName());
        if (pSlave == nullptr) {
            return;
        }
        const KSlaveAttributes& attributes = pSlave->GetAttributes();
        Line("  nad {} {} product {} {} {} times {} {} {} {} {} ncf {}", attributes.mInitialNad.value_or(0),
             pSlave->GetNAD(), attributes.mSupplierId.value_or(0), attributes.mFunctionId.value_or(0),
             attributes.mVariant.value_or(0), attributes.mP2Min.value_or(-1), attributes.mStMin.value_or(-1),
             attributes.mNAsTimeout.value_or(-1), attributes.mNCrTimeout.value_or(-1),
             attributes.mResponseTolerance.value_or(-1), attributes.mNcfNads.value_or(std::vector<std::uint8_t>{}));
        if (const ILINSignal* pSignal = Reach(pSlave->GetResponseErrorSignal())) {
            Line("  response error {}", pSignal->GetName());
        }
        for (const ILINConfigurableFrame* pEntry : pSlave->GetConfigurableFrames()) {
            Line("  configurable {} {} {}", Reach(pEntry)->GetName(), pEntry->GetPosition(),
                 pEntry->GetMessageId().value_or(ILINConfigurableFrame::kDefaultMessageId));
            Reach(&pEntry->GetLINFrame());
        }
    }

    void Frame(const ILINFrame& frame) {
        if (!mObjects.insert(&frame).second) {
            return;
        }
        Line("frame {} of own bus {} kind {} id {} length {} excluded {} dynamic {} initial {}", frame.GetName(),
             &frame.GetBus() == &mBus, static_cast<int>(frame.GetKind()), frame.GetId(), frame.GetLength(),
             frame.IsExcluded(), frame.IsDynamic(), frame.GetInitialData());
        Line("  publishers {} subscribers {} associated {}", Names(frame.GetPublishers()),
             Names(frame.GetSubscribers()), Names(frame.GetAssociatedFrames()));
        for (const ILINNode* pNode : frame.GetPublishers()) {
            Reach(pNode);
        }
        for (const ILINNode* pNode : frame.GetSubscribers()) {
            Reach(pNode);
        }
        for (const ILINFrame* pAssociated : frame.GetAssociatedFrames()) {
            Reach(pAssociated);
        }
        if (const ILINScheduleTable* pTable = Reach(frame.GetCollisionResolvingTable())) {
            Line("  collisions {}", pTable->GetName());
        }
        for (const IMappedSignal* pMapping : frame.GetMappedSignals()) {
            const ILINSignal& signal = *Reach(&Reach(pMapping)->GetSignal());
            Line("  signal {} at {} of {} array {} initial {}", signal.GetName(), pMapping->GetBitOffset(),
                 signal.GetBitLength(), signal.IsByteArray(), signal.GetInitialValue());
            // The encoding has no getter of its own: its meaning shows in what the values read.
            for (const std::uint64_t raw : {std::uint64_t{0}, std::uint64_t{1}, signal.GetInitialValue()}) {
                const KSignalValue value = signal.Interpret(raw);
                Line("    {} = {} {} '{}'", raw, value.mPhysical.value_or(-1), value.mUnit, value.mText);
            }
        }
    }

    const ILINBus& mBus;
    std::string mText;
    std::set<const void*> mObjects;
};

bool AreDisjoint(const std::set<const void*>& left, const std::set<const void*>& right) {
    return std::ranges::none_of(left, [&](const void* pObject) { return right.contains(pObject); });
}

TEST(NetworkCopy, HasAllOfTheOriginalInObjectsOfItsOwnAndOutlivesIt) {
    // A sporadic frame is reached through its slot only.
    const std::string sporadic = kLdfHead + R"(
        Frames { F: 1, A, 2 { One, 8; } G: 2, M, 1 { Byte, 0; } }
        Sporadic_frames { S: G; }
        Schedule_tables { T { S delay 10 ms; F delay 10 ms; } })";
    std::vector<std::string> texts{sporadic};
    for (const auto& entry : std::filesystem::directory_iterator(SourceFile("examples").Native())) {
        if (entry.path().extension() == ".ldf" || entry.path().extension() == ".ncf") {
            texts.push_back(Contents(NPathUtils::KPath(entry.path())));
        }
    }
    for (const std::string& text : texts) {
        auto pOriginal = Parse(text).mpBus;
        const KInventory original(*pOriginal);
        SCOPED_TRACE(original.Text().substr(0, 200));
        const auto pCopy = KBusBuilder::Copy(*pOriginal, "other", NPathUtils::KPath("/other.ldf"));
        EXPECT_EQ(pCopy->GetName(), "other");
        EXPECT_EQ(pCopy->GetFile(), NPathUtils::KPath("/other.ldf"));
        const KInventory copy(*pCopy);
        EXPECT_EQ(copy.Text(), original.Text());
        EXPECT_TRUE(AreDisjoint(copy.Objects(), original.Objects()));
        EXPECT_TRUE(AreDisjoint(copy.Objects(), {pOriginal.get()}));

        // The address sanitizer's run sees it if the copy still reaches into the original.
        pOriginal.reset();
        EXPECT_EQ(KInventory(*pCopy).Text(), original.Text());
    }
}

class Rereading : public testing::Test {
protected:
    ~Rereading() override { gDBLibManager->UnloadAll(); }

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

// CTest runs each test in a process of its own, so each test starts with nothing kept.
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
    const KInventory expected(*ParseDatabase(Contents(file), file, "fresh").mpBus);
    const std::vector<KInventory> loads{KInventory(first), KInventory(second), KInventory(third)};
    for (const KInventory& load : loads) {
        EXPECT_EQ(load.Text(), expected.Text());
    }
    EXPECT_TRUE(AreDisjoint(loads[0].Objects(), loads[1].Objects()));
    EXPECT_TRUE(AreDisjoint(loads[1].Objects(), loads[2].Objects()));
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

// A few files are kept; those that load after them are read anew every time.
TEST_F(Rereading, EveryFileOfManyLoadsAsItsOwnBytesSay) {
    constexpr int kFiles = 12;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < kFiles; ++index) {
            const std::string frame = fmt::format("F{}", index);
            const NPathUtils::KPath file = WriteLdf(frame + ".ldf", frame);
            const ILINBus& bus = Load(file, static_cast<KChannel>(index + 1));
            EXPECT_EQ(bus.FindFrame(1)->GetName(), frame);
            EXPECT_EQ(bus.GetFile(), file);
        }
        gDBLibManager->UnloadAll();
    }
    EXPECT_THAT(mOutput.Texts(KSeverity::kWarning), testing::SizeIs(2 * kFiles));
}

}  // namespace
