#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "host/archive/PersistentBase.h"
#include "lin/master/ScheduleItems.h"

/// The stored state of a table, a slot or an associated frame.
struct KLinIMItemState final : KPersistentBase {
    KBool WriteObject() const override;
    void ReadFields(int version);

    bool IsExpanded() const { return mExpanded == 1; }

    std::int16_t mState = 0;
    std::int32_t mExpanded = 0;
    std::vector<KLinIMItemState> mChildren;

    /// Only a table has one, and only since layout V3.
    std::string mName;
};

/// The states of a channel's tables, apart from the database that the tables come from.
class KLinIMSchedtableData final : public KPersistentBase {
public:
    KLinIMSchedtableData() = default;

    /// Captures the states.
    explicit KLinIMSchedtableData(std::span<const KLinIMTable> tables);

    /// By name, or by position if the states have no names. What doesn't fit a table keeps its default; by position
    /// the tables behind it do so too.
    void ApplyTo(std::span<KLinIMTable> tables) const;

    KBool WriteObject() const override;
    void ReadFields(int version);

    void WriteTextForm(std::ostream& stream, KFileVersion version) const;
    friend std::istream& operator>>(std::istream& stream, KLinIMSchedtableData& data);

private:
    void ApplyByName(std::span<KLinIMTable> tables) const;
    void ApplyByPosition(std::span<KLinIMTable> tables) const;

    /// False if the table has more slots or frames than were stored.
    bool ApplyToSlots(const KLinIMItemState& stored, KLinIMTable& table) const;

    std::vector<KLinIMItemState> mTables;

    /// Layout V1 has none.
    bool mHasFrameRecords = true;
};
