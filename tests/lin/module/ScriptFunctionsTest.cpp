/*
 * Calls the functions that scripts use for LIN frames and checks their results, the records they
 * change and the lines they write to the script page. The fixture loads a small network
 * description first, so that look-ups and start values have a database to go by. Sending needs
 * more: a KScriptNode has to be made current for the thread, and its receiver collects what comes
 * out. Several results depend on the global online flag, which the checksum tests set themselves.
 */
#include "host/base/Threads.h"
#include "host/database/DBLibManager.h"
#include "host/database/ScriptAccess.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/measurement/ScriptNode.h"
#include "lin/event/LinMessage.h"
#include "lin/module/fnLIN.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

namespace {

class ScriptFunctions : public KNetworkFixture {
protected:
    ScriptFunctions() { LoadText(MinimalLdf()); }

    // Keeps to one page and one severity, so that output from other parts of the host can't
    // disturb a comparison.
    std::vector<std::string> ScriptLines(KSeverity severity) const {
        std::vector<std::string> lines;
        for (const KOutputLine& line : mOutput.Lines()) {
            if (line.mPage == KOutputPage::kScript && line.mSeverity == severity) {
                lines.push_back(line.mText);
            }
        }
        return lines;
    }
};

/// The records that a script node sent, with the colours that went with them.
struct KSent {
    KILinMessage mRecord;
    // Empty when the record came without attributes or its attributes held no colours.
    std::optional<KEventColors> mColors;
};

TEST_F(ScriptFunctions, AFixedChecksumStandsUntilItIsReset) {
    gIsOnlineModeImplementationFlag = true;
    KILinMessage message = MakeFrame(0x10, {1, 2});
    const int computed = fnGetChecksum(message);
    // The top bit marks the checksum as fixed and the low byte holds it, so 0x80A5 reads as 0xA5
    // whatever the data.
    message.mChecksum = 0x80A5;
    EXPECT_EQ(fnGetChecksum(message), 0xA5);
    fnResetManualChecksum(&message);
    EXPECT_EQ(fnGetChecksum(message), computed);
    // Only the low byte is taken over and the mark is added: 0x1FF becomes 0x80FF.
    fnSetManualChecksum(&message, 0x1FF);
    EXPECT_EQ(message.mChecksum, 0x80FF);

    // Must be in place before the call below, whose null pointer trips this check.
    const KExpectedChecks checks{"pMessage != nullptr"};
    fnSetManualChecksum(nullptr, 1);
}

TEST_F(ScriptFunctions, OfflineTheChecksumCanNeitherBeFixedNorReset) {
    gIsOnlineModeImplementationFlag = false;
    KILinMessage message = MakeFrame(0x10, {1, 2});
    fnSetManualChecksum(&message, 0x12);
    // Written straight into the record, so that a reset which took effect would show as a changed
    // field.
    message.mChecksum = 0x80A5;
    fnResetManualChecksum(&message);
    EXPECT_EQ(message.mChecksum, 0x80A5);
    EXPECT_EQ(
        ScriptLines(KSeverity::kWarning),
        std::vector<std::string>(2, "linResetManualChecksum not allowed in offline mode. Function call ignored."));
}

TEST_F(ScriptFunctions, ChecksumsCoverOnlyTheBytesThatAFrameCanHave) {
    const std::uint8_t pair[] = {0x01, 0x02};
    const std::uint8_t ones[] = {0xFF, 0xFF};
    // The carry is added back before the sum is inverted: 0xFF + 0xFF = 0x1FE, which folds to 0xFF
    // and gives 0x00. The pair before has no carry: 0x03 gives 0xFC.
    EXPECT_EQ(fnCalcChecksum(2, pair), 0xFC);
    EXPECT_EQ(fnCalcChecksum(2, ones), 0x00);

    const std::uint8_t eight[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The length is cut to 8; taken as it is, it would read far past the array.
    EXPECT_EQ(fnCalcChecksum(4'000'000'000U, eight), fnCalcChecksum(8, eight));

    KILinMessage message = MakeFrame(0x10, {1, 2, 3, 4, 5, 6, 7, 8});
    const int full = fnGetChecksum(message);
    // A record's length is limited on both sides: 12 counts as 8, while a negative length and the
    // placeholder count as no data at all.
    message.mDlc = 12;
    EXPECT_EQ(fnGetChecksum(message), full);
    message.mDlc = 0;
    const int empty = fnGetChecksum(message);
    message.mDlc = -3;
    EXPECT_EQ(fnGetChecksum(message), empty);
    message.mDlc = kLinPlaceholderDlc;
    EXPECT_EQ(fnGetChecksum(message), empty);
}

TEST_F(ScriptFunctions, OutputRefusesFramesThatCantBeSent) {
    // The identifier and the length are both wrong, and both are reported from a single call.
    KILinMessage message = MakeFrame(0x45, {});
    message.mDlc = 12;
    fnOutput_Lin(message);
    EXPECT_EQ(ScriptLines(KSeverity::kWarning),
              (std::vector<std::string>{"Illegal LIN-identifier 0x45 in output()-call.",
                                        "Illegal LIN-dlc 12 in output()-call."}));
    mOutput.Clear();
    // With mRTR set the length isn't checked, so the 12 that is still in the record goes
    // unmentioned.
    message.mRTR = 1;
    fnOutput_Lin(message);
    EXPECT_EQ(ScriptLines(KSeverity::kWarning),
              std::vector<std::string>{"Illegal LIN-identifier 0x45 in output()-call."});
    mOutput.Clear();
    // Now that the identifier is legal, the record with mRTR set gets as far as the test for a
    // running measurement.
    message.mId = 0x10;
    fnOutput_Lin(message);
    EXPECT_EQ(ScriptLines(KSeverity::kWarning), std::vector<std::string>{"Output (LIN) not allowed before START!"});
    mOutput.Clear();
    // A frame with data gets further even without a measurement and ends at the missing receiver,
    // which is reported as information and not as a warning.
    message.mRTR = 0;
    message.mDlc = 2;
    fnOutput_Lin(message);
    EXPECT_EQ(ScriptLines(KSeverity::kInformation), std::vector<std::string>{"No receiver"});
}

TEST_F(ScriptFunctions, OutputSendsThroughTheNodeWithTheColoursThatTheScriptSet) {
    std::vector<KSent> sent;
    KScriptNode node;
    // The attributes may be null, and the record is copied because it arrives only as a reference.
    // The cast holds because this test sends nothing but LIN frames.
    node.SetReceiver([&sent](const KIGeneralEvent& record, const KAnlyzEventData* pAttributes) {
        sent.push_back(
            {static_cast<const KILinMessage&>(record), pAttributes != nullptr ? pAttributes->mColors : std::nullopt});
    });
    // Makes the node current for this thread, which is how the script functions find it without
    // being handed one.
    const KScriptNode::KThreadScope scope(node);
    // The clock stands at 5 ms, the time that a frame built by the script must carry when it is
    // sent.
    KAnlyzThreadEnvironment::Instance()->mTimeMgr.AdvanceTo(5'000'000);

    KILinMessage message = MakeFrame(0x10, {1, 2});
    // One more than 0xFFFFFF, the largest colour of 24 bits, so the call is refused and stores
    // nothing.
    EXPECT_EQ(fnSetTraceEventColors_Lin(message, 0x1000000, 0), -1);
    EXPECT_TRUE(node.GetAttributeTable().empty());
    EXPECT_EQ(fnSetTraceEventColors_Lin(message, 0xFF0000, 0x00FF00), 0);
    fnOutput_Lin(message);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].mRecord.mTimeStamp, 5'000'000);
    EXPECT_EQ(sent[0].mColors, (KEventColors{0xFF0000, 0x00FF00}));
    // The attributes are set for the length of one output only; left standing, they would go with
    // the next record too.
    EXPECT_EQ(node.GetOutputAttributes(), nullptr);

    // The event that called the handler goes as it is, with its own colours.
    KLinMessage current(MakeFrame(0x11, {3}));
    // Differs from the clock's 5'000'000, so the time of the sent record tells whether the event
    // kept its own.
    current.SetMsgTimeNS(1'000);
    node.SetCurrentEvent(&current);
    EXPECT_EQ(fnSetTraceEventColors_Lin(current.GetRecord(), 0x123456, 0x654321), 0);
    fnOutput_Lin(current.GetRecord());
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].mRecord.mTimeStamp, 1'000);
    EXPECT_EQ(sent[1].mColors, (KEventColors{0x123456, 0x654321}));

    // The refusal has a code of its own, -2, and over the whole test there is just one warning.
    node.SetMayChangeAnlyzData(false);
    EXPECT_EQ(fnSetTraceEventColors_Lin(current.GetRecord(), 0, 0), -2);
    EXPECT_EQ(ScriptLines(KSeverity::kWarning).size(), 1U);
}

TEST_F(ScriptFunctions, ACopyKeepsTheChannelAndByDefaultTheIdentifier) {
    // Channel, host byte and identifier all differ from those of the source, so anything copied by
    // mistake shows.
    KILinMessage destination = MakeFrame(0x10, {}, 2);
    destination.mChannelHostByte = 7;
    KILinMessage source = MakeFrame(0x20, {9, 8, 7}, 1);
    source.mChecksum = 0x80AA;
    fnCopyLinMessage(&destination, &source, false);
    EXPECT_EQ(destination.mChannel, 2);
    EXPECT_EQ(destination.mChannelHostByte, 7);
    EXPECT_EQ(destination.mId, 0x10);
    EXPECT_EQ(destination.mDlc, 3);
    EXPECT_EQ(destination.mData[2], 7);
    // The checksum is copied with its mark, so a fixed checksum stays fixed in the copy.
    EXPECT_EQ(destination.mChecksum, 0x80AA);
    fnCopyLinMessage(&destination, &source, true);
    EXPECT_EQ(destination.mId, 0x20);

    const KExpectedChecks checks{"nullptr != dst && nullptr != src"};
    fnCopyLinMessage(&destination, nullptr, true);
}

TEST_F(ScriptFunctions, DatabaseLookUpsFindTheFrameOrSayWhy) {
    const KILinMessage status = MakeFrame(0x10, {0});
    const KILinMessage unknown = MakeFrame(0x21, {0});
    ASSERT_NE(fnGetDbLookupLinMessage(status), nullptr);
    EXPECT_EQ(fnGetDbLookupLinMessage(status)->GetName(), "Status");
    EXPECT_EQ(fnGetLinMessageName(status), "Status");
    // Asking for the name of an unknown frame gives an empty text and no warning: the list below
    // has only the two lines from the look-ups that returned null.
    EXPECT_EQ(fnGetLinMessageName(unknown), "");
    EXPECT_EQ(fnGetDbAttributeLinMessage(status, "Length"), 1);
    EXPECT_EQ(fnGetDbLookupLinMessage(unknown), nullptr);

    // The same look-up limited to one network, whose name then appears in the warning. Identifiers
    // are written in decimal there, 0x21 as 33.
    const TarnLib::IDBNetwork* pNetwork = gDBLibManager->GetDBNetwork("Net");
    EXPECT_EQ(fnGetDbLookupLinMessageDb(pNetwork, status), fnGetDbLookupLinMessage(status));
    EXPECT_EQ(fnGetDbLookupLinMessageDb(pNetwork, unknown), nullptr);
    EXPECT_EQ(ScriptLines(KSeverity::kWarning),
              (std::vector<std::string>{"DBLookup: LIN message frame with ID 33 not found",
                                        "DBLookup: LIN message frame with ID 33 not found in database 'Net'"}));
    const KExpectedChecks checks{"dbNetwork != NULL"};
    EXPECT_EQ(fnGetDbLookupLinMessageDb(nullptr, status), nullptr);
}

TEST_F(ScriptFunctions, StartValuesComeFromTheDatabase) {
    // The data begins as 0x55 so that the start value 0 is seen to be written. For the unknown
    // frame the same byte must survive.
    KILinMessage status = MakeFrame(0x10, {0x55});
    EXPECT_EQ(fnSetSignalStartValuesLinMessage(status), 0);
    EXPECT_EQ(status.mData[0], 0);
    KILinMessage unknown = MakeFrame(0x21, {0x55});
    EXPECT_EQ(fnSetSignalStartValuesLinMessage(unknown), static_cast<std::int32_t>(KStartValuesResult::kNoFrame));
    EXPECT_EQ(unknown.mData[0], 0x55);
}

TEST_F(ScriptFunctions, RecordFieldsAreReadInTheScriptsUnits) {
    KILinSpikeEvent spike;
    // The width is kept in microseconds and the script gets nanoseconds: 7 becomes 7000.
    spike.mWidth = 7;
    EXPECT_EQ(fnLinGetSpikeLengthNs(spike), 7000);
    // The script asks the opposite of what the record stores, and a new record counts as external.
    EXPECT_EQ(fnLinGetSpikeExternal(spike), 1);
    spike.mInternal = 1;
    EXPECT_EQ(fnLinGetSpikeExternal(spike), 0);

    KILinMessage message;
    message.mTimeStamp = 123'456'789;
    EXPECT_EQ(fnLINMsgTimeNs(message), 123'456'789.0);
    KILinCRCError error;
    // The checksum of an error event comes back whole, unlike that of a frame, which is cut to its
    // low byte.
    error.mCRC = 0xABCD;
    EXPECT_EQ(fnGetChecksumCSErr(error), 0xABCD);
}

}  // namespace
