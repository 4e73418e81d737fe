/*
 * Drives the dialogs for the settings of LIN 1.3, 2.0, 2.1 and J2602 slaves as a user would, and
 * then reads the settings objects. A test opens a dialog for a named slave, clicks and types
 * through mUser, and either accepts or expects a refusal. A refusal names the field and its range
 * and leaves the dialog open, so the same steps can correct the entry and go on. The dialogs
 * differ in what they have already written when they refuse: the LIN 1.3 one nothing, the others
 * possibly some of the fields.
 */
#include <sys/stat.h>

#include <fstream>

#include "TesterPageFixture.h"

namespace {

using KIUTDialogTest = KTesterPageFixture;

TEST_F(KIUTDialogTest, Lin13ChecksAllBeforeItWritesAndKeepsTheDelimiterDecimal) {
    InDialog("Lin13", kIUTSettings, [&] {
        EXPECT_EQ(mUser.Text(kWakeUpDelimiter), "4");
        mUser.Click(kInterbyteSpaces);
        // The delimiter is read as decimal, so 0x10 is refused; 2 and 256 lie just outside the
        // range. 4294967300 is 2^32 + 4 and would pass as 4 if it wrapped at 32 bits.
        for (const char* pText : {"0x10", "2", "256", "", "4294967300"}) {
            mUser.Type(kWakeUpDelimiter, pText);
            ExpectRefused(kWakeUpDelimiter, "from 3 to 255");
        }
        mUser.Type(kWakeUpDelimiter, "10");
        mUser.Type(kRequest + 2, "0xB2");
        // The frame bytes are hexadecimal even without a prefix, so this is 0x100, one more than a
        // byte holds.
        mUser.Type(kResponse + 7, "100");
        ExpectRefused(kResponse + 7, "from 0x0 to 0xFF");
        // Both edits above were valid, yet neither is stored, because a later field was refused.
        EXPECT_EQ(Slave<ILin13IUTSettings>().GetWakeupDelimiter(), 4);
        EXPECT_TRUE(Slave().GetUsesInterbyteSpaces());
        // The field drops the dash, which leaves 1F. Behind NAD, PCI and SID, the field at offset
        // 7 is data byte 5, counted from 1.
        mUser.Type(kResponse + 7, "1-f");
        Accept();
    });
    const auto& settings = Slave<ILin13IUTSettings>();
    EXPECT_EQ(settings.GetWakeupDelimiter(), 10);
    EXPECT_EQ(settings.GetDiagnosticRequestData()->GetSID(), 0xB2);
    EXPECT_EQ(settings.GetDiagnosticResponseData()->GetDataByte(5), 0x1F);
    EXPECT_FALSE(settings.GetUsesInterbyteSpaces());
    EXPECT_TRUE(settings.GetSendsWakeUpSequences());
}

TEST_F(KIUTDialogTest, AnOverrideIsEditableOnlyWhileCheckedAndFollowsTheNumberBase) {
    GetGlobalParametersData().mNumberBase = KNumberBase::kDecimal;
    InDialog("Lin21", kIUTSettings, [&] {
        // Without its override the field ignores typing and goes on showing the database's value.
        mUser.Type(kNad, "5");
        EXPECT_EQ(mUser.Text(kNad), "10");
        mUser.Click(kOverrideNad);
        mUser.Type(kNad, "126");
        ExpectRefused(kNad, "from 1 to 125");
        // Clearing the override brings the database's value back, and with it the refused 126 is
        // gone.
        mUser.Click(kOverrideNad);
        EXPECT_EQ(mUser.Text(kNad), "10");
        // In decimal mode the letters are dropped, so 2a5x5 becomes 255. The other two are the
        // highest values allowed, 0x7FFE and 0xFFFE.
        for (const auto& [box, field, text] : {std::tuple{kOverrideVariant, kVariant, "2a5x5"},
                                               {kOverrideSupplier, kSupplier, "32766"},
                                               {kOverrideFunction, kFunction, "65534"}}) {
            mUser.Click(box);
            mUser.Type(field, text);
        }
        Accept();
    });
    const auto& settings = Slave<ILin21AndHigherIUTSettings>();
    EXPECT_FALSE(settings.IsInitialNADOverridden());
    EXPECT_EQ(std::tuple(settings.GetVariant(), settings.GetSupplierID(), settings.GetFunctionID()),
              std::tuple(255, 32766, 65534));

    GetGlobalParametersData().mNumberBase = KNumberBase::kHexadecimal;
    InDialog("Lin21", kIUTSettings, [&] {
        EXPECT_EQ(mUser.Text(kSupplier), "0x7FFE");
        mUser.Click(kOverrideSupplier);
        Accept();
    });
    // The override is off again, so the supplier is the database's and no longer the 0x7FFE stored
    // before.
    EXPECT_EQ(settings.GetSupplierID(), 0x1234);
}

TEST_F(KIUTDialogTest, Lin21KeepsWhatItWroteBeforeARefusedSupplier) {
    InDialog("Lin21", kIUTSettings, [&] {
        mUser.Click(kWakeUpSequences);
        mUser.Click(kAssignNad);
        mUser.Click(kOverrideNad);
        mUser.Type(kNad, "0x2A");
        mUser.Click(kOverrideSupplier);
        mUser.Type(kSupplier, "7FFF");
        ExpectRefused(kSupplier, "from 0x0 to 0x7FFE");
    });
    // The dialog writes while it checks. The wake-up switch and the NAD come before the supplier
    // and are kept. The switch for assigning NADs comes after it, so its click isn't stored.
    const auto& settings = Slave<ILin21AndHigherIUTSettings>();
    EXPECT_FALSE(settings.GetSendsWakeUpSequences());
    EXPECT_EQ(settings.GetInitialNAD(), 0x2A);
    EXPECT_FALSE(settings.IsSupplierIDOverridden());
    EXPECT_TRUE(settings.GetAssignNADSupport());
}

TEST_F(KIUTDialogTest, Lin21SavingTheConfigurationMeansFullyConfigured) {
    using KType = KPersistentConfigurationType;
    InDialog("Lin21", kIUTSettings, [&] {
        EXPECT_TRUE(mUser.IsChecked(kPreconfigured) && mUser.IsChecked(kDeviceClass1));
        // Support for saving the configuration is switched on before the click on the unconfigured
        // button, and it decides the stored type: fully configured.
        for (const KControlId button : {kDeviceClass2, kSaveConfiguration, kUnconfigured, kConditionalChangeNad}) {
            mUser.Click(button);
        }
        Accept();
    });
    auto& settings = Slave<ILin21AndHigherIUTSettings>();
    EXPECT_EQ(settings.GetIUTPersistentConfigurationType(), KType::kFullyConfigured);
    EXPECT_EQ(settings.GetDeviceClass(), 2);
    EXPECT_TRUE(settings.GetSaveConfigurationSupport() && settings.GetAssignNADSupport());
    EXPECT_FALSE(settings.GetConditionalChangeNADSupport());

    settings.SetIUTPersistentConfigurationType(KType::kUnconfigured);
    InDialog("Lin21", kIUTSettings, [&] {
        // The stored type is still shown, but the choice stays locked while saving is supported.
        // Switching that off below unlocks it, and the type chosen next is stored.
        EXPECT_TRUE(mUser.IsChecked(kUnconfigured) && !mUser.IsEnabled(kUnconfigured));
        mUser.Click(kSaveConfiguration);
        mUser.Click(kPreconfigured);
        Accept();
    });
    EXPECT_EQ(settings.GetIUTPersistentConfigurationType(), KType::kPreconfigured);
}

TEST_F(KIUTDialogTest, Lin21EditsTheServicesFileAtOnceButStoresItOnlyWithOk) {
    // The editor answers through a pipe, which makes the test wait for it.
    const auto pipe = mFolder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.Native().c_str(), S_IRUSR | S_IWUSR), 0);
    // The script reports how many arguments it got and the first of them.
    const auto editor = mFolder.Write("editor", "echo \"$#:$1\" > " + pipe.ToStdString());
    mFolder.Write("host.ini", "[Environment]\nLogEditor=sh " + editor.ToStdString());
    // The blanks, the semicolon and the $( ) would split the name or run a command if it reached a
    // shell unquoted. The editor has to get it as one argument, so the answer begins with 1.
    const auto file = mFolder.Write("my services; $(true).ini", "");
    const auto& module = *mSpecification.GetTestModuleSettings();

    InDialog("Lin21", kIUTSettings, [&] {
        mUser.ClickAndChooseFile(kBrowseServicesFile, file);
        mUser.Click(kEditServicesFile);
        std::string arguments;
        std::getline(std::ifstream(pipe.Native()), arguments);
        EXPECT_EQ(arguments, "1:" + file.ToStdString());
    });
    // The first dialog was left without OK, so the chosen file was opened in the editor but not
    // stored.
    EXPECT_FALSE(module.IsServicesFileUserDefined());
    InDialog("Lin21", kIUTSettings, [&] {
        mUser.ClickAndChooseFile(kBrowseServicesFile, file);
        Accept();
    });
    EXPECT_EQ(module.GetServicesFileName().GetAbsoluteFileName(), file);
}

