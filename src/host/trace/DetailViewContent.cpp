/*
 * Finds groups and rows by their exact title or label, taking the first of several equal ones, and
 * writes the whole content as plain text.
 */
#include "host/trace/DetailViewContent.h"

#include <algorithm>

const KDetailViewContent::KRow* KDetailViewContent::KGroup::FindRow(std::string_view label) const {
    const auto found = std::ranges::find(mRows, label, &KRow::GetLabel);
    return found != mRows.end() ? &*found : nullptr;
}

const KDetailViewContent::KGroup* KDetailViewContent::FindGroup(std::string_view title) const {
    const auto found = std::ranges::find(mGroups, title, &KGroup::GetTitle);
    return found != mGroups.end() ? &*found : nullptr;
}

std::string KDetailViewContent::ToText() const {
    std::string text;
    for (const KGroup& group : mGroups) {
        text += group.GetTitle();
        text += '\n';
        for (const KRow& row : group.GetRows()) {
            std::string line = "  " + row.GetLabel();
            if (!row.GetValue().IsEmpty()) {
                // The indent alone is 2 characters, so a longer line has a label that needs a
                // space before the value. Without a label the value directly follows the indent.
                line += line.size() > 2 ? " " : "";
                line += row.GetValue().ToString();
            }
            text += line;
            text += '\n';
        }
    }
    return text;
}
