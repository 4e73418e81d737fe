/*
 * Resolves LIN frames between identifier and name against a small generated network, then changes
 * that network underneath them. A reload lets a live KDatabaseLinMessageId follow its frame, tell
 * its client the reason and show the user a dialog. The fixture is itself that client and collects
 * the reasons, while the captured message boxes hold the dialogs. Both lists grow over a whole
 * test, so later checks depend on the earlier changes.
 */
#include <fmt/format.h>

#include "host/base/GlobalParameters.h"
#include "host/database/DBLibManager.h"
#include "lin/event/DatabaseLinMessageId.h"
#include "support/NetworkFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using KReason = KNotifiableObject::KReason;

// These values match the node attributes in Network(): supplier, message identifier and NAD of the
// node. In kReassignedByA the NAD 5 also has the top bit set, giving 0x85.
constexpr KLinSubIdentifier kDynamicOfA{0x1234, 2, 0x05};
constexpr KLinSubIdentifier kDynamicOfB{0x4321, 2, 0x06};
constexpr KLinSubIdentifier kReassignedByA{0x1234, 1, 0x85};

// Takes just the name and identifier of the master's frame, such as "Motor: 0x10"; the template
// adds the rest. Literal braces are doubled for fmt. Two slaves share the dynamic identifier 0x30,
// so there the identifier alone can't settle the name.
std::string Network(std::string_view masterFrame) {
    return fmt::format(R"(LIN_description_file;
LIN_protocol_version = "2.0";
LIN_language_version = "2.0";
LIN_speed = 19.2 kbps;
Nodes {{ Master: Ecu, 5 ms, 0.1 ms; Slaves: A, B; }}
Signals {{ Speed: 8, 0, Ecu, A; S1: 8, 0, A, Ecu; S2: 8, 0, A, Ecu; S3: 8, 0, B, Ecu; }}
Dynamic_frames {{ 0x30; }}
Frames {{
    {}, Ecu, 1 {{ Speed, 0; }}
    Status: 0x20, A, 1 {{ S1, 0; }}
    DynamicA: 0x30, A, 1 {{ S2, 0; }}
    DynamicB: 0x30, B, 1 {{ S3, 0; }}
}}
Node_attributes {{
    A {{ LIN_protocol = "2.0"; configured_NAD = 5; product_id = 0x1234, 1, 0;
         configurable_frames {{ Status = 1; DynamicA = 2; }} }}
    B {{ LIN_protocol = "2.0"; configured_NAD = 6; product_id = 0x4321, 1, 0;
         configurable_frames {{ DynamicB = 2; }} }}
}}
)",
                       masterFrame);
}

class DatabaseLinMessageId : public KNetworkFixture, public KNotifiableObject::IClient {
protected:
    void OnSymbolChanged(KReason reason) override { mReasons.push_back(reason); }
    std::string GetDescription() const override { return "the filter"; }

    void ChangeMasterFrame(std::string_view frame) {
        mFolder.Write("Net.ldf", Network(frame));
        // Reload hands back the bus to use from now on, and the next change has to start from that
        // one.
        mpBus = &gDBLibManager->Reload(*mpBus);
    }

    // Loaded before the test body runs, so frames made there find the database on channel 1.
    const TarnLib::ILINBus* mpBus = &LoadText(Network("Motor: 0x10"));
    std::vector<KReason> mReasons;
    KCapturedMessageBoxes mDialogs;
};

TEST_F(DatabaseLinMessageId, FindsNameAndPublisherByIdentifierAndSubIdentifier) {
    // A sub-identifier with NAD 0x85 that matches a configurable frame wins over the identifier,
    // so 0x10 becomes Status rather than Motor. The node's name is put in front unless the
    // identifier is the frame's own 0x20. If the supplier or message identifier doesn't match, the
    // look-up falls back to the identifier. In the last row the name stays empty, yet a publisher
    // is still found.
    const struct {
        std::uint8_t mId;
        KLinSubIdentifier mSubIdentifier;
        std::string mName;
        std::string mPublisher;
    } kCases[] = {
        {0x10, {}, "Motor", "Ecu"},
        {0x10, kReassignedByA, "A::Status", "A"},
        {0x11, {}, "", ""},
        {0x11, kReassignedByA, "A::Status", "A"},
        {0x20, kReassignedByA, "Status", "A"},
        {0x10, {0x1234, 7, 0x85}, "Motor", "Ecu"},
        {0x10, {0x4321, 1, 0x85}, "Motor", "Ecu"},
        {0x30, kDynamicOfA, "DynamicA", "A"},
        {0x30, kDynamicOfB, "DynamicB", "B"},
        {0x30, {0x1234, 3, 0x05}, "", "B"},
    };
    // One object for all, so that whatever a look-up leaves behind shows in the next.
    KDatabaseLinMessageId frame(0, 1, {}, false);
    for (const auto& row : kCases) {
        // The row is a reference into the array, so the difference is its index, which identifies
        // the failing case.
        SCOPED_TRACE(&row - kCases);
        frame.SetIdAndDynamicSubIdentifier(row.mId, row.mSubIdentifier);
        EXPECT_EQ(frame.GetMessageName(), row.mName);
        EXPECT_EQ(frame.HasName(), !row.mName.empty());
        EXPECT_EQ(frame.GetPublisherName(), row.mPublisher);
    }
    // The look-up name leaves out the node prefix that GetMessageName() gives for the same frame.
    EXPECT_EQ(KDatabaseLinMessageId(0x10, 1, kReassignedByA, false).GetDBLookupName(), "Status");
    EXPECT_FALSE(KDatabaseLinMessageId(0x10, 2, {}, false).HasName());
}

