/*
 * Stores the highlighting of a bus system's categories and finds entries by a linear search for
 * the category id. Derived classes supply the defaults.
 */
#include "host/trace/HLSystem.h"

#include <algorithm>

KColorRef GetWindowColor() {
    constexpr KColorRef kWhite = 0xFFFFFF;
    return kWhite;
}

bool KTNHLSystem::GetItemHilighting(int categoryId, KTNEventHLInfo& item) const {
    const auto found = std::ranges::find(mItems, categoryId, &KTNEventHLInfo::mCategoryId);
    if (found == mItems.end()) {
        return false;
    }
    item = *found;
    return true;
}

bool KTNHLSystem::SetItemHilighting(int categoryId, const KTNEventHLInfo& item) {
    KTNEventHLInfo* pItem = FindItem(categoryId);
    if (pItem == nullptr) {
        return false;
    }
    *pItem = item;
    // The given item may carry another category's id; the entry has to keep its own, or later
    // searches would miss it.
    pItem->mCategoryId = categoryId;
    return true;
}

void KTNHLSystem::ResetToDefault() {
    for (KTNEventHLInfo& item : GetItems()) {
        // The id is passed by value, so the call may overwrite the whole item, id included.
        GetDefaultHilighting(item.mCategoryId, item);
    }
}

void KTNHLSystem::CopyData(const KTNHLSystem& other) {
    mItems = other.mItems;
    mIsEnabled = other.mIsEnabled;
}

KTNEventHLInfo* KTNHLSystem::FindItem(int categoryId) {
    const auto found = std::ranges::find(mItems, categoryId, &KTNEventHLInfo::mCategoryId);
    return found != mItems.end() ? &*found : nullptr;
}
