/*
 * Turns a template's tree of fields into nested Qt layouts filled with controls, and returns what
 * the window needs to work with them. One KBuilder serves one call of BuildForm: it walks the
 * fields depth first, in template order, and collects controls, tab stops and radio groups on the
 * way. Steps that need finished widgets come later: labels are linked once their row is made, and
 * the tab order is set once the window has its layout.
 */
#include <algorithm>

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "host/windows/qt/Widgets.h"

namespace NWidgets {
namespace {

using enum KField::KKind;

// In pixels.
constexpr int kWindowMargin = 12;
constexpr int kSectionSpacing = 10;
constexpr int kRowSpacing = 6;
constexpr int kColumnSpacing = 8;

// Whether it takes spare width. This passes upwards: one growing edit makes its row grow, and the
// column around that too.
bool Grows(const KField& field) {
    return field.mKind != kStretch && (field.mGrows || std::ranges::any_of(field.mChildren, Grows));
}

/// Whether it takes the height that its column has to spare.
bool GrowsDown(const KField& field) {
    return field.mKind == kList || field.mKind == kTree || field.mKind == kClientArea ||
           std::ranges::any_of(field.mChildren, GrowsDown);
}

/// Greys a label whenever the control that it names is disabled.
class KLabelFollower final : public QObject {
public:
    // The label owns the follower, so neither needs deleting by hand. As its buddy, the control
    // gets the focus when the label's access key is pressed.
    KLabelFollower(QLabel& label, QWidget& control) : QObject(&label), mLabel(label) {
        label.setBuddy(&control);
        control.installEventFilter(this);
    }

    bool eventFilter(QObject* pControl, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::EnabledChange) {
            mLabel.setEnabled(static_cast<QWidget*>(pControl)->isEnabled());
        }
        // The event is only watched. Returning true would keep it from the control, which must
        // redraw itself.
        return false;
    }

private:
    QLabel& mLabel;
};

/// Turns a template's fields into widgets and layouts.
class KBuilder {
public:
    KBuilder(QWidget& window, const std::function<KNotifier(KControlId)>& makeNotifier)
        : mWindow(window), mMakeNotifier(makeNotifier) {}

    KForm Build(const KTemplate& layout) {
        QBoxLayout* pColumn = MakeColumn(layout.mFields);
        const int margin = layout.mHasMargin ? kWindowMargin : 0;
        pColumn->setContentsMargins(margin, margin, margin, margin);
        pColumn->setSpacing(layout.mHasMargin ? kSectionSpacing : 0);
        mWindow.setLayout(pColumn);
        // Has to follow setLayout, which makes the widgets children of the window: Qt orders only
        // widgets of the same window.
        for (std::size_t index = 1; index < mTabStops.size(); ++index) {
            QWidget::setTabOrder(mTabStops[index - 1], mTabStops[index]);
        }
        mForm.mpFirstTabStop = mTabStops.empty() ? nullptr : mTabStops.front();
        // One and the same top-level field must grow both ways. A wide edit above a list that
        // doesn't grow in width leaves the window at a fixed size.
        mForm.mIsResizable =
            std::ranges::any_of(layout.mFields, [](const KField& field) { return Grows(field) && GrowsDown(field); });
        return mForm;
    }

private:
    /// The radio buttons of one container.
    class KRadioScope {
    public:
        // Opens a new group, and the destructor brings back the outer one, so radio buttons after
        // a nested column join those before it. Qt alone would go by the parent widget, and
        // separate columns in a window share that. Columns and grids open a scope; a row doesn't,
        // so its buttons belong to the container around it.
        explicit KRadioScope(KBuilder& builder)
            : mBuilder(builder), mpOuter(std::exchange(builder.mpRadioGroup, new QButtonGroup(&builder.mWindow))) {}
        KRadioScope(const KRadioScope&) = delete;
        ~KRadioScope() { mBuilder.mpRadioGroup = mpOuter; }

    private:
        KBuilder& mBuilder;
        QButtonGroup* mpOuter;
    };

    /// Every field is put into a layout of its own, which carries its indentation.
    QLayout* MakeField(const KField& field) {
        QLayout* pLayout = MakeContent(field);
        if (field.mIsIndented) {
            const QStyle& style = *mWindow.style();
            const int indent =
                style.pixelMetric(QStyle::PM_IndicatorWidth) + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            // The indent is the width of a check box's indicator and the gap after it, so the
            // field lines up with the label of a check box above. With 16 and 6 pixels that is 22.
            pLayout->setContentsMargins(indent, 0, 0, 0);
        }
        return pLayout;
    }

    QLayout* MakeContent(const KField& field) {
        switch (field.mKind) {
            case kColumn:
                return MakeColumn(field.mChildren);
            case kRow:
                return MakeRow(field.mChildren);
            case kGrid:
                return MakeGrid(field.mChildren);
            case kClientArea:
                // Stays empty here; the form hands it out as the place for a child window.
                return mForm.mpClientArea = new QVBoxLayout;
            default:
                auto* pCell = new QHBoxLayout;
                if (field.mKind == kStretch) {
                    pCell->addSpacerItem(new QSpacerItem(0, 0));
                } else {
                    AddWidget(*pCell, field);
                }
                return pCell;
        }
    }

