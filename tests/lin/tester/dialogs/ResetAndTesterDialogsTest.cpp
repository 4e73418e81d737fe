/*
 * Drives the dialogs for the reset method and for the tester settings, with most of the weight on
 * how typed numbers are read, limited and stored. A test puts settings into the specification or
 * types them, presses OK and reads back what the specification then holds. An entry can fail in
 * two ways: its text doesn't convert, or the number lies outside the range, and each way has its
 * own message. Fields that are disabled at OK are never refused; what they can't hold is replaced.
 */
#include <cmath>

#include "TesterPageFixture.h"
#include "host/base/texts/DialogTexts.h"
#include "host/base/texts/GeneralTexts.h"

namespace {

using enum KIUTResetType;
using testing::ElementsAre;
using testing::SizeIs;

class KResetDialogTest : public KTesterPageFixture {
protected:
    // Two modules have the value 6400 and one has not, so a list for that kind must leave Other
    // out.
    KResetDialogTest() : KTesterPageFixture("[RelayModules]\nLeft=6400\nOther=1\nRight=6400\n") {}

    void ChooseMethod(KTextId name) { mUser.Choose(kResetMethod, LoadResourceText(name)); }

    template <typename Kind = IRX3300FamilyOrRM6400IUTResetSettings>
    Kind& Reset() {
        // A cast to a reference throws if the stored settings are of another kind, so the test
        // fails there. The dialog may put a new object into the specification, so call this again
        // after each one.
        return dynamic_cast<Kind&>(*mSpecification.GetIUTInitializationSettings());
    }
};

TEST_F(KResetDialogTest, AMethodThatIsNotOfferedGivesWayToNoReset) {
    SetReset(mSpecification, kRelboxIUTReset);
    InDialog("Lin21", kResetSettings, [&] { EXPECT_THAT(mUser.Rows(kResetMethod), SizeIs(5)); });
    InDialog("Lin13", kResetSettings, [&] {
        EXPECT_THAT(mUser.Rows(kResetMethod), SizeIs(3));
        Accept();
    });
    // The stored method isn't in the list for this slave, so the dialog falls back to no reset,
    // and OK stores that.
    EXPECT_EQ(Reset<IIUTInitializationSettings>().GetResetType(), kNoIUTReset);

    mFolder.Write("host.ini", "[LIN]\nAllowRelboxForIUTResetInConformanceTester=1\n");
    InDialog("Lin13", kResetSettings, [&] {
        ChooseMethod(NDialogText::kRelboxReset);
        mUser.Type(kPowerOffTime, "50000000");
        // Blanks around the number and a leading plus sign are accepted.
        mUser.Type(kInitTime, " +7 ");
        Accept();
    });
    EXPECT_EQ(Reset<IRelboxIUTResetSettings>().GetPowerOffTime(), 50'000'000);
    EXPECT_EQ(Reset<IRelboxIUTResetSettings>().GetIUTInitTime(), 7);
}

TEST_F(KResetDialogTest, RealNumbersAreCutToTwoDecimalsAsTheyWereTyped) {
    auto& stored = SetReset<IRX3300FamilyResetSettings>(mSpecification, kRX3300FamilyIUTReset);
    // A stored value is rounded for display, so OK alone turns 0.129 into 0.13, whereas a typed
    // 1.239 is cut to 1.23.
    stored.SetSupplyVoltage(0.129);
    stored.SetSleepCurrentConsumptionMax(-0.001);
    InDialog("Lin21", kResetSettings, [&] {
        // The rounded -0.001 has to lose its sign and not show as -0.00.
        EXPECT_EQ(mUser.Text(kSleepCurrent), "0.00");
        Accept();
    });
    EXPECT_EQ(Reset().GetSupplyVoltage(), 0.13);

    // A comma works as the decimal point and exponents are read. In binary, 0.29 times 100 is
    // slightly less than 29, so cutting the product would give 0.28; the typed digits have to
    // decide.
    for (const auto& entry : {std::pair{"16,4", 16.4},
                              {"1.239", 1.23},
                              {" 12.75 ", 12.75},
                              {"0.29", 0.29},
                              {"4.999999", 4.99},
                              {"2.8e1", 28.0}}) {
        InDialog("Lin21", kResetSettings, [&] {
            mUser.Type(kSupplyVoltage, entry.first);
            Accept();
        });
        EXPECT_EQ(Reset().GetSupplyVoltage(), entry.second) << entry.first;
    }
}

TEST_F(KResetDialogTest, WhatAFieldCannotHoldIsRefusedAndTheOldSettingsStay) {
    const std::string unreadable(LoadResourceText(NDialogText::kNotANumber));
    const std::string voltages = "greater than 0 and at most 28";
    struct KCase {
        KControlId mField;
        std::vector<std::string_view> mTexts;
        std::string mMessage;
    };
    // Whole numbers take no fraction or exponent. The idle time already fails to convert at 2^31,
    // while the low-power time still converts 2^32 - 1 and then fails its range. For voltages, nan
    // is unreadable, but inf and 1e300 are numbers that are too large. 0.009 is cut to 0.00 and so
    // isn't greater than 0.
    const std::vector<KCase> cases{
        {kBusIdleTime, {"", "12.5", "1e3", "-1", "4294967296", "2147483648"}, unreadable},
        {kSupplyVoltage, {"", "2,5,5", "nan", "12 V"}, unreadable},
        {kSupplyVoltage, {"0", "0.009", "-1", "28.01", "inf", "1e300"}, voltages},
        {kSleepCurrent, {"0", "2000.01"}, "at most 2000"},
        {kAwakeCurrent, {"0", "2000.01"}, "at most 2000"},
        {kLowPowerTime, {"149", "1000001", "4294967295"}, "from 150 to 1000000"},
    };
    InDialog("Lin21", kResetSettings, [&] {
        ChooseMethod(NDialogText::kRX3300Reset);
        // The current fields are open only while sleep detection is on, and both need a value
        // above 0, or they would be refused before the field under test.
        mUser.Click(kSleepDetection);
        mUser.Type(kSleepCurrent, "0.1");
        mUser.Type(kAwakeCurrent, "2000");
        for (const KCase& refused : cases) {
            const std::string valid = mUser.Text(refused.mField);
            for (const std::string_view text : refused.mTexts) {
                SCOPED_TRACE(text);
                mUser.Type(refused.mField, text);
                ExpectRefused(refused.mField, refused.mMessage);
            }
            // Puts the valid text back, so that only one field is wrong in the next case.
            mUser.Type(refused.mField, valid);
        }
        // Not one of the refused attempts has replaced the stored settings, although another
        // method was chosen.
        EXPECT_EQ(Reset<IIUTInitializationSettings>().GetResetType(), kNoIUTReset);
        Accept();
    });
    EXPECT_TRUE(Reset().GetAutomaticSleepAwakeDetection());
    EXPECT_EQ(Reset().GetSleepCurrentConsumptionMax(), 0.1);
    EXPECT_EQ(Reset().GetAwakeCurrentConsumptionMin(), 2000);
}

TEST_F(KResetDialogTest, DisabledFieldsKeepValidValuesAndDropTheOthers) {
    auto& stored = SetReset<IRX3300FamilyResetSettings>(mSpecification, kRX3300FamilyIUTReset);
    stored.SetSupplyVoltage(NAN);
    stored.SetSleepCurrentConsumptionMax(2500);
    stored.SetAwakeCurrentConsumptionMin(5);
    stored.SetTimeToLowPowerStateInMs(1);
    InDialog("J2602", kResetSettings, [&] {
        EXPECT_FALSE(mUser.IsEnabled(kSleepCurrent) || mUser.IsEnabled(kRelayModule));
        // This field is enabled, so its stored NaN has to give way to a valid entry before OK can
        // succeed.
        mUser.Type(kSupplyVoltage, "9");
        mUser.Click(kBusLevelAdjustment);
        Accept();
    });
    // The fields for the currents and the low-power time were locked at OK: 2500 is above the
    // limit and becomes 0, 5 is valid and stays, and 1 is below 150 and becomes 4000.
    EXPECT_EQ(Reset().GetSleepCurrentConsumptionMax(), 0);
    EXPECT_EQ(Reset().GetAwakeCurrentConsumptionMin(), 5);
    EXPECT_EQ(Reset().GetTimeToLowPowerStateInMs(), 4000);
    EXPECT_TRUE(Reset<IRX3300FamilyResetSettings>().GetAutomaticBusLevelAdjustment());

    InDialog("J2602", kResetSettings, [&] {
        EXPECT_TRUE(mUser.IsChecked(kBusLevelAdjustment));
        ChooseMethod(NDialogText::kSoftwareReset);
        EXPECT_FALSE(mUser.IsEnabled(kBusLevelAdjustment) || mUser.IsEnabled(kSupplyVoltage));
        mUser.Type(kBusIdleTime, "250");
        Accept();
    });
    EXPECT_EQ(Reset<ISoftwareIUTResetSettings>().GetBusIdleTime(), 250);

    // Far beyond what hundredths can be counted in, and still only a value outside the range.
    SetReset<IRX3300FamilyResetSettings>(mSpecification, kRX3300FamilyIUTReset).SetSleepCurrentConsumptionMax(1e300);
    InDialog("J2602", kResetSettings, [&] { Accept(); });
    EXPECT_EQ(Reset().GetSleepCurrentConsumptionMax(), 0);
}

TEST_F(KResetDialogTest, ARelayModuleIsTheDefaultOneOrOneThatTheTestSystemHas) {
    // Fetches the settings anew on each call, because a reference kept across a dialog could point
    // to an object that was replaced.
    const auto module = [&]() -> auto& { return Reset<IRM6400SystemResetSettings>(); };
    InDialog("Lin21", kResetSettings, [&] {
        ChooseMethod(NDialogText::kRM6400Reset);
        // Choosing the method a second time must not fill the list twice.
        ChooseMethod(NDialogText::kRM6400Reset);
        EXPECT_THAT(mUser.Rows(kRelayModule), ElementsAre(testing::_, "Left", "Right"));
        EXPECT_EQ(mUser.Text(kRelayModule), "");
        Accept();
    });
    EXPECT_EQ(module().GetModuleSelectionCriteria(), RMModuleSelectionCriteria::kDefaultModule);
    EXPECT_EQ(module().GetOutputChannelType(), KOutputChannelType::kChannel2);

    module().SetModuleSelectionCriteria(RMModuleSelectionCriteria::kModuleByName);
    // No module has this name. The dialog still shows it instead of silently choosing another, and
    // refuses OK until a listed one is picked.
    module().SetModuleName("Rig");
    InDialog("Lin21", kResetSettings, [&] {
        EXPECT_EQ(mUser.Text(kRelayModule), "Rig");
        ExpectRefused(kRelayModule, "no longer has");
        mUser.Choose(kRelayModule, "Right");
        mUser.Choose(kOutputChannel, "1");
        Accept();
    });
    EXPECT_EQ(module().GetModuleName(), "Right");
    EXPECT_EQ(module().GetOutputChannelType(), KOutputChannelType::kChannel1);
}

using KRangedFieldTest = KTesterPageFixture;

TEST_F(KRangedFieldTest, OnlyATextThatConvertsIsCheckedAgainstTheRange) {
    struct KField {
        std::string_view mSlave;
        KControlId mDialog;
        KControlId mField;
        std::string mRange;
        // Opens the field for typing and gives the fields it depends on valid values, so that only
        // the field under test can be refused.
        KSteps mEnable;
    };
    const std::vector<KField> fields{
        {"Lin21", kResetSettings, kLowPowerTime, "from 150 to 1000000",
         [&] {
             mUser.Choose(kResetMethod, LoadResourceText(NDialogText::kRX3300Reset));
             mUser.Click(kSleepDetection);
             mUser.Type(kSleepCurrent, "1");
             mUser.Type(kAwakeCurrent, "1");
         }},
        {"J2602", kIUTSettings, kSleepTimeout, "from 4 to 120", [&] { mUser.Click(kOverrideSleepTimeout); }},
    };
    // None of these is valid for either field; the flag tells which refusal to expect. Whole
    // numbers convert up to 4294967295, the largest unsigned 32-bit value. So 0 and that number
    // reach the range check, and one more doesn't convert.
    const std::vector<std::pair<std::string_view, bool>> texts{
        {"0", true},     {"4294967295", true}, {"+4294967295", true}, {"4294967296", false},
        {"-5", false},   {"inf", false},       {"1e300", false},      {"1e2", false},
        {"12.5", false}, {"0x20", false},      {"", false},
    };
    const KMessageBox unreadable{std::string(LoadResourceText(NDialogText::kNotANumber)), "", KMessageBoxStyle::kPlain};
    for (const KField& field : fields) {
        InDialog(field.mSlave, field.mDialog, [&] {
            field.mEnable();
            for (const auto& [text, converts] : texts) {
                SCOPED_TRACE(text);
                mUser.Type(field.mField, text);
                mUser.Click(kIdOk);
                ASSERT_TRUE(mUser.IsOpen());
                ASSERT_EQ(mMessages.mBoxes.size(), 1U);
                // Takes the message out of the list, so that the next text again finds exactly
                // one.
                const KMessageBox box = std::exchange(mMessages.mBoxes, {}).front();
                if (converts) {
                    EXPECT_THAT(box.mText, testing::HasSubstr(field.mRange));
                    EXPECT_EQ(box.mCaption, LoadResourceText(NGeneralText::kMessageCaption));
                    EXPECT_EQ(box.mStyle, KMessageBoxStyle::kError);
                } else {
                    EXPECT_EQ(std::tie(box.mText, box.mCaption, box.mStyle),
                              std::tie(unreadable.mText, unreadable.mCaption, unreadable.mStyle));
                }
                EXPECT_EQ(mUser.Focused(), field.mField);
            }
        });
    }
}

using KTesterDialogTest = KTesterPageFixture;

TEST_F(KTesterDialogTest, ATraceWindowNeedsANameWhichOutlastsItsSwitch) {
    const auto& settings = *mSpecification.GetTesterSettings();
    InDialog("Lin21", kTesterSettings, [&] {
        EXPECT_FALSE(mUser.IsEnabled(kTraceWindow) || mUser.IsEnabled(kScopeTriggerSnapshot));
        // The order matters: the snapshot box is locked until the scope trigger is ticked.
        for (const KControlId box : {kAddTrace, kScopeTrigger, kScopeTriggerSnapshot}) {
            mUser.Click(box);
        }
        mUser.Type(kTraceWindow, "  ");
        ExpectRefused(kTraceWindow, "name of the trace window");
        // A name of blanks counts as missing, and its refusal comes before anything is written, so
        // the ticked scope trigger isn't stored either.
        EXPECT_EQ(settings.GetScopeCaptureSetting(), KScopeCaptureSetting::kNoCapture);
        mUser.Type(kTraceWindow, " My Trace ");
        Accept();
    });
    EXPECT_TRUE(settings.IsTextSettingEnabled());
    EXPECT_EQ(settings.GetScopeCaptureSetting(), KScopeCaptureSetting::kTriggerOnFailureWithSnapshot);

    InDialog("Lin21", kTesterSettings, [&] {
        mUser.Type(kTraceWindow, "Other");
        // Turning the trace off locks the name, so the typed Other is dropped and the old name,
        // stored without its outer blanks, is kept. The snapshot box alone doesn't keep the
        // capture on.
        mUser.Click(kAddTrace);
        mUser.Click(kScopeTrigger);
        Accept();
    });
    EXPECT_FALSE(settings.IsTextSettingEnabled());
    EXPECT_EQ(settings.GetTextSetting(), "My Trace");
    EXPECT_EQ(settings.GetScopeCaptureSetting(), KScopeCaptureSetting::kNoCapture);
}

TEST_F(KTesterDialogTest, AJ2602SlaveGetsTesterSettingsOfItsType) {
    mSpecification.SetIUTSettings(SettingsOf("J2602"));
    // Settings of the standard type don't fit this slave. The dialog has to replace them with the
    // J2602 type, or the cast below throws.
    mSpecification.SetTesterSettings(ITesterSettings::Create(KTesterSettingsType::kStandardTesterSettings));
    InDialog("J2602", kTesterSettings, [&] {
        mUser.Click(kScopeVerification);
        EXPECT_TRUE(mUser.IsEnabled(kScopeVerificationSnapshot));
        mUser.Click(kExternalBusLoad);
        Accept();
    });
    const auto& settings = dynamic_cast<IJ2602TesterSettings&>(*mSpecification.GetTesterSettings());
    // The snapshot box was open but not ticked, so verification is stored without it.
    EXPECT_EQ(settings.GetScopeVerificationSetting(), KScopeVerificationSetting::kVerifyViaScope);
    EXPECT_TRUE(settings.GetUseExternalBusload());
}

}  // namespace