TEST_F(KIUTDialogTest, Lin21ShowsTheServicesFileAsItFitsAtEveryWidth) {
    const std::string path =
        mFolder.Write("projects/body electronics/door modules/conformance/services/LinCTServices-front-left.ini", "")
            .ToStdString();
    InDialog("Lin21", kIUTSettings, [&] {
        mUser.ClickAndChooseFile(kBrowseServicesFile, NPathUtils::KPath(path));
        ExpectShortened(kServicesFile, path);
        ExpectWideningShowsMore(kServicesFile, path);
        ExpectWholeWhileInField(kServicesFile, kBrowseServicesFile, path);
    });
}

TEST_F(KIUTDialogTest, Lin20UsesEitherTheServicesOrTheFrames) {
    using enum KServiceSupportLevel;
    // The specification is given this same object, so pSettings shows at once what the dialog
    // writes.
    const auto pSettings = SettingsOf<ILin20IUTSettings>("Lin20");
    pSettings->SetAssignFrameIDSupportLevel(kWithResponse);
    pSettings->SetAssignNADSupportLevel(kWithResponse);
    pSettings->SetConditionalChangeNADSupportLevel(kWithoutResponse);
    pSettings->GetDiagnosticRequestData()->SetNAD(0x7F);
    mSpecification.SetIUTSettings(pSettings);
    const auto levels = [&] {
        return std::tuple(pSettings->GetAssignFrameIDSupportLevel(), pSettings->GetAssignNADSupportLevel(),
                          pSettings->GetConditionalChangeNADSupportLevel(), pSettings->GetReconfigureBeforeTest());
    };

    InDialog("Lin20", kIUTSettings, [&] {
        EXPECT_EQ(mUser.Text(kRequest), "0x7F");
        // The box starts out ticked, which enables the services and locks the frames. The first
        // click frees the frame bytes for typing, the second locks them again.
        mUser.Click(kReconfigurable);
        mUser.Type(kRequest + 1, "0x106");
        mUser.Click(kReconfigurable);
        EXPECT_FALSE(mUser.IsEnabled(kRequest + 1));
        // Each box moves one service: assigning frame IDs loses its response, assigning NADs is no
        // longer supported, and the conditional change of NADs gains a response.
        for (const KControlId box : {kAssignFrameIdResponse, kAssignNad, kConditionalChangeNadResponse}) {
            mUser.Click(box);
        }
        Accept();
    });
    EXPECT_EQ(levels(), std::tuple(kWithoutResponse, kNotSupported, kWithResponse, true));
    // The byte was locked at OK, so 0x106 wasn't refused but cut to its low eight bits, 0x06.
    EXPECT_EQ(pSettings->GetDiagnosticRequestData()->GetPCI(), 0x06);

    InDialog("Lin20", kIUTSettings, [&] {
        mUser.Click(kReconfigurable);
        EXPECT_FALSE(mUser.IsEnabled(kAssignNad));
        mUser.Click(kOverrideNad);
        mUser.Type(kNad, "33");
        mUser.Type(kResponse + 1, "");
        ExpectRefused(kResponse + 1, "from 0x0 to 0xFF");
        // The refused response byte comes after the NAD, which is already stored.
        EXPECT_EQ(pSettings->GetInitialNAD(), 0x33);
        mUser.Type(kResponse + 1, "6");
        Accept();
    });
    // With the frames in use all three services are stored as unsupported. The overriding NAD also
    // replaces the first byte of both frames, such as the 0x7F set above.
    EXPECT_EQ(levels(), std::tuple(kNotSupported, kNotSupported, kNotSupported, false));
    EXPECT_EQ(pSettings->GetDiagnosticRequestData()->GetNAD(), 0x33);
    EXPECT_EQ(pSettings->GetDiagnosticResponseData()->GetNAD(), 0x33);
}

