/*
 * Writes LIN trigger conditions and reads them back in two forms: the object form, which goes
 * through an archive, and the one-line text form of the configuration. Most tests do a round trip
 * and compare the result with the original; others alter the written text to stand for older,
 * foreign or truncated input. The two forms differ in what they keep: a response event survives
 * whole in the object form, but comes back from text as a plain frame condition.
 */
#include <sstream>

#include "TriggerFixture.h"
#include "host/archive/TextArchive.h"
#include "lin/trigger/ConfigDirectedEvent.h"
#include "lin/trigger/ConfigIdEvent.h"
#include "lin/trigger/ConfigLINEventWithoutID.h"
#include "lin/trigger/ConfigLinResponseEvent.h"

namespace {

using enum KConfigEventMetaType;
using KVariant = KConfigEventMetaTypeVariant;

class Persistence : public KTriggerFixture {};

// Write takes no argument and finds the archive by itself, so the archive has to be constructed
// before the call and still be alive during it.
std::string WriteObjectForm(const KPersistentBase& object) {
    KWriteArchive archive;
    EXPECT_TRUE(object.Write());
    return archive.GetText();
}

// Ownership moves from the base pointer to the typed one only after the cast has succeeded. On a
// wrong class the object stays with pObject and is freed there, and the caller gets null.
template <typename Event>
std::unique_ptr<Event> ReadObjectForm(const std::string& text) {
    std::unique_ptr<KPersistentBase> pObject = KPersistency::ReadFromString(text);
    auto* pEvent = dynamic_cast<Event*>(pObject.get());
    EXPECT_NE(pEvent, nullptr) << text;
    if (pEvent != nullptr) {
        pObject.release();
    }
    return std::unique_ptr<Event>(pEvent);
}

std::string WriteTextForm(const KConfigEvent& event) {
    std::ostringstream stream;
    EXPECT_TRUE(event.WriteText(stream, kCurrentFileVersion));
    // Moving the stream lets str() hand over its buffer instead of copying it.
    return std::move(stream).str();
}

std::unique_ptr<KConfigEvent> ReadTextForm(const std::string& text) {
    std::istringstream stream(text);
    return KConfigEvent::CreateObject(stream, nullptr, false);
}

TEST_F(Persistence, AResponseEventKeepsAllItsConditionsInTheObjectForm) {
    KConfigLinResponseEvent stored(0x12, 1, true);
    stored.SetDir(kRX);
    stored.CSError(true);
    stored.ConsiderResponseContent(true);
    stored.StartComparePosition(2);
    stored.ComparedContentList({0x34, 0x56});
    stored.ConsiderInitialNAD(true);
    stored.InitalNAD(0x7F);
    stored.ConsiderConfiguredNAD(true);
    stored.ConfiguredNAD(0x0A);
    stored.SupplierID(0x1234);
    stored.FunctionID(0x5678);

    const auto pRead = ReadObjectForm<KConfigLinResponseEvent>(WriteObjectForm(stored));
    ASSERT_NE(pRead, nullptr);
    // Compare looks at the frame and not at the response conditions, so those are checked one by
    // one below.
    EXPECT_TRUE(pRead->Compare(stored));
    EXPECT_TRUE(pRead->ConsiderEventTriggeredFrames());
    EXPECT_EQ(pRead->GetDirFlags(), kRX);
    EXPECT_TRUE(pRead->CSError());
    EXPECT_FALSE(pRead->IllegalResponse());
    EXPECT_TRUE(pRead->ValidFrame());
    EXPECT_EQ(pRead->StartComparePosition(), 2U);
    EXPECT_EQ(pRead->ComparedContentList(), (std::vector<std::uint8_t>{0x34, 0x56}));
    EXPECT_EQ(pRead->InitalNAD(), 0x7F);
    EXPECT_EQ(pRead->ConfiguredNAD(), 0x0A);
    EXPECT_EQ(pRead->SupplierID(), 0x1234U);
    EXPECT_EQ(pRead->FunctionID(), 0x5678U);
}

TEST_F(Persistence, AResponseEventReadBackStillMatchesItsEventTriggeredFrame) {
    const KConfigLinResponseEvent stored(0x12, 1, true);
    const auto pRead = ReadObjectForm<KConfigLinResponseEvent>(WriteObjectForm(stored));
    ASSERT_NE(pRead, nullptr);
    // The associated frames must be there after reading as well. Without them the pattern would
    // carry its flag and still miss frame 0x30.
    ASSERT_EQ(pRead->GetAssociatedFrames().size(), 1U);
    EXPECT_TRUE(pRead->IsEventConfigured(KLinMessage(FrameRecord(0x30, {0x92, 1})), true));
    EXPECT_TRUE(pRead->ComparedContentList().empty());
}

TEST_F(Persistence, EveryClassComesBackFromItsObjectForm) {
    KConfigIdEvent range(KEventType::kLinCRCError, KBusType::kLin, true);
    ASSERT_TRUE(range.Set(sId, KVariant::Range(3, 9)));
    ASSERT_TRUE(range.Set(sDirection, KVariant::Long(kTX)));
    EXPECT_TRUE(ReadObjectForm<KConfigIdEvent>(WriteObjectForm(range))->Compare(range));

    KConfigDirectedEvent wakeup(KEventType::kLinWakeup, KBusType::kLin);
    wakeup.SetChannel(3);
    wakeup.SetDirFlags(kRX);
    EXPECT_TRUE(ReadObjectForm<KConfigDirectedEvent>(WriteObjectForm(wakeup))->Compare(wakeup));

    const KConfigLINEventWithoutID spike(KEventType::kLinSpike, {2, KBusType::kLin});
    const auto pSpike = ReadObjectForm<KConfigLINEventWithoutID>(WriteObjectForm(spike));
    EXPECT_TRUE(pSpike->Compare(spike));
    EXPECT_EQ(pSpike->GetEventType(), KEventType::kLinSpike);

    const KConfigLinMessage message(0x13, 1, false);
    const auto pMessage = ReadObjectForm<KConfigLinMessage>(WriteObjectForm(message));
    EXPECT_TRUE(pMessage->Compare(message));
    EXPECT_EQ(pMessage->GetName(), "Other");
}

TEST_F(Persistence, AFrameStoredBeforeTheFlagReadsBackWithoutIt) {
    std::string text = WriteObjectForm(KConfigLinMessage(0x12, 1, true));
    // Make it version 1: the header's version, and no flag before the final footer.
    const std::string header = "{ KConfigLinMessage\n2\n";
    ASSERT_EQ(text.rfind(header, 0), 0U) << text;
    text.replace(0, header.size(), "{ KConfigLinMessage\n1\n");
    // Searches from the end, because a line holding just 1 can occur earlier, for example as the
    // channel.
    const std::size_t flag = text.rfind("\n1\n}\n");
    ASSERT_NE(flag, std::string::npos);
    // Removes the two characters "1\n" and keeps the line break before them, so the closing brace
    // still starts its own line.
    text.erase(flag + 1, 2);

    const auto pRead = ReadObjectForm<KConfigLinMessage>(text);
    ASSERT_NE(pRead, nullptr);
    EXPECT_FALSE(pRead->ConsiderEventTriggeredFrames());
    EXPECT_EQ(pRead->GetId(), 0x12U);
}

TEST_F(Persistence, AFileWithoutVersionsHoldsTheCurrentLayout) {
    // The fields of the frame and of its bases, without frames and versions, then the flag.
    const KReadArchive archive("1\n5\n\"\"\n18\n3\n-1\n0\n0\n\"Net\"\n\"Status\"\n1\n", kFileVersion71);
    // kNoVersion has to count as the newest layout and not as the oldest, otherwise the flag at
    // the end would be left unread. The object reads from the archive constructed just above.
    const KConfigLinMessage read(KPersistency::KPersistentConstructor{}, KPersistency::kNoVersion);
    EXPECT_TRUE(read.ConsiderEventTriggeredFrames());
    EXPECT_EQ(read.GetId(), 0x12U);
    EXPECT_EQ(read.GetDirFlags(), kRX | kTX);
    EXPECT_FALSE(archive.GetFault().has_value());
}

TEST_F(Persistence, AFailedWriteIsReportedAsFalse) {
    const KConfigLinResponseEvent event(0x12, 1, false);
    KWriteArchive archive(kCurrentFileVersion, 12);
    EXPECT_FALSE(event.Write());
}

TEST_F(Persistence, TheTextFormOfAnIdEventCarriesAllIdentifiersAsNumbers) {
    const KConfigIdEvent allIds(KEventType::kLinCRCError, KBusType::kLin, true);
    const std::string text = WriteTextForm(allIds);
    EXPECT_TRUE(text.starts_with("ConfIdEvent V1 BusEvent ")) << text;
    // 4294967295 is -1 as an unsigned 32-bit number, the value for all identifiers. The 3 is kRX |
    // kTX.
    EXPECT_TRUE(text.ends_with("1104 4294967295 4294967295 3 9")) << text;

    const auto pRead = ReadTextForm(text);
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(pRead->Compare(allIds));

    // A line that was cut short is refused, however little is missing.
    EXPECT_EQ(ReadTextForm(text.substr(0, text.size() - 2)), nullptr);
    EXPECT_EQ(ReadTextForm(text.substr(0, text.find(" 4294967295"))), nullptr);
}

TEST_F(Persistence, ADirectedEventReadsUpToTheEndOfItsLine) {
    KConfigDirectedEvent wakeup(KEventType::kLinWakeup, KBusType::kLin);
    wakeup.SetDirFlags(kTX);
    const std::string text = WriteTextForm(wakeup);
    // The line ends with the event type and the direction, where 2 is kTX.
    EXPECT_TRUE(text.ends_with("1112 2")) << text;
    const auto pRead = ReadTextForm(text);
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(pRead->Compare(wakeup));

    {
        // An unknown version trips a check here, but the line is still read. Frame texts are
        // stricter and give null.
        const KExpectedChecks checks{"version.compare(\"V1\") == 0"};
        std::string other = text;
        other.replace(other.find("V1"), 2, "V2");
        EXPECT_NE(ReadTextForm(other), nullptr);
    }
}

TEST_F(Persistence, AFrameTextNeedsItsVersionWordAndLeavesTheResponseOut) {
    KConfigLinResponseEvent response(0x12, 1, false);
    response.CSError(true);
    const std::string text = WriteTextForm(response);
    ASSERT_TRUE(text.starts_with("ConfLinMsg V1 ")) << text;

    const auto pRead = ReadTextForm(text);
    ASSERT_NE(pRead, nullptr);
    // The text holds the frame part alone, so the checksum condition is lost and a plain frame
    // condition comes back. Compare still succeeds because it ignores the response conditions.
    EXPECT_EQ(dynamic_cast<const KConfigLinResponseEvent*>(pRead.get()), nullptr);
    EXPECT_EQ(pRead->GetName(), "Status");
    EXPECT_TRUE(pRead->Compare(response));

    // "V1x" would pass a comparison by prefix and "v1" one that ignores case, so the word has to
    // match exactly.
    for (const std::string version : {"V2", "V1x", "v1"}) {
        std::string other = text;
        other.replace(other.find("V1"), 2, version);
        EXPECT_EQ(ReadTextForm(other), nullptr) << version;
    }
}

TEST_F(Persistence, AnEventWithoutIdentifierHasTheTextOfItsType) {
    const KConfigLINEventWithoutID spikes(KEventType::kLinSpike, {2, KBusType::kLin});
    const std::string text = WriteTextForm(spikes);
    // The numbers are channel 2, the bus type 5 for LIN and the event type 1116.
    EXPECT_TRUE(text.starts_with("ConfEventType V1 BusEvent 2 5 1116")) << text;
    const auto pRead = ReadTextForm(text);
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(pRead->Compare(spikes));
    // Cuts at the last blank, so the final word is missing and the line is refused.
    EXPECT_EQ(ReadTextForm(text.substr(0, text.rfind(' '))), nullptr);
}

}  // namespace