    void AddWidget(QBoxLayout& cell, const KField& field) {
        QWidget* pWidget = MakeControl(field, mMakeNotifier(field.mId));
        // Keyed by the field's address, by which LinkLabels finds the widget again. The template
        // must therefore stay in place during the build.
        mWidgets[&field] = pWidget;
        if (field.mId != kNoControl) {
            mForm.mControls[field.mId] = dynamic_cast<IControl*>(pWidget);
        }
        // A group is entered before its children, so the tab order is the order of the template.
        if ((pWidget->focusPolicy() & Qt::TabFocus) != 0) {
            mTabStops.push_back(pWidget);
        }
        if (field.mKind == kGroup) {
            pWidget->setLayout(MakeColumn(field.mChildren));
        } else if (field.mKind == kRadioButton) {
            mpRadioGroup->addButton(static_cast<QAbstractButton*>(pWidget));
        } else if (field.mKind == kButton) {
            static_cast<QPushButton*>(pWidget)->setDefault(field.mId == kIdOk);
        }
        // Without an alignment Qt would centre an edit of limited width in a wider cell.
        const bool keepsWidth = field.mKind == kEdit && !field.mGrows;
        cell.addWidget(pWidget, 0, keepsWidth ? Qt::AlignLeft : Qt::Alignment());
    }

    QBoxLayout* MakeColumn(const std::vector<KField>& fields) {
        const KRadioScope radios(*this);
        auto* pColumn = new QVBoxLayout;
        pColumn->setSpacing(kRowSpacing);
        for (const KField& field : fields) {
            pColumn->addLayout(MakeField(field), field.mKind == kStretch || GrowsDown(field) ? 1 : 0);
        }
        // The added stretch has factor 0. It packs the fields at the top, but yields to a stretch
        // field, which has factor 1.
        if (std::ranges::none_of(fields, GrowsDown)) {
            pColumn->addStretch();
        }
        return pColumn;
    }

    QBoxLayout* MakeRow(const std::vector<KField>& fields) {
        auto* pRow = new QHBoxLayout;
        pRow->setSpacing(kColumnSpacing);
        bool isFilled = false;
        for (const KField& field : fields) {
            // mGrows is tested on its own because Grows is false for a stretch field, which may
            // still be meant to push its neighbours apart.
            const bool fills = field.mGrows || field.mKind == kGroup || Grows(field);
            pRow->addLayout(MakeField(field), fills ? 1 : 0);
            isFilled |= fills;
        }
        if (!isFilled) {
            pRow->addStretch(1);
        }
        LinkLabels(fields);
        return pRow;
    }

    QGridLayout* MakeGrid(const std::vector<KField>& rows) {
        const KRadioScope radios(*this);
        auto* pGrid = new QGridLayout;
        pGrid->setHorizontalSpacing(kColumnSpacing);
        pGrid->setVerticalSpacing(kRowSpacing);
        bool isFilled = false;
        for (int line = 0; const KField& row : rows) {
            if (row.mKind != kRow) {
                // A field that isn't a row gets a line of its own across all columns.
                pGrid->addLayout(MakeField(row), line++, 0, 1, -1);
                continue;
            }
            for (int column = 0; const KField& field : row.mChildren) {
                pGrid->addLayout(MakeField(field), line, column);
                if (Grows(field)) {
                    pGrid->setColumnStretch(column, 1);
                    isFilled = true;
                }
                ++column;
            }
            LinkLabels(row.mChildren);
            ++line;
        }
        if (!isFilled) {
            // Gives the spare width to an empty column past the last. With columns 0 and 1 in use,
            // column 2 takes it and the fields stay together on the left.
            pGrid->setColumnStretch(pGrid->columnCount(), 1);
        }
        return pGrid;
    }

    // All plain labels of a row follow its first edit or drop-down, so a unit behind the edit
    // greys along with the name before it. The row's widgets must exist by now, or at() throws.
    void LinkLabels(const std::vector<KField>& row) {
        const auto input = std::ranges::find_if(
            row, [](const KField& field) { return field.mKind == kEdit || field.mKind == kDropDown; });
        for (const KField& field : row) {
            if (input != row.end() && field.mKind == kLabel) {
                new KLabelFollower(*static_cast<QLabel*>(mWidgets.at(&field)), *mWidgets.at(&*input));
            }
        }
    }

    QWidget& mWindow;
    const std::function<KNotifier(KControlId)>& mMakeNotifier;
    KForm mForm;
    std::map<const KField*, QWidget*> mWidgets;
    std::vector<QWidget*> mTabStops;
    QButtonGroup* mpRadioGroup = nullptr;
};

}  // namespace

KForm BuildForm(QWidget& window, const KTemplate& layout, const std::function<KNotifier(KControlId)>& makeNotifier) {
    return KBuilder(window, makeNotifier).Build(layout);
}

}  // namespace NWidgets
