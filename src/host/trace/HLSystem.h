#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/trace/TraceLine.h"

/// The colour that windows paint their background in.
KColorRef GetWindowColor();

/// How the trace shows the events of one category of a bus system.
struct KTNEventHLInfo {
    std::int32_t mCategoryId = 0;
    std::uint8_t mIsGroup = 0;
    std::uint8_t mIsTextColorUsed = 0;
    std::uint8_t mIsBackgroundColorUsed = 0;
    KColorRef mTextColor = 0;
    KColorRef mBackgroundColor = 0;
};

/// A bus system of the trace's high-level event tree: its categories, their groups and their colours.
class KTNHLSystem {
public:
    KTNHLSystem() = default;
    KTNHLSystem(const KTNHLSystem&) = delete;
    KTNHLSystem& operator=(const KTNHLSystem&) = delete;
    virtual ~KTNHLSystem() = default;

    virtual std::unique_ptr<KTNHLSystem> Clone() const = 0;
    virtual std::vector<KTNEventHLInfo>& GetItems() { return mItems; }
    virtual const std::vector<KTNEventHLInfo>& GetItems() const { return mItems; }
    virtual int GetSysType() const = 0;
    virtual std::string GetSysTypeName() const = 0;
    virtual std::string GetSysTypeAsDisplayStr() const { return GetSysTypeName(); }
    /// False for a category that the system hasn't.
    virtual bool GetDefaultHilighting(int categoryId, KTNEventHLInfo& item) const = 0;
    virtual std::string GetItemName(int categoryId) const = 0;
    virtual bool IsGroup(int categoryId) const = 0;

    bool IsEnabled() const { return mIsEnabled; }
    void Enable(bool isEnabled) { mIsEnabled = isEnabled; }
    /// False for a category that the system hasn't.
    bool GetItemHilighting(int categoryId, KTNEventHLInfo& item) const;
    bool SetItemHilighting(int categoryId, const KTNEventHLInfo& item);
    /// Gives every item the system's default.
    void ResetToDefault();

protected:
    void CopyData(const KTNHLSystem& other);

private:
    KTNEventHLInfo* FindItem(int categoryId);

    std::vector<KTNEventHLInfo> mItems;
    bool mIsEnabled = true;
};