TEST_F(DatabaseLinMessageId, FindsTheIdentifierByName) {
    KDatabaseLinMessageId frame("Net::Status", 1, false);
    EXPECT_EQ(frame.GetId(), 0x20);
    EXPECT_EQ(frame.GetPublisherName(), "A");

    frame.SetName("Unknown");
    // An unknown name is kept as given, but the identifier and publisher of the earlier frame must
    // not survive.
    EXPECT_EQ(frame.GetId(), KDatabaseLinMessageId::kUnknownId);
    EXPECT_EQ(frame.GetMessageName(), "Unknown");
    EXPECT_EQ(frame.GetPublisherName(), "");
}

TEST_F(DatabaseLinMessageId, FollowsItsFrameThroughDatabaseChanges) {
    KDatabaseLinMessageId frame("Motor", std::uint8_t{0x10}, KChannel{1});
    frame.SetClient(this);
    // Copied after the client was set: the copy follows the database too, but adds no reasons to
    // the client's list.
    const KDatabaseLinMessageId copy = frame;
    const KDatabaseLinMessageId unnotified(0x10, 1, {}, false);

    // A reload without a change must stay quiet, and the publisher must still be found in the new
    // database.
    ChangeMasterFrame("Motor: 0x10");
    EXPECT_THAT(mDialogs.mBoxes, IsEmpty());
    EXPECT_EQ(frame.GetPublisherName(), "Ecu");

    ChangeMasterFrame("Motor: 0x1A");
    EXPECT_EQ(frame.GetId(), 0x1A);
    EXPECT_EQ(copy.GetId(), 0x1A);
    // Made with false as its last argument, this one keeps its old identifier.
    EXPECT_EQ(unnotified.GetId(), 0x10);
    EXPECT_THAT(mDialogs.mBoxes.at(0).mText, testing::EndsWith(" Motor\nBefore: 10\nNow: 1a"));

    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    // Now the identifier stays and the name changes, so the frame is recognised by the identifier.
    // The number base set above turns 1a into 26 in the text.
    ChangeMasterFrame("Drive: 0x1A");
    EXPECT_EQ(frame.GetMessageName(), "Drive");
    EXPECT_THAT(mDialogs.mBoxes.at(2).mText, testing::EndsWith(" 26\nBefore: Motor\nNow: Drive"));

    // Neither Drive nor 0x1A exists any more, so there is nothing left to follow. This dialog also
    // quotes GetDescription().
    ChangeMasterFrame("Other: 0x01");
    EXPECT_FALSE(frame.HasName());
    EXPECT_EQ(frame.GetPublisherName(), "");
    EXPECT_THAT(mDialogs.mBoxes.at(4).mText, testing::EndsWith(" the filter\nName: Drive\nIdentifier: 26"));

    ChangeMasterFrame("Other: 0x02");
    // One reason for each kind of change; the reload after the removal adds none.
    EXPECT_THAT(mReasons, ElementsAre(KReason::kIdChanged, KReason::kNameChanged, KReason::kRemoved));
}

TEST_F(DatabaseLinMessageId, TellsItsClientEvenIfTheUserWantsNoDialogs) {
    GetGlobalParametersData().mChecksConsistency = false;
    GetGlobalParametersData().mChecksErrors = false;
    KDatabaseLinMessageId frame("Motor", 1, true);
    frame.SetClient(this);
    // The steps change the identifier, then the name, then remove the frame, so three reasons are
    // due although no box may appear.
    for (const char* pFrame : {"Motor: 0x11", "Drive: 0x11", "Other: 0x01"}) {
        ChangeMasterFrame(pFrame);
    }
    EXPECT_EQ(mReasons.size(), 3U);
    EXPECT_THAT(mDialogs.mBoxes, IsEmpty());
}

TEST_F(DatabaseLinMessageId, LosesItsNamesSilentlyWithTheLastDatabase) {
    KDatabaseLinMessageId frame(0x10, 1, kReassignedByA, true);
    frame.SetClient(this);
    gDBLibManager->UnloadAll();
    EXPECT_FALSE(frame.HasName());
    EXPECT_THAT(mReasons, IsEmpty());

    // Setting a name with no database loaded trips this check. The object announces it and has to
    // exist before the call.
    const KExpectedChecks checks{"gDBLibManager->DBNetworks->Count > 0"};
    frame.SetName("Motor");
    EXPECT_EQ(frame.GetId(), KDatabaseLinMessageId::kUnknownId);
}

}  // namespace
