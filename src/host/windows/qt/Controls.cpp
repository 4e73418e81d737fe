/*
 * Builds the Qt widget for one template field and gives it the control interface that the rest of
 * the program works with. MakeControl has MakeWidget pick the class by the field's kind, then
 * applies tip, id, text, image and size. The control classes join a Qt widget to an interface
 * through KControl, and those that report to the window do so through the notifier they were made
 * with. Selecting a row or checking a button from code is not reported, while an edit also reports
 * text that code sets. Drop-downs and lists share KChoice, whose own rows must stay in step with
 * the widget's.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyleOptionFrame>

#include "host/windows/EditValidator.h"
#include "host/windows/qt/PathText.h"
#include "host/windows/qt/Widgets.h"

namespace NWidgets {
namespace {

// What frame and margins take of a control's width, in pixels.
constexpr int kEditPadding = 14;
constexpr int kButtonPadding = 28;

void MakeBold(QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

class KLabel final : public KControl<QLabel, ITextControl> {
public:
    KLabel(const KField& field, KNotifier notifier) : KControl(std::move(notifier)) {
        // Qt would otherwise guess whether a text is markup, and a name with angle brackets in it
        // could lose them.
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignVCenter | (field.mIsCentred ? Qt::AlignHCenter : Qt::AlignLeft));
        if (field.mKind == KField::KKind::kValue) {
            MakeBold(*this);
        } else if (field.mKind == KField::KKind::kNote) {
            constexpr float kSubdued = 0.62F;
            QColor colour = palette().color(QPalette::WindowText);
            // The text colour is made partly transparent rather than replaced by a fixed grey, so
            // a note suits a light or a dark palette.
            colour.setAlphaF(kSubdued);
            QPalette colours = palette();
            colours.setColor(QPalette::WindowText, colour);
            setPalette(colours);
            setWordWrap(true);
        }
    }

    void SetText(std::string_view newText) override { setText(ToQt(newText)); }
    std::string GetText() const override { return text().toStdString(); }
};

class KGroup final : public KControl<QGroupBox, ITextControl> {
public:
    explicit KGroup(KNotifier notifier) : KControl(std::move(notifier)) {
        // Unlike a font, a style sheet is not handed down to the controls within.
        setStyleSheet("QGroupBox { font-weight: bold; }");
    }

    void SetText(std::string_view text) override { setTitle(ToQt(text)); }
    std::string GetText() const override { return title().toStdString(); }
};

class KStatusBar final : public KControl<QStatusBar, ITextControl> {
public:
    explicit KStatusBar(KNotifier notifier) : KControl(std::move(notifier)) { setSizeGripEnabled(false); }

    // Without a timeout the message stays until the next one replaces it.
    void SetText(std::string_view text) override { showMessage(ToQt(text)); }
    std::string GetText() const override { return currentMessage().toStdString(); }
};

template <typename Widget>
class KButton final : public KControl<Widget, IButton> {
public:
    explicit KButton(KNotifier notifier) : KControl<Widget, IButton>(std::move(notifier)) {
        // Qt emits this signal when the user clicks but not from setChecked, so SetChecked never
        // calls the window's handler.
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { this->mNotify(KNotification::kClicked); });
    }

    void SetText(std::string_view text) override { this->setText(ToQt(text)); }
    std::string GetText() const override { return this->text().toStdString(); }
    bool IsChecked() const override { return this->isChecked(); }

    void SetImage(KImage image) override {
        // No higher than the text, so that buttons with and without an image line up.
        const int side = this->fontMetrics().height();
        this->setIconSize({side, side});
        this->setIcon(MakeIcon(image));
    }

    // Checking needs no special care, as the group then releases the other button itself. For
    // unchecking, the group stops being exclusive just for the call. It must be exclusive again
    // afterwards, or the next click would leave two buttons checked.
    void SetChecked(bool isChecked) override {
        // An exclusive group would not let go of its checked button.
        QButtonGroup* pGroup = isChecked ? nullptr : this->group();
        if (pGroup != nullptr) {
            pGroup->setExclusive(false);
        }
        this->setChecked(isChecked);
        if (pGroup != nullptr) {
            pGroup->setExclusive(true);
        }
    }

    /// Gives a long label on a push button the room that a short one has.
    QSize sizeHint() const override {
        // Measured with the mnemonic flag, so the ampersand that marks an access key takes no
        // width. A label of 100 pixels asks for 128, and a larger hint from Qt stands. Check boxes
        // and radio buttons keep Qt's own hint.
        QSize size = Widget::sizeHint();
        if (std::is_same_v<Widget, QPushButton> && !this->text().isEmpty()) {
            const int label = this->fontMetrics().size(Qt::TextShowMnemonic, this->text()).width();
            size.setWidth(std::max(size.width(), label + kButtonPadding));
        }
        return size;
    }
};

// Lets an edit refuse what the rules don't accept. As the answer is Invalid and never
// Intermediate, the edit drops the keystroke at once, so the rules must also accept each partial
// text on the way to a full one. Text set from code is not checked.
class KValidator final : public QValidator {
public:
    KValidator(KCEditValidator rules, QObject* pParent) : QValidator(pParent), mRules(std::move(rules)) {}

    State validate(QString& text, int& /*position*/) const override {
        return mRules.Accepts(text.toStdString()) ? Acceptable : Invalid;
    }

