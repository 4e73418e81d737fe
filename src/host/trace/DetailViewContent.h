#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "host/trace/DetailView.h"
#include "host/trace/TraceCell.h"

/// The detail view that the trace fills for the selected event: groups of labelled values, in their order.
class KDetailViewContent final : public ITraceDetailViewContent {
public:
    class KRow final : public ITraceDetailViewRow {
    public:
        explicit KRow(std::string_view label) : mLabel(label) {}

        void SetValueText(std::string_view text) override { mValue.SetText(text); }
        KTraceCell& GetValueCell() override { return mValue; }

        const std::string& GetLabel() const { return mLabel; }
        const KTraceCell& GetValue() const { return mValue; }

    private:
        std::string mLabel;
        KTraceCell mValue;
    };

    class KGroup final : public ITraceDetailViewGroup {
    public:
        KGroup(std::string_view title, std::string_view description, int flag)
            : mTitle(title), mDescription(description), mFlag(flag) {}

        KRow& AddRow(std::string_view label) override { return mRows.emplace_back(label); }

        const std::string& GetTitle() const { return mTitle; }
        const std::string& GetDescription() const { return mDescription; }
        int GetFlag() const { return mFlag; }
        /// Null past the last row.
        const KRow* FindRow(std::string_view label) const;
        const std::deque<KRow>& GetRows() const { return mRows; }

    private:
        std::string mTitle;
        std::string mDescription;
        int mFlag;
        std::deque<KRow> mRows;  ///< A deque, so that a row that was handed out stays where it is.
    };

    KGroup& AddGroup(std::string_view title, std::string_view description, int flag) override {
        return mGroups.emplace_back(title, description, flag);
    }

    const std::deque<KGroup>& GetGroups() const { return mGroups; }
    /// Null if there is no group of that title.
    const KGroup* FindGroup(std::string_view title) const;

    /// A line for each group title and, indented, one for each row: its label and its value.
    std::string ToText() const;

private:
    std::deque<KGroup> mGroups;
};
