#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/database/VellumEventMgr.h"
#include "lin/master/LinIMSchedtableData.h"

class KImLinData;

inline constexpr int kSchedtableNotification = 15;

/// The schedule tables of an interactive master's channel. The user's states outlast changes of the database, and
/// times without one. A rebuild ends all references to items.
class KLinIMSchedtableMgr final : public KPersistentBase, public KVellumChangedSinkHelper<kSchedtableNotification> {
public:
    /// Without an owner there are never any tables.
    explicit KLinIMSchedtableMgr(KImLinData* pOwner) : mpOwner(pOwner) {}

    /// Takes over everything but the owner.
    void CopyFrom(const KLinIMSchedtableMgr& other);

    /// Applies the states that were read or captured last, and leaves one table running.
    void RebuildFromDatabase();

    /// Rebuilds the tables with the states that they have now, and tells the window.
    void OnVellumChanged() override;

    /// Whether the tables were built for them. False for null and the empty name.
    bool IsSameChannelAndDatabase(const KAppChannel* pChannel, const std::string& databaseName) const;
    const std::string& GetDatabaseName() const { return mDatabaseName; }

    std::span<KLinIMTable> GetTables() { return mTables; }
    std::span<const KLinIMTable> GetTables() const { return mTables; }
    bool HasMoreThanOneTable() const { return mTables.size() > 1; }

    /// These two give null if there is none.
    KLinIMTable* GetTable(std::int32_t index);
    KLinIMTable* FindTableByRuntimeMode(KTableState mode);

    KBool WriteObject() const override;
    void ReadFields(int version);

    void WriteTextForm(std::ostream& stream, KFileVersion version) const;
    friend std::istream& operator>>(std::istream& stream, KLinIMSchedtableMgr& manager);

private:
    /// Without tables there is nothing to capture, and the stored states stand.
    KLinIMSchedtableData CaptureStates() const;

    void ResetSporadicFrames();
    void ChooseStartTable();

    KLinIMSchedtableData mStoredStates;
    KImLinData* mpOwner;
    std::vector<KLinIMTable> mTables;
    std::string mDatabaseName;
    std::optional<KAppChannel> mAppChannel;
};