private:
    KCEditValidator mRules;
};

// An edit that shows either plain text or a path. In the second case mPath holds the whole path,
// and the widget shows it whole while it has the focus and shortened to fit otherwise. Changes
// between the two forms are not reported, as the path stays the same.
class KEdit final : public KControl<QLineEdit, IEdit> {
public:
    KEdit(const KField& field, KNotifier notifier) : KControl(std::move(notifier)) {
        // Qt emits this for the user's edits alone, which is why SetText and ShowPath call the
        // notifier themselves.
        connect(this, &QLineEdit::textEdited, this, [this] { mNotify(KNotification::kTextChanged); });
        setAlignment(field.mIsCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        SetReadOnly(field.mIsReadOnly);
    }

    // Ends the showing of a path. If mPath stayed set, the next loss of focus or change of width
    // would write the path over the new text.
    void SetText(std::string_view newText) override {
        // The tooltip named the path that the edit showed.
        if (mPath) {
            mPath.reset();
            setToolTip({});
        }
        setText(ToQt(newText));
        mNotify(KNotification::kTextChanged);
    }

    std::string GetText() const override { return text().toStdString(); }

    /// Selects the text, so that typing replaces it, also where the edit has the focus already.
    void SetFocus() override {
        // The order matters: taking the focus can put the whole path into the edit, and setting a
        // text drops the selection.
        KControl::SetFocus();
        selectAll();
    }

    void SetReadOnly(bool isReadOnly) override {
        setReadOnly(isReadOnly);
        // A fresh palette leaves its colours to be inherited, so making the edit writable again
        // needs no saved colour. Only a read-only edit overrides one, taking the window's
        // background for its own.
        QPalette colours;
        if (isReadOnly) {
            colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        }
        setPalette(colours);
    }

    // Qt doesn't take ownership of a validator, so the edit is made its parent and deletes it.
    void SetValidator(const KCEditValidator& validator) override { setValidator(new KValidator(validator, this)); }

    // The tooltip has the whole path even while the edit shows a shortened one.
    void ShowPath(std::string_view path) override {
        mPath = ToQt(path);
        setToolTip(*mPath);
        setText(hasFocus() ? *mPath : GetShortenedPath());
        mNotify(KNotification::kTextChanged);
    }

protected:
    void focusInEvent(QFocusEvent* pEvent) override {
        // Before the edit takes the focus, so that the whole path is what a tab selects.
        if (mPath) {
            setText(*mPath);
        }
        QLineEdit::focusInEvent(pEvent);
    }

    void focusOutEvent(QFocusEvent* pEvent) override {
        QLineEdit::focusOutEvent(pEvent);
        ShortenShownPath();
    }

    void resizeEvent(QResizeEvent* pEvent) override {
        QLineEdit::resizeEvent(pEvent);
        // A change of height leaves the room for text as it was. The first resize comes with an
        // invalid old size, whose width is -1, so a path that was set before the layout is fitted
        // then.
        if (pEvent->size().width() != pEvent->oldSize().width()) {
            ShortenShownPath();
        }
    }

private:
    /// While the user is in the edit, the whole path stays, and with it what they have selected.
    void ShortenShownPath() {
        if (mPath && !hasFocus()) {
            setText(GetShortenedPath());
        }
    }

    // Needs mPath to be set. Widths are rounded up before the comparison: with room for 120 pixels
    // a text of 119.3 fits, while one of 120.2 counts as 121 and doesn't.
    QString GetShortenedPath() const {
        const QFontMetricsF metrics(font());
        const qreal room = GetTextRoom();
        return ShortenPath(*mPath,
                           [&](const QString& text) { return std::ceil(metrics.horizontalAdvance(text)) <= room; });
    }

    /// In pixels: what a left-aligned text may take before the edit scrolls it.
    qreal GetTextRoom() const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents =
            style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
        const QFontMetrics metrics = fontMetrics();
        // The edit keeps a margin on either side, a pixel for the cursor and room for glyphs that reach beyond their
        // advance.
        constexpr int kLineMargin = 2;
        constexpr int kCursor = 1;
        // A negative bearing means that a glyph reaches beyond its advance, and positive ones
        // count as zero. With contents 200 pixels wide and bearings of -1 and 0, the room is 200 -
        // 4 - 1 - 1 = 194.
        const int overhang = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
        return contents.width() - 2 * kLineMargin - kCursor - overhang;
    }

