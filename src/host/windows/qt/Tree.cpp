/*
 * Puts the tree control on top of QTreeWidget. Each row is one object with two faces, a Qt item
 * and an ITreeItem: the tree hands out the second, while Qt owns the first. Calls from the program
 * change rows directly or, for icons, by way of a cache in the tree; what the user does comes back
 * as notifications and through the handlers. Select, Clear and Expand block the tree's signals, so
 * the program's own changes don't come back to it as news. Columns have to be set before rows are
 * added, because a row takes its alignment when it is made.
 */
#include "host/windows/Tree.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QTreeWidget>

#include "host/windows/qt/Widgets.h"

namespace NWidgets {
namespace {

// Named ahead because a row keeps a reference to its tree; the row methods that call the tree are
// defined below it for the same reason.
class KTree;

class KItem final : public QTreeWidgetItem, public ITreeItem {
public:
    // The new row adds itself to `parentItem`, which owns it from then on, so nobody else may
    // delete it.
    KItem(KTree& tree, QTreeWidgetItem& parentItem, std::string_view label, std::any itemData);

    ITreeItem& AddChild(std::string_view label, std::any itemData) override {
        return *new KItem(mTree, *this, label, std::move(itemData));
    }

    // Null for a root: Qt reports no parent for a top-level item, even though it hangs from the
    // invisible root.
    ITreeItem* GetParent() const override { return static_cast<KItem*>(parent()); }
    std::vector<ITreeItem*> GetChildren() const override { return GetChildrenOf(*this); }
    const std::any& GetData() const override { return mData; }
    void SetText(int column, std::string_view label) override { setText(column, ToQt(label)); }
    void SetImage(std::optional<int> image) override;
    void SetOverlay(std::optional<int> image) override;
    void Enable(bool isEnabled) override;
    bool IsEnabled() const override { return mIsEnabled; }
    void Expand(bool isExpanded) override;

    // Static and written for the Qt type, because the invisible root that GetRoots passes is a
    // plain QTreeWidgetItem. The casts hold because AddRoot and AddChild put nothing but KItems
    // into the tree.
    static std::vector<ITreeItem*> GetChildrenOf(const QTreeWidgetItem& item) {
        std::vector<ITreeItem*> children;
        children.reserve(item.childCount());
        for (int index = 0; index < item.childCount(); ++index) {
            children.push_back(static_cast<KItem*>(item.child(index)));
        }
        return children;
    }

private:
    KTree& mTree;
    std::any mData;
    // Image and overlay are both remembered, since the icon is made from the pair and a change of
    // one must not lose the other.
    std::optional<int> mImage;
    std::optional<int> mOverlay;
    bool mIsEnabled = true;
};

class KTree final : public KControl<QTreeWidget, ITree> {
public:
    explicit KTree(KNotifier notifier) : KControl(std::move(notifier)) {
        setAlternatingRowColors(true);
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        header()->setSectionsMovable(false);
        UsePaleSelection();
        connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { mNotify(KNotification::kSelectionChanged); });
        connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* pItem) { OnExpanded(*pItem, true); });
        connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* pItem) { OnExpanded(*pItem, false); });
    }

    // Aligns the heading alone; rows that exist already keep the alignment they were made with.
    void SetColumns(const std::vector<KTreeColumn>& columns) override {
        mColumns = columns;
        setColumnCount(static_cast<int>(columns.size()));
        for (int column = 0; column < columnCount(); ++column) {
            headerItem()->setText(column, ToQt(columns[column].mHeading));
        }
        Align(*headerItem());
        ShareWidth();
    }

    void SetImages(KBitmapId bitmap) override {
        mImages = KResources<KBitmap>::Load(bitmap).mImages;
        // The cache is keyed by index, and an index may mean another picture in the new bitmap.
        // Rows keep their present icon until SetImage or SetOverlay is called on them.
        mIcons.clear();
    }

    void SetHandlers(KTreeHandlers handlers) override { mHandlers = std::move(handlers); }

    void Clear() override {
        const QSignalBlocker silence(this);
        clear();
    }

    ITreeItem& AddRoot(std::string_view text, std::any itemData) override {
        return *new KItem(*this, *invisibleRootItem(), text, std::move(itemData));
    }

    std::vector<ITreeItem*> GetRoots() const override { return KItem::GetChildrenOf(*invisibleRootItem()); }

    // `item` must be a row of this tree, as the cast is unchecked.
    void Select(ITreeItem& item) override {
        const QSignalBlocker silence(this);
        setCurrentItem(static_cast<KItem*>(&item));
    }

    // Null when nothing is selected, because value(0) of an empty list is a null pointer.
    ITreeItem* GetSelection() const override { return static_cast<KItem*>(selectedItems().value(0)); }

    void Align(QTreeWidgetItem& item) const {
        for (int column = 0; const KTreeColumn& format : mColumns) {
            item.setTextAlignment(column++, Qt::AlignVCenter | (format.mIsCentred ? Qt::AlignHCenter : Qt::AlignLeft));
        }
    }

    // Makes an icon at the first request for a pair and reuses it afterwards. A missing image is a
    // key of its own, so {2, none} and {2, 9} are two entries.
    QIcon GetIcon(std::optional<int> image, std::optional<int> overlay) {
        const auto [entry, isNew] = mIcons.try_emplace({image, overlay});
        if (isNew) {
            entry->second = MakeIcon(GetImage(image), GetImage(overlay));
        }
        return entry->second;
    }