TEST_F(KIUTDialogTest, J2602ChecksEvenTheDatabasesNadAndThenTheTimeout) {
    // The new NAD lies outside the range from 0x60 to 0x6F, so the dialog starts with a value it
    // can't accept.
    ChangeNetwork("configured_NAD = 0x65", "configured_NAD = 0x15");
    InDialog("J2602", kIUTSettings, [&] {
        const auto& settings = Slave<IJ2602IUTSettings>();
        EXPECT_THAT(mUser.ToolTip(kNad), testing::HasSubstr("from 0x60 to 0x6F"));
        EXPECT_TRUE(mUser.IsReadOnly(kSleepTimeout));
        mUser.Click(kOverrideSleepTimeout);
        mUser.Type(kSleepTimeout, "3");
        // The timeout of 3 is wrong too, but the NAD is checked first, even when it comes from the
        // database and isn't overridden.
        ExpectRefused(kNad, "from 0x60 to 0x6F");
        mUser.Click(kOverrideNad);
        mUser.Type(kNad, "6F");
        for (const char* pText : {"3", "121"}) {
            mUser.Type(kSleepTimeout, pText);
            ExpectRefused(kSleepTimeout, "from 4 to 120");
        }
        // NAD and timeout are both checked before either is written, so the valid 6F isn't stored
        // yet.
        EXPECT_FALSE(settings.IsInitialNADOverridden());

        mUser.Type(kSleepTimeout, "120");
        mUser.Click(kOverrideFunction);
        mUser.Type(kFunction, "FFFF");
        ExpectRefused(kFunction, "from 0x0 to 0xFFFE");
        // The function is checked only after the NAD and the timeout have been written, so both
        // survive its refusal and the next dialog shows the 120.
        EXPECT_EQ(settings.GetIUTSleepTimeout(), 120);
        EXPECT_TRUE(settings.IsInitialNADOverridden());
    });
    InDialog("J2602", kIUTSettings, [&] {
        EXPECT_EQ(mUser.Text(kSleepTimeout), "120");
        mUser.Click(kOverrideSleepTimeout);
        Accept();
    });
    EXPECT_EQ(Slave<IJ2602IUTSettings>().GetIUTSleepTimeout(), 60);
}