    /// Unset unless the edit shows a path.
    std::optional<QString> mPath;
};

/// Keeps the rows of a drop-down or a list as they were given, since a name need not be valid UTF-8.
template <typename Widget>
class KChoice : public KControl<Widget, IChoice> {
public:
    using KControl<Widget, IChoice>::KControl;

    void Clear() override {
        // Keeps a handler from running between the two steps, when the widget is empty but mRows
        // still has its rows.
        const QSignalBlocker silence(this);
        this->clear();
        mRows.clear();
    }

    // Returns the index of the new row, 0 for the first. Qt selects the first item that an empty
    // drop-down gets, so the selection from before is put back: filling one from empty leaves it
    // without a selection until Select is called.
    int Add(std::string_view text, std::any rowData) override {
        const std::optional<int> selection = this->GetSelection();
        mRows.push_back({std::string(text), std::move(rowData)});
        this->addItem(ToQt(text));
        this->Select(selection);
        return GetCount() - 1;
    }

    int GetCount() const override { return static_cast<int>(mRows.size()); }
    // Throws std::out_of_range for a row that doesn't exist, a negative one included.
    std::string GetText(int row) const override { return mRows.at(row).mText; }
    // The reference holds until the next Add or Clear, since either can move or destroy the rows.
    const std::any& GetData(int row) const override { return mRows.at(row).mData; }

private:
    struct KRow {
        std::string mText;
        std::any mData;
    };

    std::vector<KRow> mRows;
};

class KDropDown final : public KChoice<QComboBox> {
public:
    explicit KDropDown(KNotifier notifier) : KChoice(std::move(notifier)) {
        // Qt emits this only when the user picks an item, even the one already selected. Select
        // therefore needs no signal blocker here, unlike in KList.
        connect(this, &QComboBox::activated, this, [this] { mNotify(KNotification::kSelectionChanged); });
        // The width doesn't follow the longest item, so adding a long name can't widen the window.
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    }

    void Select(std::optional<int> row) override { setCurrentIndex(row.value_or(-1)); }

