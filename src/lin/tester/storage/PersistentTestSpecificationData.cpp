/*
 * Translates test specification records to and from the numbered line layouts of the configuration
 * stream. One table, built by DescribeLines, drives both directions: ReadFromPersistency parses
 * the lines that the stored layout has into a new record, and WriteToPersistency writes those of
 * kTestSpecificationVersion. Items and hooks refer to the record passed in, so the values go
 * straight into or out of it. Facts that early layouts lack are guessed by hooks tied to a line,
 * and a later line overwrites the guess where the layout has one. The order of the table is
 * therefore part of the file format.
 */
#include "lin/tester/storage/PersistentTestSpecificationData.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <boost/make_shared.hpp>
#include <fmt/format.h>

#include "host/archive/Persistency.h"
#include "host/base/WriteWindow.h"
#include "host/setup/SimulationSetup.h"
#include "lin/base/Initialization.h"
#include "lin/tester/storage/StoredLine.h"

namespace SlaveConformanceTester {
namespace {

/// The first layouts that store these facts; for earlier ones they are guessed.
constexpr int kVersionWithNcfFlag = 3;
constexpr int kVersionWithServicesFileFlag = 11;

/// Earlier releases of the host kept the default services file in a folder of their own below one of two roots.
constexpr std::array kLegacyRoots{":/ProgramData/", "AppData/Roaming/"};
constexpr std::array kLegacyFolders{"Tessaro/4.0", "Tessaro/3.0", "Tessaro/2.0", "Tessaro/1.0"};

// Tries each folder below each root, eight tails in all, such as ":/ProgramData/" followed by the
// 3.0 folder and the file name. Searching for a part of the name leaves the drive and the user's
// folder open. The comparison is case-sensitive and expects forward slashes.
bool IsLegacyDefault(const KBasedFileName& servicesFile) {
    for (const char* pFolder : kLegacyFolders) {
        for (const char* pRoot : kLegacyRoots) {
            const std::string tail = fmt::format("{}{}/LinCTServices.ini", pRoot, pFolder);
            if (servicesFile.GetAbsoluteName().find(tail) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// Used for layouts that don't say whether the user chose the file. The legacy check comes first,
// so an old default gives false without a notice, even if it no longer exists. Any other missing
// file gives a notice and false, and FillTestModuleSettingsInto then leaves the services file of
// the settings alone.
bool GuessIsUserDefined(const KBasedFileName& servicesFile) {
    if (IsLegacyDefault(servicesFile)) {
        return false;
    }
    const bool exists = servicesFile.CheckForExistance();
    if (!exists) {
        TessaroWriteParams(kNoticeServicesFileMissing, servicesFile.GetAbsoluteName());
    }
    return exists;
}

/// What is stored besides the values, for people and for readers of the old layouts.
struct KRedundantValues {
    // Parsed to get past its line; nothing takes it over into the record.
    std::string mBusName;
    KIUTResetType mOldResetType = KIUTResetType::kNoIUTReset;
};

KStoredItem Label(const char* pWord) {
    return KStoredItem::Fixed(std::string(pWord));
}

/// Makes its line end with a blank.
KStoredItem TrailingBlank() {
    return Label("");
}

// Puts the items in stored order: the label, one item for each element of the frame, the blank.
// The frame can't be const, because reading fills it through the same items.
std::vector<KStoredItem> FrameItems(const char* pLabel, KStoredFrame& frame) {
    std::vector<KStoredItem> items{Label(pLabel)};
    items.insert(items.end(), frame.begin(), frame.end());
    items.push_back(TrailingBlank());
    return items;
}

/// The lines of all layouts, in their order. Each layout only added lines at the end.
std::vector<KStoredLine> DescribeLines(KStoredTestValues& v, KRedundantValues& redundant, int version) {
    // Placeholders for positions whose values are no longer used. They must stay, or the fields
    // after them would move: without unusedNumber, mDetectsSleep would be taken from the wrong
    // place.
    const KStoredItem unusedFlag = KStoredItem::Fixed(true);
    const KStoredItem unusedNumber = KStoredItem::Fixed(0);

    // The name is there whether or not the file was used, but an inactive one was switched off.
    const auto guessNcfUse = [&v, version] {
        // From layout 3 on this gives false, which the layout 3 line then replaces with the stored
        // flag. In layout 2 the result stands: true for a file that exists and is active.
        v.mUsesNcf = version < kVersionWithNcfFlag && v.mNcf.CheckForExistance() && v.mNcf.IsActive();
    };
    // An invalid old type leaves the record's reset type as it was.
    const auto takeOldResetType = [&v, &redundant] {
        if (IsValid(redundant.mOldResetType)) {
            v.mResetType = redundant.mOldResetType;
        }
    };
    // Runs before the layout 6 line is parsed, so that the type taken from the old line doesn't
    // mix with the new choice.
    const auto clearResetChoice = [&v] {
        v.mResetType = KIUTResetType::kRelboxIUTReset;
        v.mModuleCriteria = RMModuleSelectionCriteria::InvalidModuleSelectionCriteria;
        v.mOutputChannelType = KOutputChannelType::InvalidOutputChannel;
    };
    // Looks at the criteria which the line before has just filled, so the two lines can't change
    // places.
    const auto namesModule = [&v] { return v.mModuleCriteria != RMModuleSelectionCriteria::kDefaultModule; };
    const auto guessServicesFileUse = [&v, version] {
        v.mIsServicesFileUserDefined = version < kVersionWithServicesFileFlag && GuessIsUserDefined(v.mServicesFile);
    };
    // Only an SAE J2602 tester changes these two. From layout 10 on, the next line has the type itself.
    const auto guessTesterType = [&v] {
        if (v.mAdjustsBusLevel || v.mScopeVerification != KScopeVerificationSetting::kNoVerification) {
            v.mTesterSettingsType = KTesterSettingsType::kJ2602TesterSettings;
        }
    };

    // New lines belong at the end, with a new layout number. A record of layout 4, for example,
    // has the first 14 entries. Both v and redundant must outlive the returned lines, whose hooks
    // hold references to them.
    return {
        {.mFirstVersion = 1, .mItems = {v.mNcf}, .mAfterParsing = guessNcfUse},
        {1, {redundant.mBusName}},
        {1, {v.mSlaveNodeName}},
        {1,
         {v.mUsesInterbyteSpaces, v.mSendsWakeUpSequences, v.mAssignFrameId.mIsSupported, unusedFlag, unusedFlag,
          v.mAssignFrameId.mIsAnswered, v.mAssignNad.mIsSupported, v.mAssignNad.mIsAnswered,
          v.mConditionalChangeNad.mIsSupported, v.mConditionalChangeNad.mIsAnswered, unusedFlag, unusedFlag}},
        {1, FrameItems("SlaveRespData:", v.mResponse)},
        {.mFirstVersion = 1, .mItems = {redundant.mOldResetType}, .mAfterParsing = takeOldResetType},
        {1, {Label("PowerOffTime:"), v.mPowerOffTime}},
        {1, {Label("BusIdleTime:"), v.mBusIdleTime}},
        {1, {Label("IUTInitTime:"), v.mInitTime}},
        {1, FrameItems("MasterReqData:", v.mRequest)},
        {1, {v.mChannel}},
        {2, {v.mTestModuleFile}},
        {3,
         {v.mUsesNcf, v.mReconfiguresBeforeTest, v.mInitialNad.mIsOverridden, v.mInitialNad.mValue,
          v.mVariant.mIsOverridden, v.mVariant.mValue, v.mDeviceClass, unusedNumber, v.mDetectsSleep, v.mSupplyVoltage,
          v.mMaxSleepCurrent, v.mMinAwakeCurrent}},
        {4, {v.mWakeupDelimiter}},
        {5, {v.mIsTesterTextEnabled}},
        {5, {v.mTesterText}},
        {.mFirstVersion = 6,
         .mItems = {v.mResetType, v.mModuleCriteria, v.mOutputChannelType},
         .mBeforeParsing = clearResetChoice},
        {.mFirstVersion = 6, .mItems = {v.mModuleName}, .mIsPresent = namesModule},
        {6, {v.mTriggersScope, v.mAddsScopeSnapshot}},
        {7,
         {v.mSupportsAutobauding, v.mHasHardwareSelectableDnn, v.mHasSoftwareSelectableDnn, v.mSupportsJ2602AssignNad,
          v.mSupportsJ2602AssignFrameId}},
        {8, {v.mSupplierId.mValue, v.mSupplierId.mIsOverridden, v.mFunctionId.mValue, v.mFunctionId.mIsOverridden}},
        {.mFirstVersion = 8, .mItems = {v.mServicesFile}, .mAfterParsing = guessServicesFileUse},
        {.mFirstVersion = 9,
         .mItems = {v.mAdjustsBusLevel, v.mScopeVerification, TrailingBlank()},
         .mAfterParsing = guessTesterType},
        {10, {v.mTesterSettingsType, v.mUsesExternalBusload, v.mSleepTimeout}},
        {11, {v.mIsServicesFileUserDefined}},
        {12,
         {v.mPersistentConfigurationType, v.mTimeToLowPower, v.mUsesIso17987Catalogue, v.mSupportsSaveConfiguration}},
    };
}

}  // namespace

KPersistentTestSpecificationData::KPersistentTestSpecificationData() {
    TQAssertInitializedLinDll();
    mValues.mServicesFile.SetName(GetDefaultServicesFile());
}

boost::shared_ptr<KPersistentTestSpecificationData> KPersistentTestSpecificationData::ReadFromPersistency(int version) {
    auto pData = boost::make_shared<KPersistentTestSpecificationData>();
    KRedundantValues redundant;
    // Lines that the stored layout lacks are skipped, which leaves their values at the defaults of
    // a new record.
    for (const KStoredLine& line : DescribeLines(pData->mValues, redundant, version)) {
        if (line.IsIn(version)) {
            line.Read();
        }
    }
    // The lines of later layouts.
    while (KPersistency::QObjectContinues() && KPersistency::ReadLine()) {
    }
    return pData;
}

bool KPersistentTestSpecificationData::WriteToPersistency() const {
    // The description needs values it can change, since it also serves reading, so this const
    // method hands it a copy.
    KStoredTestValues values = mValues;
    KRedundantValues redundant{GetPersistentSimulationSetupBusName(), GetResetTypeForOldPersistence()};
    // Goes through the lines in order and ends at the first that fails. A line that isn't in the
    // layout counts as written.
    return std::ranges::all_of(
        DescribeLines(values, redundant, kTestSpecificationVersion),
        [](const KStoredLine& line) { return !line.IsIn(kTestSpecificationVersion) || line.Write(); });
}

// A channel without a bus gives a placeholder, so the line is still written and those after it
// keep their places.
std::string KPersistentTestSpecificationData::GetPersistentSimulationSetupBusName() const {
    const ISSBus* pBus = GetSimulationSetupBusForLinChannelNumber(mValues.mChannel);
    return pBus != nullptr ? pBus->GetName() : "<InvalidBusName>";
}

KIUTResetType KPersistentTestSpecificationData::GetResetTypeForOldPersistence() const {
    // Relies on the order of the enumerators: those before kRM6400SystemIUTReset are stored as
    // they are, that one and those after it as kNoIUTReset. The layout 6 line has the real type.
    return mValues.mResetType < KIUTResetType::kRM6400SystemIUTReset ? mValues.mResetType : KIUTResetType::kNoIUTReset;
}

}  // namespace SlaveConformanceTester
