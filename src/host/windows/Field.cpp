#include "host/windows/Field.h"

#include <utility>

namespace {

template <typename Member, typename Value>
KField With(KField field, Member KField::* pMember, Value value) {
    field.*pMember = value;
    return field;
}

}  // namespace

KField KField::Tip(std::string_view tip) const {
    return With(*this, &KField::mTip, tip);
}

KField KField::Width(int characters) const {
    return With(*this, &KField::mWidth, characters);
}

KField KField::Lines(int lines) const {
    return With(*this, &KField::mLines, lines);
}

KField KField::Grows() const {
    return With(*this, &KField::mGrows, true);
}

KField KField::Indented() const {
    return With(*this, &KField::mIsIndented, true);
}

KField KField::Centred() const {
    return With(*this, &KField::mIsCentred, true);
}

KField KField::ReadOnly() const {
    return With(*this, &KField::mIsReadOnly, true);
}

KField KField::Image(KImage image) const {
    return With(*this, &KField::mImage, image);
}

namespace NFields {

using enum KField::KKind;

KField Column(std::vector<KField> fields) {
    return {.mKind = kColumn, .mChildren = std::move(fields)};
}

KField Row(std::vector<KField> fields) {
    return {.mKind = kRow, .mChildren = std::move(fields)};
}

KField Grid(std::vector<KField> rows) {
    return {.mKind = kGrid, .mChildren = std::move(rows)};
}

KField Group(std::string_view title, std::vector<KField> fields, KControlId id) {
    return {kGroup, id, title, std::move(fields)};
}

KField Stretch() {
    return {.mKind = kStretch, .mGrows = true};
}

KField ClientArea() {
    return {.mKind = kClientArea};
}

KField Label(std::string_view text, KControlId id) {
    return {kLabel, id, text};
}

KField Value(KControlId id) {
    return {kValue, id};
}

KField Note(std::string_view text, KControlId id) {
    return {kNote, id, text};
}

KField Button(KControlId id, std::string_view text) {
    return {kButton, id, text};
}

KField CheckBox(KControlId id, std::string_view text) {
    return {kCheckBox, id, text};
}

KField RadioButton(KControlId id, std::string_view text) {
    return {kRadioButton, id, text};
}

KField Edit(KControlId id) {
    return {kEdit, id};
}

KField DropDown(KControlId id) {
    return {kDropDown, id};
}

KField List(KControlId id) {
    return {.mKind = kList, .mId = id, .mGrows = true};
}

KField Tree(KControlId id) {
    return {.mKind = kTree, .mId = id, .mGrows = true};
}

KField StatusBar(KControlId id) {
    return {kStatusBar, id};
}

KField DialogButtons(KControlId help) {
    KField row = Row({Stretch(), Button(kIdOk, "OK"), Button(kIdCancel, "Cancel")});
    if (help != kNoControl) {
        row.mChildren.insert(row.mChildren.begin(), Button(help, "&Help"));
    }
    return row;
}

}  // namespace NFields
