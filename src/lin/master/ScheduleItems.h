#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/database/ScheduleTable.h"
#include "lin/master/LINTreeInterface.h"

// The states are stored as their numbers, and a file may hold others.

enum class KTableState : std::int16_t { kRunning = 0, kInactive = 1, kOnWakeup = 2 };
enum class KSlotState : std::int16_t { kEnabled = 0, kEnabledOnce = 1, kDisabled = 2 };

/// An event-triggered frame's are kAlways; those of a sporadic slot wait for a request.
enum class KAssocFrameState : std::int16_t { kAlways = 0, kOnce = 1, kOnRequest = 2 };

enum class KSlotType : std::uint8_t {
    kUnknown,
    kUnconditional,
    kDiagnostic,
    kEventTriggered,
    kSporadic,
    kAssignFrameId,
    kUnassignFrameId,
    kAssignNad,
    kFreeFormat,
    kAssignFrameIdRange,
    kSaveConfiguration,
    kDataDump,
    kConditionalChangeNad,
};

/// What the items show of a database frame.
struct KFrameFacts {
    explicit KFrameFacts(const TarnLib::ILINFrame& frame);

    std::string mName;
    std::uint8_t mId;
    unsigned mLength;
    KLinChecksumModel mChecksumModel;
    bool mIsDynamic;
};

/// One of the frames that share an event-triggered or a sporadic slot.
class KLinIMAssocFrame final : public KLINTreeInterface {
public:
    KLinIMAssocFrame(const TarnLib::ILINFrame& frame, std::int32_t index, KAssocFrameState state)
        : KLINTreeInterface(index), mFrame(frame), mState(state) {}

    KType GetType() const override { return kFrameAssoc; }
    std::string GetItemText() const override;
    std::string GetInfoText() const override;
    bool IsExpanded() const override { return false; }
    void SetExpanded(bool /*isExpanded*/) override {}
    std::string GetIdText() const override;

    std::uint8_t GetFrameId() const { return mFrame.mId; }
    KAssocFrameState GetState() const { return mState; }
    void SetState(KAssocFrameState state) { mState = state; }

private:
    KFrameFacts mFrame;
    KAssocFrameState mState;
};

/// A slot as the database describes it.
class KLINEntry : public KLINTreeInterface {
public:
    KType GetType() const override { return kEntry; }
    std::string GetItemText() const override;
    std::string GetInfoText() const override;
    std::string GetIdText() const override;

    KSlotType GetSlotType() const;
    std::string GetCommandText() const;

    /// In ms.
    float GetDelay() const { return mDelay; }
    std::string GetDelayText() const;

protected:
    KLINEntry(const TarnLib::ILINScheduleSlot& slot, std::int32_t index);

private:
    TarnLib::KSlotKind mKind;
    KFrameFacts mFrame;
    float mDelay;
};

/// A slot with what the user has made of it.
class KLinIMEntry final : public KLINEntry {
public:
    KLinIMEntry(const TarnLib::ILINScheduleSlot& slot, std::int32_t index);

    bool IsExpanded() const override { return mIsExpanded; }
    void SetExpanded(bool isExpanded) override { mIsExpanded = isExpanded; }

    KSlotState GetState() const { return mState; }
    void SetState(KSlotState state) { mState = state; }

    std::span<KLinIMAssocFrame> GetAssocFrames() { return mAssocFrames; }
    std::span<const KLinIMAssocFrame> GetAssocFrames() const { return mAssocFrames; }

    /// Null beyond the list.
    KLinIMAssocFrame* GetAssocFrame(std::int32_t index);

private:
    void AddAssocFrames(const TarnLib::ILINFrame& frame, KAssocFrameState state);

    KSlotState mState = KSlotState::kEnabled;
    std::vector<KLinIMAssocFrame> mAssocFrames;
    bool mIsExpanded = false;
};

/// A schedule table as the database describes it, with its slots.
class KLINTable : public KLINTreeInterface {
public:
    KType GetType() const override { return kTable; }
    std::string GetItemText() const override { return mName; }
    std::string GetInfoText() const override;
    std::string GetIdText() const override { return {}; }

    const std::string& GetName() const { return mName; }
    bool HasSlots() const { return !mSlots.empty(); }
    std::span<KLinIMEntry> GetSlots() { return mSlots; }
    std::span<const KLinIMEntry> GetSlots() const { return mSlots; }

    /// Null beyond the list.
    KLinIMEntry* GetSlot(std::int32_t index);

protected:
    KLINTable(const TarnLib::ILINScheduleTable& table, std::int32_t index);

private:
    std::string mName;
    std::vector<KLinIMEntry> mSlots;
};

/// A schedule table with what the user and the real-time side have made of it.
class KLinIMTable final : public KLINTable {
public:
    KLinIMTable(const TarnLib::ILINScheduleTable& table, std::int32_t index) : KLINTable(table, index) {}

    bool IsExpanded() const override { return mIsExpanded; }
    void SetExpanded(bool isExpanded) override { mIsExpanded = isExpanded; }

    /// What the user has asked for. A measurement starts with the table that is kRunning.
    KTableState GetState() const { return mState; }
    void SetState(KTableState state) { mState = state; }

    /// kRunning for the table that the real-time side has reported last.
    KTableState GetRuntimeMode() const { return mRuntimeMode; }
    void SetRuntimeMode(KTableState mode) { mRuntimeMode = mode; }

private:
    KTableState mRuntimeMode = KTableState::kInactive;
    KTableState mState = KTableState::kInactive;
    bool mIsExpanded = false;
};
