/*
 * Builds the channel's schedule tables from the database and carries the user's states from one
 * build to the next. Reading fills only mStoredStates; RebuildFromDatabase then creates fresh
 * tables, applies those states and settles which table runs. A database change captures the
 * current states first and takes the same path. Writing captures too, so it saves what the tables
 * hold now.
 */
#include "lin/master/LinIMSchedtableMgr.h"

#include <algorithm>

#include "lin/base/TextualEntry.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/master/ImLinData.h"

void KLinIMSchedtableMgr::CopyFrom(const KLinIMSchedtableMgr& other) {
    mStoredStates = other.mStoredStates;
    mTables = other.mTables;
    mDatabaseName = other.mDatabaseName;
    mAppChannel = other.mAppChannel;
}

void KLinIMSchedtableMgr::RebuildFromDatabase() {
    mTables.clear();
    mAppChannel.reset();
    mDatabaseName.clear();
    if (mpOwner == nullptr) {
        return;
    }
    mAppChannel = mpOwner->GetAppChannel(&mDatabaseName);
    const KChannel channel = mAppChannel->mChannel;
    if (const TarnLib::ILINBus* pBus = channel != kNoChannel ? GetLinBusForChannel(channel) : nullptr) {
        for (std::int32_t index = 0; const TarnLib::ILINScheduleTable* pTable : pBus->GetScheduleTables()) {
            mTables.emplace_back(*pTable, index++);
        }
    }
    if (!mTables.empty()) {
        mTables.front().SetState(KTableState::kRunning);
    }
    // The order matters: stored states replace the first table's running default, sporadic frames
    // are reset afterwards so that their stored states don't survive, and the start table is
    // chosen from the restored states.
    mStoredStates.ApplyTo(mTables);
    ResetSporadicFrames();
    ChooseStartTable();
}

void KLinIMSchedtableMgr::ResetSporadicFrames() {
    for (KLinIMTable& table : mTables) {
        for (KLinIMEntry& slot : table.GetSlots()) {
            if (slot.GetSlotType() == KSlotType::kSporadic) {
                std::ranges::for_each(slot.GetAssocFrames(),
                                      [](KLinIMAssocFrame& frame) { frame.SetState(KAssocFrameState::kOnRequest); });
            }
        }
    }
}

void KLinIMSchedtableMgr::ChooseStartTable() {
    const auto first = std::ranges::find_if(mTables, &KLinIMTable::HasSlots);
    if (first == mTables.end()) {
        return;
    }
    // The first table with slots is the fallback, and the last running table with slots overrides
    // it. If tables 0 and 2 are running but 0 has no slots, the choice moves from 1 to 2; both are
    // turned off, then 2 is turned on.
    KLinIMTable* pStart = &*first;
    for (KLinIMTable& table : mTables) {
        if (table.GetState() == KTableState::kRunning) {
            table.SetState(KTableState::kInactive);
            pStart = table.HasSlots() ? &table : pStart;
        }
    }
    pStart->SetState(KTableState::kRunning);
}

void KLinIMSchedtableMgr::OnVellumChanged() {
    if (mpOwner == nullptr || mpOwner->GetBlock() == nullptr || mpOwner->IsDoOpen()) {
        return;
    }
    // Has to precede the rebuild, which clears the tables and knows only mStoredStates.
    mStoredStates = CaptureStates();
    RebuildFromDatabase();
    mpOwner->UpdateView(KImLinData::KViewUpdateType::kTablesRebuilt);
}

// An unset mAppChannel equals no channel, so the answer is false after a rebuild without an owner.
bool KLinIMSchedtableMgr::IsSameChannelAndDatabase(const KAppChannel* pChannel, const std::string& databaseName) const {
    return pChannel != nullptr && !databaseName.empty() && mAppChannel == *pChannel && mDatabaseName == databaseName;
}

KLinIMTable* KLinIMSchedtableMgr::GetTable(std::int32_t index) {
    return index >= 0 && index < std::ssize(mTables) ? &mTables[index] : nullptr;
}

KLinIMTable* KLinIMSchedtableMgr::FindTableByRuntimeMode(KTableState mode) {
    const auto found = std::ranges::find(mTables, mode, &KLinIMTable::GetRuntimeMode);
    return found != mTables.end() ? &*found : nullptr;
}

KLinIMSchedtableData KLinIMSchedtableMgr::CaptureStates() const {
    return mTables.empty() ? mStoredStates : KLinIMSchedtableData(mTables);
}

KBool KLinIMSchedtableMgr::WriteObject() const {
    return WriteCatching([this] { WritePersistentMember(CaptureStates()); });
}

// The states reach the tables only at the next RebuildFromDatabase. Until then any existing tables
// take precedence in CaptureStates, so writing would save their states instead of those just read.
void KLinIMSchedtableMgr::ReadFields(int /*version*/) {
    ReadTextualObject(mStoredStates);
}

void KLinIMSchedtableMgr::WriteTextForm(std::ostream& stream, KFileVersion version) const {
    CaptureStates().WriteTextForm(stream, version);
}

std::istream& operator>>(std::istream& stream, KLinIMSchedtableMgr& manager) {
    return stream >> manager.mStoredStates;
}
