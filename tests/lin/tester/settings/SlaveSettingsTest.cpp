/*
 * Checks the settings of the slave under test against a network with one slave for each protocol
 * kind. Getters look up the LDF or a node capability file at the time of the call, so tests edit
 * these files and read the same settings object again. User overrides lie on top of the database
 * values until they are reset. Other tests cover cloning, change tracking and the answers given
 * when a node, bus, channel or file is absent. KExpectedChecks names the internal checks that must
 * fail, so it is created before the calls that trigger them.
 */
#include <array>
#include <string>

#include "host/base/LINCallbacks.h"
#include "host/database/DBLibManager.h"
#include "host/setup/Setup.h"
#include "lin/channel/LinFileRevision.h"
#include "support/SlaveSettingsFixture.h"

using namespace SlaveConformanceTester;
using TQModules::GetLINCallbacks;

namespace {

using SlaveSettings = KSlaveSettingsFixture;
using IIdentification = ILin20AndHigherOrJ2602IUTSettings;

/// The names of the five leaf interfaces that the settings have.
std::string KindOf(const IIUTSettings& settings) {
    // Joins the names of all matching interfaces. Comparing with one name thus also proves that
    // the others are absent: settings with two kinds would give a text such as 2.02.1.
    const IIUTSettings* p = &settings;
    return std::string(dynamic_cast<const ILin13IUTSettings*>(p) ? "1.3" : "") +
           (dynamic_cast<const ILin20IUTSettings*>(p) ? "2.0" : "") +
           (dynamic_cast<const ILin21OrLin22IUTSettings*>(p) ? "2.1" : "") +
           (dynamic_cast<const IJ2602IUTSettings*>(p) ? "J2602" : "") +
           (dynamic_cast<const IISO17987IUTSettings*>(p) ? "ISO" : "");
}

/// Initial NAD, configured NAD, supplier, function and variant.
std::array<int, 5> Identify(const IIdentification& settings) {
    // The tests compare whole arrays, so this order is binding for every expected value, with the
    // initial NAD before the configured one.
    return {settings.GetInitialNAD(), settings.GetConfiguredNAD(), settings.GetSupplierID(), settings.GetFunctionID(),
            settings.GetVariant()};
}

std::array<bool, 4> Overrides(const IIdentification& settings) {
    // Lists initial NAD, supplier, function and variant. The configured NAD has no place here,
    // which makes the indexes differ from those of Identify.
    return {settings.IsInitialNADOverridden(), settings.IsSupplierIDOverridden(), settings.IsFunctionIDOverridden(),
            settings.IsVariantOverridden()};
}

TEST_F(SlaveSettings, EachProtocolGetsItsKindAndItsCatalogueChoice) {
    struct KCase {
        const char* mpSlave;
        const char* mpKind;
        // The last flag is the expected state after asking for the ISO specification. LIN 2.1 and
        // 2.2 follow the request, ISO slaves have it from the start, and the others ignore it.
        bool mCanChoose, mUsesIsoAtFirst, mUsesIsoWhenAsked;
    };
    for (const KCase& each : {KCase{"Lin13", "1.3", false, false, false}, KCase{"Lin20", "2.0", false, false, false},
                              KCase{"Lin21", "2.1", true, false, true}, KCase{"Lin22", "2.1", true, false, true},
                              KCase{"J2602", "J2602", false, false, false}, KCase{"Iso", "ISO", false, true, true}}) {
        SCOPED_TRACE(each.mpSlave);
        const auto pSettings = SettingsOf(each.mpSlave);
        EXPECT_EQ(KindOf(*pSettings), each.mpKind);
        // A clone must keep the concrete kind and not just the common base.
        EXPECT_EQ(KindOf(*pSettings->Clone()), each.mpKind);
        EXPECT_EQ(pSettings->CanChangeISO17987TestSpecificationUsage(), each.mCanChoose);
        EXPECT_EQ(pSettings->UsesISO17987TestSpecification(), each.mUsesIsoAtFirst);
        pSettings->SetUseISO17987TestSpecification(true);
        EXPECT_EQ(pSettings->UsesISO17987TestSpecification(), each.mUsesIsoWhenAsked);
    }
    // A LIN 1.1 network has no kind of its own and is handled as 1.3.
    ChangeNetwork("\"1.3\"", "\"1.1\"");
    EXPECT_EQ(KindOf(*SettingsOf("Lin13")), "1.3");
}

TEST_F(SlaveSettings, TheDefaultSlaveIsTheFirstThatCanBeTested) {
    const auto* pOem = mpNetwork->GetSlaveNodes().Find("Oem");
    // The callbacks and the static functions of IIUTSettings are two ways to the same answer:
    // where creation is ruled out, the attempt returns null.
    EXPECT_FALSE(GetLINCallbacks()->CanIUTSettingsBeCreatedForSlaveNode(pOem, &SetupBus()));
    EXPECT_TRUE(GetLINCallbacks()->CanIUTSettingsBeCreatedForSlaveNode(mpNetwork->GetSlaveNodes().At(1), &SetupBus()));
    EXPECT_FALSE(IIUTSettings::CreateIUTSettings(pOem, &SetupBus()));
    EXPECT_EQ(GetLINCallbacks()->CreateDefaultIUTSettings(&SetupBus())->GetSlaveNodeName(), "Lin13");

    // A bus whose channel has no network description offers no slave to choose, so the result is
    // null.
    KSSBus& bare = KSetup::Instance().AddBus("Bare");
    bare.AttachChannel(2);
    EXPECT_FALSE(IIUTSettings::CreateDefaultIUTSettings(&bare));
}

TEST_F(SlaveSettings, MissingArgumentsAreReportedAndGiveNeutralAnswers) {
    const auto* pNode = mpNetwork->GetSlaveNodes().Find("Lin13");
    const auto pSettings = SettingsOf<ILin13IUTSettings>("Lin13");
    // Channel 2 has no description, so the later IsSlaveNode(nullptr) has no database node to
    // compare with.
    pSettings->SetLINChannel(2);
    // The entries follow the order of the calls below, one failed check for each call.
    const KExpectedChecks checks{
        "pNodeToCreateIUTSettingsFor != nullptr", "pSimSetupBusOfSlave != nullptr", "pSlaveNodeUnderTest != nullptr",
        "pSimSetupBusOfSlave != nullptr",         "pSimSetupBus != nullptr",        "pDatabaseNode != nullptr",
        "mpNodeCapabilityFileName != nullptr",    "index < mFrameData.size()",      "index < mFrameData.size()"};
    EXPECT_FALSE(IIUTSettings::CanIUTSettingsBeCreatedForSlaveNode(nullptr, &SetupBus()));
    EXPECT_FALSE(IIUTSettings::CanIUTSettingsBeCreatedForSlaveNode(pNode, nullptr));
    EXPECT_FALSE(IIUTSettings::CreateIUTSettings(nullptr, &SetupBus()));
    EXPECT_FALSE(IIUTSettings::CreateIUTSettings(pNode, nullptr));
    EXPECT_FALSE(IIUTSettings::CreateDefaultIUTSettings(nullptr));
    EXPECT_FALSE(pSettings->IsSlaveNode(nullptr));
    EXPECT_FALSE(pSettings->CreateNodeCapabilityFileDatabaseAccessor());
    // Data bytes start behind the first two bytes of the frame, so data byte 6 would be frame byte
    // 8, one past the end. The write and the read each fail their check, and the read answers 0.
    pSettings->GetDiagnosticRequestData()->SetDataByte(6, 1);
    EXPECT_EQ(pSettings->GetDiagnosticRequestData()->GetByte(8), 0);
}

TEST_F(SlaveSettings, ValuesFollowTheDatabaseAndAreNeutralWithoutIt) {
    const auto pSettings = SettingsOf<IIdentification>("Lin21");
    // The product id in the LDF supplies the last three values; both NADs have entries of their
    // own.
    EXPECT_EQ(Identify(*pSettings), (std::array{0x0A, 0x21, 0x1234, 0x5678, 3}));
    EXPECT_EQ(pSettings->GetP2Min(), 50.0);
    EXPECT_EQ(pSettings->GetSTMin(), 5.0);
    EXPECT_EQ(pSettings->GetProtocolVersionString(), "2.1");
    EXPECT_EQ(pSettings->GetProtocolVersion(), KLinProtocolVersion::k2_1);
    EXPECT_EQ(pSettings->GetDatabaseProtocolVersion(), TarnLib::LINBaseProtocolVersion::k2_1);
    EXPECT_TRUE(pSettings->IsSlaveNode(mpNetwork->GetSlaveNodes().Find("Lin21")));
    EXPECT_FALSE(pSettings->IsSlaveNode(mpNetwork->GetSlaveNodes().Find("Lin22")));

    // Without initial_NAD the initial value takes over the configured 0x90, while the configured
    // getter itself answers 0x7F. The missing product id gives 0x7FFF, 0xFFFF and 0xFF.
    ChangeNetwork("configured_NAD = 0x21; initial_NAD = 0x0A; product_id = 0x1234, 0x5678, 3;",
                  "configured_NAD = 0x90;");
    EXPECT_EQ(Identify(*pSettings), (std::array{0x90, 0x7F, 0x7FFF, 0xFFFF, 0xFF}));

    // Now the node itself is gone. The settings keep the slave's name but find nothing under it,
    // and the supplier becomes 0xFFFF instead of the 0x7FFF of a node without product id.
    LoadText(MinimalLdf("Renamed"));
    EXPECT_EQ(Identify(*pSettings), (std::array{0xFF, 0x7F, 0xFFFF, 0xFFFF, 0xFF}));
    EXPECT_EQ(pSettings->GetP2Min(), 0.0);
    EXPECT_EQ(pSettings->GetSlaveNodeName(), "Lin21");
    EXPECT_EQ(pSettings->GetProtocolVersionString(), "");
    EXPECT_EQ(pSettings->GetProtocolVersion(), KLinProtocolVersion::kUnknown);
    EXPECT_EQ(pSettings->GetDatabaseProtocolVersion(), TarnLib::LINBaseProtocolVersion::k2_3);
}

TEST_F(SlaveSettings, OverridesHoldUntilTheyAreReset) {
    const auto pSettings = SettingsOf<IIdentification>("Lin21");
    // 125 and kMaxSupplierID are the highest values accepted without a failed check.
    pSettings->SetInitialNAD(125);
    pSettings->SetSupplierID(kMaxSupplierID);
    EXPECT_EQ(Overrides(*pSettings), (std::array{true, true, false, false}));
    // Zero is a valid override and must not be taken for a value that was not set.
    pSettings->SetFunctionID(0);
    pSettings->SetVariant(0);
    // Changes the database underneath the overrides. They must hide the new values now, and the
    // resets below must bring up 0x0B, 0x1235, 0x5679 and 4 rather than the values from before.
    ChangeNetwork("0x0A; product_id = 0x1234, 0x5678, 3", "0x0B; product_id = 0x1235, 0x5679, 4");
    EXPECT_EQ(Identify(*pSettings), (std::array{125, 0x21, kMaxSupplierID, 0, 0}));

    pSettings->ResetInitialNAD();
    pSettings->ResetFunctionID();
    EXPECT_EQ(Overrides(*pSettings), (std::array{false, true, false, true}));
    pSettings->ResetSupplierID();
    pSettings->ResetVariant();
    EXPECT_EQ(Identify(*pSettings), (std::array{0x0B, 0x21, 0x1235, 0x5679, 4}));
}

TEST_F(SlaveSettings, ValuesOutOfRangeAreReportedAndStored) {
    const auto pSettings = SettingsOf<IIdentification>("Lin21");
    // The fourth entry belongs to the reset further down, not to a setter.
    const KExpectedChecks checks{"newValue > 0 && newValue < 126", "newValue >= 0 && newValue <= kMaxSupplierID",
                                 "newValue >= 0 && newValue <= kMaxFunctionID", "newValue > 0 && newValue < 126"};
    pSettings->SetInitialNAD(126);
    pSettings->SetSupplierID(0x7FFF);
    pSettings->SetFunctionID(-1);
    // The checks report but do not refuse: the bad values are stored, even -1.
    EXPECT_EQ(Identify(*pSettings), (std::array{126, 0x21, 0x7FFF, -1, 3}));

    pSettings->SetLINChannel(2);
    // On channel 2 no database supplies an initial NAD, so the reset fails the range check once
    // more. The override flag is cleared all the same.
    pSettings->ResetInitialNAD();
    EXPECT_FALSE(pSettings->IsInitialNADOverridden());
}

TEST_F(SlaveSettings, ACapabilityFileDescribesTheSlaveButTheNetworkConfiguresIt) {
    const auto pSettings = SettingsOf<IIdentification>("Lin21");
    pSettings->SetNodeCapabilityFileName(WriteNcf("Lin21", "2.1", 0x30));
    // The capability file supplies 0x30 and the product id, but the configured NAD remains the
    // 0x21 of the network.
    EXPECT_EQ(Identify(*pSettings), (std::array{0x30, 0x21, 0x0101, 0x0202, 9}));
    EXPECT_EQ(pSettings->GetLINBus(), mpNetwork);

    // Without a network on the channel, the configured NAD falls back to the initial one from the
    // capability file.
    pSettings->SetLINChannel(2);
    EXPECT_EQ(pSettings->GetConfiguredNAD(), 0x30);

    pSettings->SetLINChannel(1);
    // A file that cannot be found still takes the place of the network: the product id becomes
    // neutral instead of returning to 0x1234. That happens only once the file is removed from the
    // settings.
    pSettings->SetNodeCapabilityFileName(KBasedFileName(mFolder.File("missing.ncf")));
    EXPECT_EQ(Identify(*pSettings), (std::array{0xFF, 0x21, 0xFFFF, 0xFFFF, 0xFF}));

    pSettings->RemoveNodeCapabilityFile();
    EXPECT_EQ(pSettings->GetSupplierID(), 0x1234);
}

TEST_F(SlaveSettings, EditingTheCapabilityFileShowsAtOnceAndModifiesTheSpecification) {
    const auto pSettings = SettingsOf<IIdentification>("Lin21");
    pSettings->SetNodeCapabilityFileName(WriteNcf("Lin21", "2.1", 0x30, 0x0111));
    const auto pSpecification = NewSpecification();
    pSpecification->SetIUTSettings(pSettings);
    // Attaching the settings may itself count as a change, so the flag is cleared before the part
    // under test.
    pSpecification->ResetModified();
    EXPECT_EQ(pSettings->GetSupplierID(), 0x0111);
    EXPECT_FALSE(pSpecification->IsModified());

    // Setting an unchanged name still has an effect, because the content behind it is different:
    // the new supplier shows and the specification counts as modified.
    pSettings->SetNodeCapabilityFileName(WriteNcf("Lin21", "2.1", 0x30, 0x0222));  // The same name again.
    EXPECT_EQ(pSettings->GetSupplierID(), 0x0222);
    EXPECT_TRUE(pSpecification->IsModified());

    pSpecification->ResetModified();
    EXPECT_FALSE(pSpecification->IsModified());
}

TEST_F(SlaveSettings, AnOpenCapabilityFileIsSharedAndForgottenWhenTheHostClosesIt) {
    const KBasedFileName file = WriteNcf("Lin21", "2.1", 0x30);
    const auto pSettings = SettingsOf("Lin21");
    pSettings->SetNodeCapabilityFileName(file);
    // Opens the file a second time, independently of the settings. IsSlaveNode accepts the node
    // found through this accessor, so both work on the same open database.
    const auto pFile = GetLINCallbacks()->CreateNodeCapabilityFileDatabaseAccessor(file);
    EXPECT_TRUE(pSettings->IsSlaveNode(pFile->GetLINBus()->GetSlaveNodes().At(0)));

    gDBLibManager->GetDBManagerPtr()->CloseAll();
    // The accessor outlives the database, and its bus turns null instead of pointing to closed
    // data.
    EXPECT_EQ(pFile->GetLINBus(), nullptr);
}

// In the table the network, if there is one, has 0x65. A capability file makes that value win over
// its own 0x62 and even over the user's 0x63. 0x6F is special: it stays as initial NAD but does
// not become the configured one, which is then 0x65 with both file and network, and 0x60
// otherwise.
TEST_F(SlaveSettings, J2602NadsDependOnTheCapabilityFileAndTheNetwork) {
    struct KCase {
        int mNcfNad, mUserNad;  // 0 for none.
        KChannel mChannel;      // Channel 2 has no description.
        int mInitial, mConfigured;
    };
    for (const KCase& each :
         {KCase{0, 0, 1, 0x65, 0x65}, KCase{0, 0x63, 1, 0x63, 0x63}, KCase{0, 0x6F, 1, 0x6F, 0x60},
          KCase{0x62, 0, 1, 0x65, 0x65}, KCase{0x62, 0x63, 1, 0x65, 0x65}, KCase{0x62, 0, 2, 0x62, 0x62},
          KCase{0x6F, 0, 1, 0x6F, 0x65}, KCase{0x6F, 0, 2, 0x6F, 0x60}}) {
        SCOPED_TRACE(testing::Message() << each.mNcfNad << ' ' << each.mUserNad << ' ' << each.mChannel);
        const auto pSettings = SettingsOf<IJ2602IUTSettings>("J2602");
        pSettings->SetLINChannel(each.mChannel);
        // Zero means that the setter is not called at all, since a call would count as an
        // override.
        if (each.mNcfNad != 0) {
            pSettings->SetNodeCapabilityFileName(WriteNcf("J2602", "J2602_1_1.0", each.mNcfNad));
        }
        if (each.mUserNad != 0) {
            pSettings->SetInitialNAD(static_cast<std::uint8_t>(each.mUserNad));
        }
        EXPECT_EQ(pSettings->GetInitialNAD(), each.mInitial);
        EXPECT_EQ(pSettings->GetConfiguredNAD(), each.mConfigured);
    }
}

TEST_F(SlaveSettings, AcceptingChangesEmptiesOnlyTheOwnChangeSet) {
    const auto pSettings = SettingsOf<IJ2602IUTSettings>("J2602");
    pSettings->MarkValueChanged(KIUTValueId::kSelectableDNN);
    // Cloned between marking and accepting, so the copy takes the pending change along and must
    // keep it when the original accepts.
    const auto pClone = boost::dynamic_pointer_cast<IJ2602IUTSettings>(pSettings->Clone());
    pSettings->AcceptChanges();
    EXPECT_FALSE(pSettings->IsValueChanged(KIUTValueId::kSelectableDNN));
    EXPECT_TRUE(pClone->IsValueChanged(KIUTValueId::kSelectableDNN));
    // Shows that the clone tells values apart and does not report everything as changed.
    EXPECT_FALSE(pClone->IsValueChanged(KIUTValueId::kAutobaudingSupport));
}

TEST_F(SlaveSettings, Lin20SupportLevelsGiveTwoFlags) {
    const auto pSettings = SettingsOf<ILin20IUTSettings>("Lin20");
    const auto flagsAt = [&](int level) {
        // The cast lets the test pass numbers that have no enumerator, as it does with 4 below.
        pSettings->SetAssignFrameIDSupportLevel(static_cast<KServiceSupportLevel>(level));
        return std::array{pSettings->IsAssignFrameIDSupported(), pSettings->IsAssignFrameIDResponseSupported(),
                          pSettings->IsReconfigurationPossible()};
    };
    // Level 1 means no support, 2 support without a response and 3 support with one.
    // Reconfiguration is possible as soon as the service is supported.
    EXPECT_EQ(flagsAt(1), (std::array{false, false, false}));
    EXPECT_EQ(flagsAt(2), (std::array{true, false, true}));
    EXPECT_EQ(flagsAt(3), (std::array{true, true, true}));
    // Each of the three getters meets the unknown level by itself, hence three failed checks for
    // one call of flagsAt.
    const KExpectedChecks checks{"false", "false", "false"};
    EXPECT_EQ(flagsAt(4), (std::array{false, false, false}));
}

TEST_F(SlaveSettings, ACloneSharesNeitherFramesNorFileName) {
    const auto pSettings = SettingsOf<ILin20IUTSettings>("Lin20");
    pSettings->SetNodeCapabilityFileName(WriteNcf("Lin20", "2.0", 1));
    // Data byte 5 is frame byte 7, the one overwritten below through SetByte. The clone must still
    // hold 0x55.
    pSettings->GetDiagnosticRequestData()->SetDataByte(5, 0x55);
    const auto pClone = boost::dynamic_pointer_cast<ILin20IUTSettings>(pSettings->Clone());

    pSettings->GetDiagnosticRequestData()->SetByte(7, 0x77);
    // The frame objects and the file name are reached through pointers, so a shallow copy would
    // show these changes in the clone too. Its supplier 0x0101 proves that it still uses the
    // capability file.
    pSettings->GetDiagnosticResponseData()->SetNAD(1);
    *pSettings->GetNodeCapabilityFileName() = {};
    EXPECT_EQ(pClone->GetDiagnosticRequestData()->GetByte(7), 0x55);
    EXPECT_EQ(pClone->GetDiagnosticResponseData()->GetNAD(), 0xFF);
    EXPECT_EQ(pClone->GetSupplierID(), 0x0101);
}

TEST_F(SlaveSettings, TheIsoRevisionIsThatOfTheFileInUse) {
    const auto pSettings = SettingsOf<IISO17987IUTSettings>("Iso");
    // An empty list stands for a missing revision. The last number is the source: 1 for the
    // network file, 2 for the capability file.
    const auto revision = [&]() -> std::vector<int> {
        const auto p = pSettings->GetDatabaseFileRevision();
        if (!p) {
            return {};
        }
        return {p->GetMajorVersion(), p->GetMinorVersion(), p->GetSubVersion(),
                static_cast<int>(p->GetVersionSource())};
    };
    EXPECT_THAT(revision(), testing::ElementsAre(1, 4, 2, 1));
    // A minor version of 400 makes the whole revision unavailable, not just that one number, the
    // same as having no revision entry.
    ChangeNetwork("1.4.2", "1.400.2");
    EXPECT_THAT(revision(), testing::IsEmpty());
    ChangeNetwork("LDF_file_revision = \"1.4.2\";", "");
    EXPECT_THAT(revision(), testing::IsEmpty());
    pSettings->SetNodeCapabilityFileName(WriteNcf("Iso", "ISO17987:2015", 1));
    EXPECT_THAT(revision(), testing::ElementsAre(7, 8, 9, 2));
}

}  // namespace
