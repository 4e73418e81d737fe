#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/windows/Controls.h"
#include "host/windows/Ids.h"
#include "host/windows/Input.h"

/// A row of a tree. It lives until the tree is cleared.
class ITreeItem {
public:
    virtual ITreeItem& AddChild(std::string_view text, std::any data) = 0;

    /// Null for a root item.
    virtual ITreeItem* GetParent() const = 0;
    virtual std::vector<ITreeItem*> GetChildren() const = 0;
    virtual const std::any& GetData() const = 0;

    virtual void SetText(int column, std::string_view text) = 0;

    /// Both are indexes into the tree's bitmap; the overlay is drawn over the image.
    virtual void SetImage(std::optional<int> image) = 0;
    virtual void SetOverlay(std::optional<int> image) = 0;

    /// A disabled item is drawn grey, but the user can still select it and open its menu.
    virtual void Enable(bool isEnabled) = 0;
    virtual bool IsEnabled() const = 0;

    virtual void Expand(bool isExpanded) = 0;

protected:
    virtual ~ITreeItem() = default;
};

struct KTreeColumn {
    std::string mHeading;
    int mPercent;  ///< Share of the tree's width, kept when it is resized.
    bool mIsCentred = false;
};

/// What the user does in a tree, beyond KNotification::kSelectionChanged. Any of them may be empty.
struct KTreeHandlers {
    std::function<void(ITreeItem& item, bool isExpanded)> mExpanded{};
    std::function<void(KKey key)> mKeyDown{};

    /// The item is selected by then.
    std::function<void(ITreeItem& item, KPoint position)> mContextMenu{};
};

class ITree : public IControl {
public:
    virtual void SetColumns(const std::vector<KTreeColumn>& columns) = 0;
    virtual void SetImages(KBitmapId bitmap) = 0;
    virtual void SetHandlers(KTreeHandlers handlers) = 0;

    virtual void Clear() = 0;
    virtual ITreeItem& AddRoot(std::string_view text, std::any data) = 0;
    virtual std::vector<ITreeItem*> GetRoots() const = 0;

    virtual void Select(ITreeItem& item) = 0;

    /// Null without a selection.
    virtual ITreeItem* GetSelection() const = 0;
};