TEST_F(KIUTDialogTest, J2602MarksOnlyTheValuesThatChanged) {
    using enum KIUTValueId;
    const auto pSettings = SettingsOf<IJ2602IUTSettings>("J2602");
    mSpecification.SetIUTSettings(pSettings);
    struct KCase {
        KControlId mBox;
        std::optional<KIUTValueId> mMarked;
    };
    // The first two boxes change settings but must mark none of the three values; both DNN boxes
    // mark the same one. The cases build on each other, as each leaves its box switched.
    for (const KCase& change : {KCase{kAssignFrameId, {}}, KCase{kAssignNad, {}},
                                KCase{kAutobauding, kAutobaudingSupport}, KCase{kHardwareDnn, kSelectableDNN},
                                KCase{kSoftwareDnn, kSelectableDNN}, KCase{kWakeUpSequences, kSendsWakeUpSequences}}) {
        bool isChecked = false;
        InDialog("J2602", kIUTSettings, [&] {
            mUser.Click(change.mBox);
            isChecked = mUser.IsChecked(change.mBox);
            Accept();
        });
        for (const KIUTValueId value : {kAutobaudingSupport, kSelectableDNN, kSendsWakeUpSequences}) {
            // An empty optional equals no value, so for the first two cases all three have to be
            // unmarked.
            EXPECT_EQ(pSettings->IsValueChanged(value), value == change.mMarked);
        }
        // Clears the marks, so that the next case sees only its own change.
        pSettings->AcceptChanges();
        InDialog("J2602", kIUTSettings, [&] { EXPECT_EQ(mUser.IsChecked(change.mBox), isChecked); });
    }
}

}  // namespace
