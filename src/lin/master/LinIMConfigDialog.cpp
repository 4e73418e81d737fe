/*
 * Stores the window's placement and the filter for script commands in two forms, an object form
 * through WriteObject and ReadFields and a text form on streams, and passes updates on to the
 * window. The fields carry no names in the text form, so reading must follow the order of writing
 * exactly; CoordinatesOf fixes that order for the eight coordinates in both forms. The version
 * token decides how the filter's text is laid out. UpdateView may be called on any thread and
 * finds the window through a shared cell, which holds null while there is none.
 */
#include "lin/master/LinIMConfigDialog.h"

#include <array>
#include <ostream>

#include "host/base/Threads.h"
#include "lin/base/TextualEntry.h"
#include "lin/master/ImLinData.h"
#include "lin/master/TextFormTokens.h"

namespace {

constexpr std::string_view gKLinImConfigDialogDataIdentifier = "KLinImConfigDialogData";
constexpr std::uint32_t kHidden = 0;

/// Release 5.0 had a flag for each of four commands, set where the command was blocked.
constexpr int kVersion1FilterCount = 4;

/// In the stored order. All forms store them as unsigned numbers.
template <typename Placement>
auto CoordinatesOf(Placement& placement) {
    // The bindings refer to the placement itself, so readers can write through the pointers. For a
    // const placement they become pointers to const, which lets the writers share this list.
    auto& [left, top, right, bottom] = placement.mNormalPosition;
    return std::array{&placement.mMinPosition.mX,
                      &placement.mMinPosition.mY,
                      &placement.mMaxPosition.mX,
                      &placement.mMaxPosition.mY,
                      &left,
                      &top,
                      &right,
                      &bottom};
}

template <typename Reader>
void ReadCoordinates(KWindowPlacement& placement, const Reader& read) {
    for (int* pCoordinate : CoordinatesOf(placement)) {
        // Starting from the present coordinate keeps it if the reader leaves the value untouched.
        // Negative coordinates survive the unsigned form: -8 is stored as 4294967288, and the cast
        // back gives -8 again.
        auto value = static_cast<std::uint32_t>(*pCoordinate);
        read(value);
        *pCoordinate = static_cast<int>(value);
    }
}

}  // namespace

KBool KLinIMConfigDialogData::WriteObject() const {
    return WriteCatching([this] {
        WriteTextualEntry(mPlacement.mFlags);
        WriteTextualEntry(mIsWindowOpen);
        WriteTextualEntry(mPlacement.mShowCommand);
        for (const int* pCoordinate : CoordinatesOf(mPlacement)) {
            WriteTextualEntry(static_cast<std::uint32_t>(*pCoordinate));
        }
    });
}

void KLinIMConfigDialogData::ReadFields(int /*version*/) {
    ReadTextualEntry(mPlacement.mFlags);
    ReadTextualEntry(mIsWindowOpen);
    ReadTextualEntry(mPlacement.mShowCommand);
    ReadCoordinates(mPlacement, ReadTextualEntry<std::uint32_t>);
    // Brings a closed window to the same show command that the text form stores for it, whatever
    // the object form contained.
    if (!mIsWindowOpen) {
        mPlacement.mShowCommand = kHidden;
    }
}

void KLinIMConfigDialogData::WriteTextForm(std::ostream& stream, std::string_view version) const {
    // The text form has no field for the open flag. A closed window is written with the show
    // command 0, and ReadTextForm takes any other command to mean an open one.
    stream << gKLinImConfigDialogDataIdentifier << ' ' << version << ' ' << mPlacement.mFlags << ' '
           << (mIsWindowOpen ? mPlacement.mShowCommand : kHidden) << ' ';
    for (const int* pCoordinate : CoordinatesOf(mPlacement)) {
        stream << static_cast<std::uint32_t>(*pCoordinate) << ' ';
    }
    stream << '\n';
}

