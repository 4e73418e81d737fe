// How an interactive master is stored: the object form, and the text forms of the releases 5.0 to 7.1.

#include <ostream>

#include "host/base/Text.h"
#include "lin/base/TextualEntry.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/master/TextFormTokens.h"

namespace {

constexpr std::string_view gImLinDataIdentifier = "KIMLINData";
constexpr std::string_view gImLinDataEndIdentifier = "End_Of_KIMLINData";

// Compared with the block's own version, whereas the next constant is compared with the version of
// the whole file.
constexpr int kFirstObjectFormVersion = 2;
constexpr KFileVersion kFirstFileVersionWithBox = CreateVersion(3, 0, 29);

template <typename Enum>
void ReadEnumToken(std::istream& stream, Enum& value) {
    // If no number can be read, the value keeps what it had. A token of 1 read into a KImLinGrmn
    // gives kLarge.
    if (std::int32_t number = 0; ReadToken(stream, number)) {
        value = static_cast<Enum>(number);
    }
}

}  // namespace

// ReadFields has to read in exactly this order. mStartsStopped stands last because older versions
// end before it. The master names and mode flags aren't stored, as the notifications determine
// them anew.
KBool KImLinData::WriteObject() const {
    return WriteCatching([this] {
        WriteTextualEntry(mState.mGrmn);
        WriteTextualEntry(mState.mRuntimeMode);
        WritePersistentMember(mConfigDialog);
        WritePersistentMember(mSchedtableMgr);
        WriteTextualEntry(mState.mStartsStopped);
    });
}

void KImLinData::ReadFields(int version) {
    ReadTextualEntry(mState.mGrmn);
    ReadTextualEntry(mState.mRuntimeMode);
    ReadTextualObject(mConfigDialog);
    ReadTextualObject(mSchedtableMgr);
    // Data of version 1 ends here, and the setting keeps its present value, which is false in a
    // newly constructed object.
    if (version >= kVersionWithStoppedStart) {
        ReadTextualEntry(mState.mStartsStopped);
    }
    // Derived from the dialog data, so it has to follow the reading of mConfigDialog. It holds the
    // tables back until OnAppChannelConfigurationChanged clears it.
    mState.mDoOpen = mConfigDialog.GetDialogData().mIsWindowOpen;
}

void KImLinData::WriteTextForm(std::ostream& stream, KFileVersion version) const {
    const std::string_view token = version > kFileVersion50 ? kImLinTextVersion2 : kImLinTextVersion1;
    // The spaces matter, as the reader takes the text word by word. A large box in real-time mode
    // gives the identifier, the version token and then 1 1. The stopped start has no place in this
    // form.
    stream << gImLinDataIdentifier << ' ' << token << ' ' << static_cast<std::int32_t>(mState.mGrmn) << ' '
           << static_cast<std::int32_t>(mState.mRuntimeMode) << " \n";
    mConfigDialog.WriteTextForm(stream, token);
    mSchedtableMgr.WriteTextForm(stream, version);
    stream << gImLinDataEndIdentifier << ' ';
}

std::ostream& operator<<(std::ostream& stream, const KImLinData& data) {
    data.WriteTextForm(stream, kCurrentFileVersion);
    return stream;
}

std::istream& operator>>(std::istream& stream, KImLinData& data) {
    const std::string identifier = ReadWord(stream);
    const std::string version = ReadWord(stream);
    HOST_CHECK(identifier == gImLinDataIdentifier);
    // The version decides whether reading goes on, while a wrong identifier is only checked. On an
    // unknown version the settings stay untouched, but the two words are already consumed.
    if (version != kImLinTextVersion1 && version != kImLinTextVersion2) {
        HOST_REPORT("false");
        return stream;
    }
    ReadEnumToken(stream, data.mState.mGrmn);
    ReadEnumToken(stream, data.mState.mRuntimeMode);
    data.mConfigDialog.ReadTextForm(stream, version);
    stream >> data.mSchedtableMgr;
    // Has to be consumed even though only a check uses it, so that the next reader starts behind
    // the data.
    const std::string endID = ReadWord(stream);
    HOST_CHECK(endID == gImLinDataEndIdentifier);
    data.mState.mDoOpen = data.mConfigDialog.GetDialogData().mIsWindowOpen;
    return stream;
}

KBool KImLinConfiguration::WriteObject() const {
    const KBool areFieldsWritten = WriteCatching([this] {
        WriteDataPart();
        WriteTextualEntry(GetNodeModeToStore());
        WriteTextualEntry(mName);
    });
    // The chain stops at the first failure, so the box is never written behind incomplete item
    // data. ReadBlock expects the same sequence.
    return areFieldsWritten && WriteBusItemData() && Succeeded(mBox.Write());
}

KBool KImLinConfiguration::WriteOldForm(KFileVersion version) const {
    // The mode and the name take one line each, which ReadTextFormFields reads back in this order.
    // The box is left out for files before 3.0.29, matching the test in ReadBlock.
    return KMigratedGenericConfiguration::WriteOldForm(version) && WriteEndOfInterface() &&
           WriteLine(std::to_string(static_cast<std::int32_t>(GetNodeModeToStore()))) && WriteLine(mName) &&
           WriteBusItemData(false) && (version < kFirstFileVersionWithBox || Succeeded(mBox.Write()));
}

void KImLinConfiguration::ReadBlock(int version) {
    if (version < kFirstObjectFormVersion) {
        ReadTextFormFields();
    } else {
        ReadObjectFormFields();
    }
    // From version 3 on, the item data has to be found first. If that fails, neither it nor the
    // box is read; version 2 and the text form go straight on to the item data.
    if (version >= kVersionWithAnnouncedItemData && !SkipToBusItemData()) {
        return;
    }
    ReadBusItemData();
    if (GetFileVersion() >= kFirstFileVersionWithBox) {
        HOST_CHECK_AS(Succeeded(mBox.Read()), "SUCCEEDED(result)");
    }
}

void KImLinConfiguration::ReadTextFormFields() {
    OldReadObject();
    if (HOST_CHECK_AS(ReadLine(), "readOK == kTrue")) {
        if (const auto mode = ParseNumber<std::int32_t>(Trim(sCurrentReaderState))) {
            // Naming the base class bypasses this class's override of SetNodeMode while the block
            // is being read. A line that isn't a number leaves the mode as it is.
            KConfigurationRoot::SetNodeMode(static_cast<KNodeMode>(*mode));
        }
    }
    if (HOST_CHECK_AS(ReadLine(), "kTrue == readOK")) {
        // Taken over untrimmed, unlike the mode, so spaces in a name survive.
        mName = sCurrentReaderState;
    }
}

void KImLinConfiguration::ReadObjectFormFields() {
    ReadDataPart();
    // A local variable is needed because the mode can only be set through the setter, again the
    // one of the base class.
    KNodeMode mode = GetNodeMode();
    ReadTextualEntry(mode);
    KConfigurationRoot::SetNodeMode(mode);
    ReadTextualEntry(mName);
}
