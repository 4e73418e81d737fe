// The three text layouts of the schedule tables' states. Every number and name is followed by a blank.
//
//   V1   the tables' states; a line of slot states for each table; the tables' expanded flags
//   V2   the number of tables; for each a line with its tree: state, expanded flag, number of children, the children
//   V3   as V2, with the table's name behind its expanded flag

#include <algorithm>
#include <ostream>

#include "host/base/Check.h"
#include "lin/master/LinIMSchedtableData.h"
#include "lin/master/TextFormTokens.h"

namespace {

using KRecords = std::vector<KLinIMItemState>;

constexpr std::string_view gKLinIMSchedtableMgrIdentifier = "KLINSchedtableMgr";
constexpr std::string_view kLayout1 = "V1";
constexpr std::string_view kLayout2 = "V2";
constexpr std::string_view kLayout3 = "V3";

template <typename Value>
void WriteList(std::ostream& stream, const KRecords& records, Value KLinIMItemState::* pValue) {
    stream << records.size() << ' ';
    for (const KLinIMItemState& record : records) {
        stream << record.*pValue << ' ';
    }
    stream << '\n';
}

void WriteLists(std::ostream& stream, const KRecords& tables) {
    WriteList(stream, tables, &KLinIMItemState::mState);
    for (const KLinIMItemState& table : tables) {
        WriteList(stream, table.mChildren, &KLinIMItemState::mState);
    }
    WriteList(stream, tables, &KLinIMItemState::mExpanded);
}

std::ostream& WriteState(std::ostream& stream, const KLinIMItemState& record) {
    return stream << record.mState << ' ' << record.mExpanded << ' ';
}

void WriteTrees(std::ostream& stream, const KRecords& tables, bool hasNames) {
    stream << tables.size() << " \n";
    for (const KLinIMItemState& table : tables) {
        WriteState(stream, table) << (hasNames ? table.mName + ' ' : "") << table.mChildren.size() << ' ';
        for (const KLinIMItemState& slot : table.mChildren) {
            WriteState(stream, slot) << slot.mChildren.size() << ' ';
            for (const KLinIMItemState& frame : slot.mChildren) {
                WriteState(stream, frame);
            }
        }
        stream << '\n';
    }
}

/// Reads a count and that many records. The count comes from the file, so the first failed read ends the list.
template <typename Reader>
bool ReadList(std::istream& stream, KRecords& records, const Reader& readRecord) {
    std::uint32_t count = 0;
    for (ReadToken(stream, count); count > 0; --count) {
        KLinIMItemState record;
        if (!readRecord(record)) {
            break;
        }
        records.push_back(std::move(record));
    }
    return !stream.fail();
}

void ReadLists(std::istream& stream, KRecords& tables) {
    const auto readState = [&stream](KLinIMItemState& record) { return ReadToken(stream, record.mState); };
    ReadList(stream, tables, readState);
    for (KLinIMItemState& table : tables) {
        ReadList(stream, table.mChildren, readState);
    }
    KRecords flags;
    ReadList(stream, flags, [&stream](KLinIMItemState& record) { return ReadToken(stream, record.mExpanded); });
    for (std::size_t index = 0; index < std::min(flags.size(), tables.size()); ++index) {
        tables[index].mExpanded = flags[index].mExpanded;
    }
}

void ReadTrees(std::istream& stream, KRecords& tables, bool hasNames) {
    const auto readState = [&stream](KLinIMItemState& record) {
        return ReadToken(stream, record.mState) && ReadToken(stream, record.mExpanded);
    };
    const auto readSlot = [&](KLinIMItemState& slot) {
        return readState(slot) && ReadList(stream, slot.mChildren, readState);
    };
    ReadList(stream, tables, [&](KLinIMItemState& table) {
        if (!readState(table) || (hasNames && !ReadToken(stream, table.mName))) {
            return false;
        }
        // A table keeps the slots that are there, even if they break off.
        ReadList(stream, table.mChildren, readSlot);
        return true;
    });
}

bool HasOneWordName(const KLinIMItemState& table) {
    return !table.mName.empty() && table.mName.find_first_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

void KLinIMSchedtableData::WriteTextForm(std::ostream& stream, KFileVersion version) const {
    // States that were read from an older layout and have met no database since can't fill a newer one.
    const bool hasTrees = version > kFileVersion50 && mHasFrameRecords;
    const bool hasNames = hasTrees && version >= kFileVersion70 && std::ranges::all_of(mTables, HasOneWordName);
    stream << gKLinIMSchedtableMgrIdentifier << ' ' << (hasNames ? kLayout3 : hasTrees ? kLayout2 : kLayout1) << '\n';
    if (hasTrees) {
        WriteTrees(stream, mTables, hasNames);
    } else {
        WriteLists(stream, mTables);
    }
}

std::istream& operator>>(std::istream& stream, KLinIMSchedtableData& data) {
    const std::string identifier = ReadWord(stream);
    const std::string layout = ReadWord(stream);
    HOST_CHECK(identifier == gKLinIMSchedtableMgrIdentifier);
    data = {};
    if (layout == kLayout1) {
        ReadLists(stream, data.mTables);
        data.mHasFrameRecords = data.mTables.empty();
    } else if (layout == kLayout2 || layout == kLayout3) {
        ReadTrees(stream, data.mTables, layout == kLayout3);
    } else {
        HOST_REPORT("false");
    }
    return stream;
}
