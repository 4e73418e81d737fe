/*
 * Describes the LIN event categories from one constant table in which a row's index is the
 * category id. The constructor makes one item per row, stamps its id, group mark and colour flags,
 * and then lets the base class reset the items to their defaults. Name, group and default colour
 * queries read the same table, so a category is changed in one place, together with the enum in
 * the header. An id outside the table is turned down before it can be used as an index.
 */
#include "lin/trace/TNHLSystemLin.h"

#include <array>
#include <string_view>

#include "host/base/Check.h"
#include "lin/base/Initialization.h"

namespace {

// As 0x00BBGGRR.
constexpr KColorRef kBlack = 0x000000;
constexpr KColorRef kRed = 0x0000FF;
constexpr KColorRef kGreen = 0x008000;
// The high byte is blue in this order, so 0xFF0000 is blue and not red.
constexpr KColorRef kBlue = 0xFF0000;

struct KCategoryRow {
    std::string_view mName;
    bool mIsGroup;
    KColorRef mTextColor;  ///< Groups have none.
};

// The order must follow KCategory, since the id is the index: kReceiveError is 7 and finds
// "Receive Error" in row 7. A row left out at the end would still compile and give a category with
// an empty name.
constexpr std::array<KCategoryRow, KTNHLSystemLin::kCategoryCount> kCategories{{
    {"Frame Events", true, kBlack},
    {"Unconditional Frame", false, kBlack},
    {"Event-Triggered Frame", false, kBlack},
    {"Master Request", false, kBlack},
    {"Slave Response", false, kBlack},
    {"Error Events", true, kBlack},
    {"Transmission Error", false, kRed},
    {"Receive Error", false, kRed},
    {"Checksum Error", false, kRed},
    {"Other Error Events", false, kRed},
    {"NM Events", true, kBlack},
    {"Wakeup Signal", false, kGreen},
    {"Sleep Command", false, kGreen},
    {"Status Events", true, kBlack},
    {"Schedule Change", false, kBlue},
    {"Sleep Mode Change", false, kBlue},
    {"Other Status Events", false, kBlue},
}};

bool IsCategory(int categoryId) {
    return categoryId >= 0 && categoryId < KTNHLSystemLin::kCategoryCount;
}

}  // namespace

KTNHLSystemLin::KTNHLSystemLin() {
    Enable(true);
    GetItems().resize(kCategoryCount);
    for (int id = 0; id < kCategoryCount; ++id) {
        KTNEventHLInfo& item = GetItems()[static_cast<std::size_t>(id)];
        item.mCategoryId = id;
        item.mIsGroup = IsGroup(id);
        item.mIsTextColorUsed = 1;
        item.mIsBackgroundColorUsed = 1;
    }
    // Comes after the loop, when each item already has its id and group mark.
    ResetToDefault();
}

std::unique_ptr<KTNHLSystem> KTNHLSystemLin::Clone() const {
    auto pClone = std::make_unique<KTNHLSystemLin>();
    pClone->CopyData(*this);
    return pClone;
}

// A group also gives true, but its two colours stay as the caller passed them; only the flags are
// set.
bool KTNHLSystemLin::GetDefaultHilighting(int categoryId, KTNEventHLInfo& item) const {
    if (!IsCategory(categoryId)) {
        return false;
    }
    item.mIsTextColorUsed = 1;
    item.mIsBackgroundColorUsed = 1;
    const KCategoryRow& row = kCategories[static_cast<std::size_t>(categoryId)];
    if (!row.mIsGroup) {
        item.mBackgroundColor = GetWindowColor();
        item.mTextColor = row.mTextColor;
    }
    return true;
}

std::string KTNHLSystemLin::GetItemName(int categoryId) const {
    if (!HOST_CHECK_AS(IsCategory(categoryId), "0")) {
        return "Unknown";
    }
    return std::string(kCategories[static_cast<std::size_t>(categoryId)].mName);
}

bool KTNHLSystemLin::IsGroup(int categoryId) const {
    // The range test comes first, so -1 or 17 gives false without a read from the table.
    return IsCategory(categoryId) && kCategories[static_cast<std::size_t>(categoryId)].mIsGroup;
}

std::unique_ptr<KTNHLSystem> CreateKTNHLSystemLin() {
    TQAssertInitializedLinDll();
    return std::make_unique<KTNHLSystemLin>();
}
