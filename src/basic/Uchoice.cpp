/*
 * Implements the choice dialog of one basic-data table. The constructor takes every name, caption
 * and grid column from the kind's ChoiceDialogInfo, then adds a filter edit and three buttons.
 * Each time the dialog is shown it clears the filter and lists every row; each keystroke reopens
 * the query narrowed by name. "选择" writes the current row's name into the caller's field only for
 * a caller mode the dialog writes for, and subclasses supply the add dialog.
 */
#include "basic/Uchoice.h"

#include "tools/GuiButtons.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The name column's cells on a light green ground.
class NameTint : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base initialisation so the tint replaces whatever ground the model or
        // style gave; it reaches only the name column through the delegate installed in the
        // constructor.
        option->backgroundBrush = QColor(0xE1, 0xFF, 0xE1);
    }
};

}  // namespace

TFchoice::TFchoice(ChoiceKind kind, QWidget* parent)
    : TPickDialog(choiceDialog(kind).queryName(), choiceDialog(kind).sourceName(), choiceDialog(kind).columns, parent),
      info_(choiceDialog(kind))
{
    setObjectName(QStringLiteral("F") + info_.table + u'2');
    setWindowTitle(info_.caption);
    makeGrid();
    // makeGrid must run first because DBGrid1 and DS come from it; the delegate is parented to the
    // grid and goes with it.
    DBGrid1->setItemDelegateForColumn(DS->columnOf(info_.nameField), new NameTint(DBGrid1));

    Label1 = new QLabel(info_.label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(220);
    Label1->setBuddy(Edit1);
    xuan = namedButton(QStringLiteral("xuan"), QStringLiteral("选择"), this);
    xin = namedButton(QStringLiteral("xin"), QStringLiteral("新增"), this);
    guan = namedButton(QStringLiteral("guan"), QStringLiteral("关闭"), this);

    auto* filter = new QVBoxLayout;
    filter->addWidget(Label1);
    filter->addWidget(Edit1);
    auto* panel = new QHBoxLayout;
    panel->addLayout(filter);
    panel->addStretch();
    for (auto* b : {xuan, xin, guan}) panel->addWidget(b, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(panel);

    int width = 0;
    for (const auto& c : info_.columns) width += c.width;
    // Columns summing to 700 give a width of 760; anything past 840 is held at 900 and the grid
    // scrolls.
    setFixedSize(std::min(width + 60, 900), 440);  // wider tables scroll

    connect(Edit1, &QLineEdit::textChanged, this, &TFchoice::Edit1Change);
    Guard::onClick(xuan, this, [this] { xuanClick(); });
    Guard::onClick(xin, this, [this] { runAddDialog(AQ); });
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click goes through the "选择" button, so it takes the same guarded path and checks.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, xuan, &QPushButton::click);
    Keys::enterClicks(Edit1, xuan);
    Keys::enterClicks(DBGrid1, xuan);
    Keys::escClicks(this, guan);
}

void TFchoice::setMode(ChoiceMode mode, QLineEdit* target)
{
    mode_ = mode;
    setModeText(modeText(mode), target);
}

void TFchoice::FormShow()
{
    // Blocked so clearing the edit does not fire Edit1Change and open the query a second time; the
    // unfiltered open follows explicitly.
    const QSignalBlocker quiet(Edit1);
    Edit1->clear();
    openFiltered(*AQ, info_, {});
    DBGrid1->setFocus();
}

void TFchoice::Edit1Change() { openFiltered(*AQ, info_, Edit1->text()); }

void TFchoice::xuanClick()
{
    if (AQ->isEmpty()) {
        Msg::warn(info_.nothingToChoose());
        return;
    }
    // The name is written only when a target field and a mode were set and the mode is in this
    // dialog's list (the supplier dialog takes only Tjcg and Tjct); otherwise the dialog still
    // closes as accepted with the field unchanged.
    if (target() && mode_ && info_.writesFor(*mode_)) target()->setText(AQ->text(info_.nameField));
    accept();
}