private:
    // No index gives a default KImage; one past the end of the bitmap throws std::out_of_range.
    KImage GetImage(std::optional<int> index) const { return index ? mImages.at(*index) : KImage{}; }

    /// The images tell an item's state by their colour, which the usual highlight would drown.
    void UsePaleSelection() {
        constexpr float kOpacity = 0.25F;
        QPalette colours = palette();
        QColor highlight = colours.color(QPalette::Highlight);
        highlight.setAlphaF(kOpacity);
        colours.setColor(QPalette::Highlight, highlight);
        // Selected text keeps its ordinary colour, since the one meant for a solid highlight could
        // be hard to read on a pale one.
        colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
        setPalette(colours);
    }

    void ShareWidth() {
        for (int column = 0; const KTreeColumn& format : mColumns) {
            // Rounded down to whole pixels: 30 percent of a viewport 405 wide is 12150 / 100, so
            // 121.
            setColumnWidth(column++, viewport()->width() * format.mPercent / 100);
        }
    }

    void OnExpanded(QTreeWidgetItem& item, bool isExpanded) const {
        if (mHandlers.mExpanded) {
            RunHandler([&] { mHandlers.mExpanded(static_cast<KItem&>(item), isExpanded); });
        }
    }

    void resizeEvent(QResizeEvent* pEvent) override {
        QTreeWidget::resizeEvent(pEvent);
        ShareWidth();
    }

    void keyPressEvent(QKeyEvent* pEvent) override {
        // The toolkit takes Space for a search by name, which may move the selection under the handler.
        if (pEvent->key() != Qt::Key_Space || GetSelection() == nullptr) {
            QTreeWidget::keyPressEvent(pEvent);
        }
        // Comes after the base class, so that on an arrow key the handler already sees the new
        // selection. Space is reported too, although the base class doesn't get it while a row is
        // selected.
        if (mHandlers.mKeyDown) {
            RunHandler([&] { mHandlers.mKeyDown(ToKey(pEvent->key())); });
        }
    }

    void contextMenuEvent(QContextMenuEvent* pEvent) override {
        const bool isByMouse = pEvent->reason() == QContextMenuEvent::Mouse;
        // The mouse asks for the row under the pointer, the keyboard for the current one. A click
        // on empty space finds null and opens no menu.
        auto* pItem = static_cast<KItem*>(isByMouse ? itemAt(pEvent->pos()) : currentItem());
        if (pItem == nullptr || !mHandlers.mContextMenu) {
            return;
        }
        // The row is made current before the menu opens, so that a handler that asks for the
        // selection finds the same row. Signals are not blocked here: a change of selection is
        // notified first.
        setCurrentItem(pItem);
        const QPoint at = isByMouse ? pEvent->globalPos() : viewport()->mapToGlobal(visualItemRect(pItem).bottomLeft());
        RunHandler([&] { mHandlers.mContextMenu(*pItem, {at.x(), at.y()}); });
    }

    std::vector<KTreeColumn> mColumns;
    std::vector<KImage> mImages;
    std::map<std::pair<std::optional<int>, std::optional<int>>, QIcon> mIcons;
    KTreeHandlers mHandlers;
};

KItem::KItem(KTree& tree, QTreeWidgetItem& parentItem, std::string_view label, std::any itemData)
    : mTree(tree), mData(std::move(itemData)) {
    setText(0, ToQt(label));
    tree.Align(*this);
    parentItem.addChild(this);
}

void KItem::SetImage(std::optional<int> image) {
    mImage = image;
    setIcon(0, mTree.GetIcon(mImage, mOverlay));
}

void KItem::SetOverlay(std::optional<int> image) {
    mOverlay = image;
    setIcon(0, mTree.GetIcon(mImage, mOverlay));
}

void KItem::Enable(bool isEnabled) {
    // Disabling only greys the text. Qt's item flags stay as they are, so the row can still be
    // selected and opened. The empty QVariant removes the colour, and the palette's applies again.
    mIsEnabled = isEnabled;
    const QVariant ink = isEnabled ? QVariant() : QVariant(mTree.palette().brush(QPalette::PlaceholderText));
    for (int column = 0; column < mTree.columnCount(); ++column) {
        setData(column, Qt::ForegroundRole, ink);
    }
}

void KItem::Expand(bool isExpanded) {
    // Keeps itemExpanded and itemCollapsed from reaching OnExpanded, which would call the handler
    // for a change that the program made itself.
    const QSignalBlocker silence(mTree);
    setExpanded(isExpanded);
}

}  // namespace

QWidget* MakeTree(KNotifier notifier) {
    return new KTree(std::move(notifier));
}

}  // namespace NWidgets
