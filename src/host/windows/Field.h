#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/windows/Ids.h"
#include "host/windows/Image.h"

/// One control of a template, or a container of further fields. The functions of NFields make them. Fields follow
/// one another in tab order, and an "&" in a text marks its access key.
struct KField {
    enum class KKind : std::uint8_t {
        kColumn,
        kRow,
        kGrid,
        kGroup,
        kStretch,
        kClientArea,
        kLabel,
        kValue,
        kNote,
        kButton,
        kCheckBox,
        kRadioButton,
        kEdit,
        kDropDown,
        kList,
        kTree,
        kStatusBar,
    };

    KField Tip(std::string_view tip) const;

    /// In characters. An edit keeps this width unless it Grows(); for other controls it is the least.
    KField Width(int characters) const;

    /// The least height of a list or a tree.
    KField Lines(int lines) const;

    /// Takes the room that is left over in its row or column.
    KField Grows() const;

    /// Stands below the text of the check box or radio button on which it depends.
    KField Indented() const;

    KField Centred() const;
    KField ReadOnly() const;
    KField Image(KImage image) const;

    KKind mKind = KKind::kColumn;
    KControlId mId = kNoControl;
    std::string_view mText{};
    std::vector<KField> mChildren{};
    std::string_view mTip{};
    std::optional<KImage> mImage{};
    int mWidth = 0;
    int mLines = 0;
    bool mGrows = false;
    bool mIsIndented = false;
    bool mIsCentred = false;
    bool mIsReadOnly = false;
};

namespace NFields {

/// Radio buttons that stand in the same container, or begin rows of it, exclude one another.
KField Column(std::vector<KField> fields);

/// The row's labels are greyed along with its first edit or drop-down, and their access keys lead there.
KField Row(std::vector<KField> fields);

/// Rows whose fields line up in columns. A field that is no row spans them all.
KField Grid(std::vector<KField> rows);

/// A titled frame around a column.
KField Group(std::string_view title, std::vector<KField> fields, KControlId id = kNoControl);

/// Empty room that pushes its neighbours apart.
KField Stretch();

/// The place that a child window fills.
KField ClientArea();

KField Label(std::string_view text, KControlId id = kNoControl);

/// A text that the program fills in, shown in bold.
KField Value(KControlId id);

/// An explanation in a subdued colour, wrapped to the width of its container.
KField Note(std::string_view text, KControlId id = kNoControl);

KField Button(KControlId id, std::string_view text);
KField CheckBox(KControlId id, std::string_view text);
KField RadioButton(KControlId id, std::string_view text);
KField Edit(KControlId id);
KField DropDown(KControlId id);
KField List(KControlId id);
KField Tree(KControlId id);
KField StatusBar(KControlId id);

/// A dialog's last row: Help on the left if there is such a button, OK and Cancel on the right.
KField DialogButtons(KControlId help = kNoControl);

}  // namespace NFields
