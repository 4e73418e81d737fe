#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/windows/Image.h"

class KCEditValidator;

/// What a control tells its window. Only the user causes these, except for kTextChanged and the focus.
enum class KNotification : std::uint8_t {
    kClicked,      ///< A button of any kind, or a menu command.
    kTextChanged,  ///< Also for every IEdit::SetText and IEdit::ShowPath, even of the same text.
    kSelectionChanged,
    kDoubleClicked,
    kFocusGained,
    kFocusLost,
};

/// A control belongs to its window and ends with it.
class IControl {
public:
    virtual void Enable(bool isEnabled) = 0;
    virtual bool IsEnabled() const = 0;

    /// A hidden control keeps its place.
    virtual void Show(bool isShown) = 0;

    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void SetToolTip(std::string_view text) = 0;

protected:
    virtual ~IControl() = default;
};

/// Labels, values, notes, groups and status bars are no more than this.
class ITextControl : public IControl {
public:
    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

/// A push button, a check box or a radio button.
class IButton : public ITextControl {
public:
    /// Checking a radio button unchecks the rest of its group; unchecking it leaves none checked.
    virtual void SetChecked(bool isChecked) = 0;
    virtual bool IsChecked() const = 0;

    virtual void SetImage(KImage image) = 0;
};

class IEdit : public ITextControl {
public:
    /// A read-only edit stays enabled.
    virtual void SetReadOnly(bool isReadOnly) = 0;

    /// Filters what the user enters, but not SetText.
    virtual void SetValidator(const KCEditValidator& validator) = 0;

    /// Shows `path` shortened until the edit shows all of it, and anew whenever its width changes: first the middle of
    /// the folders gives way, down to an ellipsis and the last separator, and only then the start of the file name,
    /// behind an ellipsis. The whole path is the tooltip, and the text while the edit has the focus. SetText ends it.
    virtual void ShowPath(std::string_view path) = 0;
};

/// A drop-down or a list. Rows count from 0, and adding one selects nothing.
class IChoice : public IControl {
public:
    virtual void Clear() = 0;

    /// Returns the new row.
    virtual int Add(std::string_view text, std::any data = {}) = 0;

    virtual int GetCount() const = 0;
    virtual std::string GetText(int row) const = 0;
    virtual const std::any& GetData(int row) const = 0;

    virtual void Select(std::optional<int> row) = 0;
    virtual std::optional<int> GetSelection() const = 0;

    /// The first row for which `isWanted(row)` holds.
    template <typename Predicate>
    std::optional<int> Find(Predicate isWanted) const {
        for (int row = 0; row < GetCount(); ++row) {
            if (isWanted(row)) {
                return row;
            }
        }
        return std::nullopt;
    }

    /// Empty without a selection.
    std::string GetSelectedText() const { return GetSelection() ? GetText(*GetSelection()) : std::string(); }

    template <typename Data>
    std::optional<Data> GetSelectedData() const {
        return GetSelection() ? std::optional(std::any_cast<Data>(GetData(*GetSelection()))) : std::nullopt;
    }
};
