#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/base/SymbolListItem.h"
#include "host/trace/TraceCell.h"
#include "host/trace/TraceColumn.h"

class ITraceDetailViewContent;
class ITraceLineEventSpecificData;
class ITraceLineEventSpecificDataExtender;
class ITraceRuntime;

/// Whether the trace shows times from the start of the measurement or from the line before.
enum class KTraceTimeMode : std::uint8_t { kRelative = 0, kAbsolute = 1 };

/// What a line is asked to fill for one column. The trace makes a new one for each request.
struct KTraceControlLineItem {
    KTraceCell mCell;
    KTraceTimeMode mTimeMode = KTraceTimeMode::kAbsolute;
    /// The line's event-specific data; null when it has none. The trace owns it.
    ITraceLineEventSpecificData* mpEventSpecificData = nullptr;
};

/// The same for a cell of a sub-line.
struct KTraceViewLineItem {
    KTraceCell mCell;
};

/// In which order the signals of a frame are listed.
enum class KTraceControlSignalSortCriteria : std::int32_t { kUnsorted = 0, kByName = 1, kByPosition = 2 };

/// Where a sub-line stands: the first element is its index among its line's sub-lines, counted from 0; a further
/// element would index a sub-line of that sub-line.
using KTraceSublineIdentifier = std::vector<std::int32_t>;

struct KTraceControlSublineInformation {
    KTraceSublineIdentifier mSublineIdentifier;
    KTraceControlSignalSortCriteria mSortCriteria = KTraceControlSignalSortCriteria::kUnsorted;
};

/// How the sub-lines of a line are laid out; kNoSublines for none.
enum class KTraceControlSublineLayoutIdentifier : std::int32_t { kNoSublines = -1, kNameAndValue = 1 };

/// A colour as 0x00BBGGRR.
using KColorRef = std::uint32_t;

/// How a line is drawn. A colour index is one of the trace's own colours; highlighting adds colours of a category.
struct KTraceControlLineDisplayAttributes {
    static constexpr std::uint32_t kHasColorIndex = 0x04;

    std::uint32_t mFlags = 0;
    std::int32_t mColorIndex = 0;
    std::optional<KColorRef> mTextColor;
    std::optional<KColorRef> mBackgroundColor;
};
using KTraceViewLineDisplayAttributes = KTraceControlLineDisplayAttributes;

/// Bits of a frame's data that a sub-line's signal covers, counted from bit 0 of byte 0.
struct KTraceBitRange {
    std::uint32_t mStartBit = 0;
    std::uint32_t mBitCount = 0;

    bool operator==(const KTraceBitRange&) const = default;
};
using KTraceDataHighlighting = std::vector<KTraceBitRange>;

/// What the trace asks of anything that it shows as a line. The answers that are int give 1 for filled or yes,
/// 0 for empty or no.
class ITraceLine {
public:
    virtual void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const = 0;
    /// Fills the cell of one column.
    virtual int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const = 0;
    /// The one value that stands for the whole line, if there is such a value.
    virtual int GetSingleLineValue(KTraceCell& value) const = 0;

    // Sub-lines. `level` is 0 for the sub-lines of the line itself.
    virtual int HasSublines(int level) const = 0;
    virtual int GetSublineCount(int level) const = 0;
    virtual KTraceControlSublineLayoutIdentifier SublineGetLayout(
        const KTraceControlSublineInformation& info) const = 0;
    virtual int SublineHasSublines(const KTraceControlSublineInformation& info) const = 0;
    /// `column` is a KTraceSublineColumn.
    virtual int SublineGetItem(const KTraceControlSublineInformation& info, KTraceSublineColumn column,
                               KTraceViewLineItem& item) const = 0;
    virtual int SublineGetSublineCount(const KTraceControlSublineInformation& info) const = 0;
    virtual void SublineGetDisplayAttributes(const KTraceControlSublineInformation& info,
                                             KTraceViewLineDisplayAttributes& attributes) const = 0;
    virtual int SublineGetPhysicalValue(const KTraceControlSublineInformation& info, double& value) const = 0;
    virtual int SublineGetName(const KTraceControlSublineInformation& info, std::string& name) const = 0;

    virtual void GetDetailViewContent(ITraceDetailViewContent& content) const = 0;

    /// Whether the line passes the trace's capture filters.
    virtual int ShallBeShown(ITraceRuntime* pRuntime) const = 0;
    /// Whether single bytes of the column can be coloured.
    virtual int ColumnSupportsByteColoring(KTraceControlColumn column) const = 0;

    /// The data of a new line, or null; `pData` is data to fill in place of new data (may be null), `create`
    /// non-zero lets the line make new data. The trace owns what it gets.
    virtual ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                 ITraceLineEventSpecificData* pData,
                                                                 int create) const = 0;
    virtual int SupportsEventSpecificData() const = 0;
    /// The bits of the data that the requested sub-lines' signals cover.
    virtual int GetDataHighlightingInformation(const std::vector<KTraceSublineIdentifier>& sublines,
                                               KTraceControlSignalSortCriteria criteria,
                                               KTraceDataHighlighting& highlighting) const = 0;

    virtual int GetSymbolicEvent(KSymbolListItem& item) const = 0;
    virtual int GetSymbolicSignal(int index, KTraceControlSignalSortCriteria criteria, KSymbolListItem& item) const = 0;
    /// Hands the event to the runtime's trace box, if it has one to give.
    virtual void TraceBoxAction(ITraceRuntime* pRuntime) const = 0;

protected:
    virtual ~ITraceLine() = default;
};