    std::optional<int> GetSelection() const override {
        return currentIndex() >= 0 ? std::optional(currentIndex()) : std::nullopt;
    }
};

class KList final : public KChoice<QListWidget> {
public:
    explicit KList(KNotifier notifier) : KChoice(std::move(notifier)) {
        connect(this, &QListWidget::itemSelectionChanged, this, [this] { mNotify(KNotification::kSelectionChanged); });
        connect(this, &QListWidget::itemDoubleClicked, this, [this] { mNotify(KNotification::kDoubleClicked); });
    }

    // Qt reports a changed selection whoever made it, so the signal is blocked here to keep the
    // handler for the user's choices. No row becomes -1, which clears the selection.
    void Select(std::optional<int> row) override {
        const QSignalBlocker silence(this);
        setCurrentRow(row.value_or(-1), QItemSelectionModel::ClearAndSelect);
    }

    std::optional<int> GetSelection() const override {
        // Asks for the selected rows rather than the current one, because a list can have a
        // current row that is not selected.
        const QModelIndexList rows = selectedIndexes();
        return rows.isEmpty() ? std::nullopt : std::optional(rows.front().row());
    }
};

// The widget comes without a parent, and the caller has to put it into a layout. Kinds without a
// case become a label, so those that only arrange others must be dealt with before this.
QWidget* MakeWidget(const KField& field, KNotifier notifier) {
    using enum KField::KKind;
    switch (field.mKind) {
        case kGroup:
            return new KGroup(std::move(notifier));
        case kButton:
            return new KButton<QPushButton>(std::move(notifier));
        case kCheckBox:
            return new KButton<QCheckBox>(std::move(notifier));
        case kRadioButton:
            return new KButton<QRadioButton>(std::move(notifier));
        case kEdit:
            return new KEdit(field, std::move(notifier));
        case kDropDown:
            return new KDropDown(std::move(notifier));
        case kList:
            return new KList(std::move(notifier));
        case kTree:
            return MakeTree(std::move(notifier));
        case kStatusBar:
            return new KStatusBar(std::move(notifier));
        default:
            return new KLabel(field, std::move(notifier));
    }
}

// Turns sizes in characters and lines into pixels; zero leaves Qt's own. With digits 7 pixels
// wide, a width of 10 gives 10 * 7 + 14 = 84. An edit that doesn't grow is also held to that as
// its maximum, while for other controls it is only the least.
void SetSize(QWidget& widget, const KField& field) {
    if (field.mWidth > 0) {
        const int width = widget.fontMetrics().horizontalAdvance('0') * field.mWidth + kEditPadding;
        widget.setMinimumWidth(width);
        if (field.mKind == KField::KKind::kEdit && !field.mGrows) {
            widget.setMaximumWidth(width);
        }
    }
    if (field.mLines > 0) {
        widget.setMinimumHeight(widget.fontMetrics().lineSpacing() * field.mLines);
    }
    QSizePolicy policy = widget.sizePolicy();
    // A hidden control keeps its place, so its neighbours don't move when it comes and goes.
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

}  // namespace

QWidget* MakeControl(const KField& field, KNotifier notifier) {
    QWidget* pWidget = MakeWidget(field, std::move(notifier));
    pWidget->setToolTip(ToQt(field.mTip));
    if (field.mId != kNoControl) {
        pWidget->setObjectName(QString::number(static_cast<int>(field.mId)));
    }
    if (!field.mText.empty()) {
        // For an edit this already calls the notifier, so that must be ready to be called while
        // the form is still being built. A text on a kind that has no ITextControl throws
        // std::bad_cast.
        dynamic_cast<ITextControl&>(*pWidget).SetText(field.mText);
    }
    if (field.mImage) {
        dynamic_cast<IButton&>(*pWidget).SetImage(*field.mImage);
    }
    SetSize(*pWidget, field);
    return pWidget;
}

}  // namespace NWidgets