void KLinIMConfigDialogData::ReadTextForm(std::istream& stream) {
    const std::string identifier = ReadWord(stream);
    const std::string version = ReadWord(stream);
    HOST_CHECK(identifier == gKLinImConfigDialogDataIdentifier);
    // An unknown version ends the reading before any member has changed; the rest of the text
    // stays in the stream.
    if (version != kImLinTextVersion1 && version != kImLinTextVersion2) {
        HOST_REPORT("false");
        return;
    }
    ReadToken(stream, mPlacement.mFlags);
    if (ReadToken(stream, mPlacement.mShowCommand) && mPlacement.mShowCommand != kHidden) {
        mIsWindowOpen = true;
    }
    ReadCoordinates(mPlacement, [&stream](std::uint32_t& value) { ReadToken(stream, value); });
}

// The object form has the two flags the other way round.
KBool KImLinAPIFilter::WriteObject() const {
    return WriteCatching([this] {
        WriteTextualEntry(mAllowsSchedulerControl);
        WriteTextualEntry(mAllowsTableChanges);
    });
}

void KImLinAPIFilter::ReadFields(int /*version*/) {
    ReadTextualEntry(mAllowsSchedulerControl);
    ReadTextualEntry(mAllowsTableChanges);
}

void KImLinAPIFilter::WriteTextForm(std::ostream& stream, std::string_view version) const {
    if (version == kImLinTextVersion1) {
        // The old form has no field for the scheduler control, and its flags mean blocked, not
        // allowed. If table changes are allowed, the line is "0 0 0 0", otherwise "1 1 1 1".
        for (int index = 0; index < kVersion1FilterCount; ++index) {
            stream << (index > 0 ? " " : "") << !mAllowsTableChanges;
        }
    } else {
        stream << mAllowsTableChanges << ' ' << mAllowsSchedulerControl;
    }
    stream << '\n';
}

void KImLinAPIFilter::ReadTextForm(std::istream& stream, std::string_view version) {
    if (version == kImLinTextVersion1) {
        std::array<bool, kVersion1FilterCount> areBlocked{};
        // All four flags must be taken from the stream, although only the first one counts;
        // otherwise the next reader would start in the middle of them.
        for (bool& isBlocked : areBlocked) {
            ReadToken(stream, isBlocked);
        }
        mAllowsTableChanges = !areBlocked.front();
        mAllowsSchedulerControl = true;
    } else {
        ReadToken(stream, mAllowsTableChanges);
        ReadToken(stream, mAllowsSchedulerControl);
    }
}

void KLinIMConfigDialog::CopyFrom(const KLinIMConfigDialog& other) {
    mDialogData = other.mDialogData;
    mAPIFilter = other.mAPIFilter;
}

KLinIMSchedtableMgr& KLinIMConfigDialog::GetSchedtableMgr() const {
    return mOwner.GetSchedtableMgr();
}

void KLinIMConfigDialog::UpdateView(KImLinViewUpdate type) const {
    // Captures the shared cell and not this, so a queued update doesn't touch the dialog. The view
    // is looked up when the update runs, which may be after SetView has replaced or cleared it.
    auto update = [ppView = mppView, type] {
        if (*ppView != nullptr) {
            (*ppView)->OnViewUpdate(type);
        }
    };
    if (NThreads::IsMainThread()) {
        update();
    } else {
        NThreads::ExecuteOnMainThread(std::move(update));
    }
}

KBool KLinIMConfigDialog::WriteObject() const {
    return WriteCatching([this] {
        WritePersistentMember(mDialogData);
        WritePersistentMember(mAPIFilter);
    });
}

void KLinIMConfigDialog::ReadFields(int /*version*/) {
    ReadTextualObject(mDialogData);
    ReadTextualObject(mAPIFilter);
}

void KLinIMConfigDialog::WriteTextForm(std::ostream& stream, std::string_view version) const {
    mDialogData.WriteTextForm(stream, version);
    mAPIFilter.WriteTextForm(stream, version);
}

void KLinIMConfigDialog::ReadTextForm(std::istream& stream, std::string_view version) {
    // The placement has to come first: its text starts with an identifier and its own version
    // token, while the filter's text has neither and depends on the version passed in.
    mDialogData.ReadTextForm(stream);
    mAPIFilter.ReadTextForm(stream, version);
}
