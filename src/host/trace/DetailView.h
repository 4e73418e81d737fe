#pragma once

#include <string_view>

class KTraceCell;

/// One labelled value of a detail view.
class ITraceDetailViewRow {
public:
    virtual void SetValueText(std::string_view text) = 0;
    /// For a typed value.
    virtual KTraceCell& GetValueCell() = 0;

protected:
    virtual ~ITraceDetailViewRow() = default;
};

class ITraceDetailViewGroup {
public:
    /// The row lives as long as the content.
    virtual ITraceDetailViewRow& AddRow(std::string_view label) = 0;

protected:
    virtual ~ITraceDetailViewGroup() = default;
};

/// What the trace shows of the selected event: groups of labelled values.
class ITraceDetailViewContent {
public:
    /// The group lives as long as the content. `flag` is 1 for a group that starts open.
    virtual ITraceDetailViewGroup& AddGroup(std::string_view title, std::string_view description, int flag) = 0;

protected:
    virtual ~ITraceDetailViewContent() = default;
};
