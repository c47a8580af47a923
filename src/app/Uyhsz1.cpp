/*
 * Lists the operators of table yhsz in DBGrid1, with the single column yhmc, through query
 * AQyhsz1. Each show reopens the query with the first row chosen. 新增 and 修改 open Ftjyh1 in the Add
 * or Edit task, 删除 removes the chosen operator after checks and a confirmation, and 权限 opens
 * Fquanxian1. The chosen operator is read from the dataset's current record through selected().
 * After an add or delete, reopen keeps the cursor near where it was.
 */
#include "app/Uyhsz1.h"

#include "app/Operators.h"
#include "app/Uquanxian1.h"
#include "app/Utjyh1.h"
#include "data/TDM1.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "tools/GuiButtons.h"
#include "data/GuiGuard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFyhsz1> Fyhsz1;

TFyhsz1::TFyhsz1(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fyhsz1"));
    setWindowTitle(QStringLiteral("操作员设置"));
    AQyhsz1 = DM1->query(QStringLiteral("AQyhsz1"), this);
    DSyhsz1 = new DataSource(AQyhsz1, this);
    DSyhsz1->setObjectName(QStringLiteral("DSyhsz1"));
    DSyhsz1->setColumns({{QStringLiteral("yhmc"), QStringLiteral("用户名称"), 200}});

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DSyhsz1);
    DBGrid1->setFixedSize(240, 260);

    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("新增"), this);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("删除"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("修改"), this);
    BitBtn4 = namedButton(QStringLiteral("BitBtn4"), QStringLiteral("权限"), this);
    BitBtn5 = namedButton(QStringLiteral("BitBtn5"), QStringLiteral("关闭"), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2, BitBtn4}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BitBtn5);
    auto* top = new QHBoxLayout(this);
    top->addWidget(DBGrid1);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    Guard::onClick(BitBtn2, this, [this] { BitBtn2Click(); });
    Guard::onClick(BitBtn3, this, [this] { BitBtn3Click(); });
    Guard::onClick(BitBtn4, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, &QDialog::reject);
    // A double click runs 修改 through its button, so it gets the same empty-list check.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, BitBtn2, &QPushButton::click);
    Keys::enterAsTab(DBGrid1);
    Keys::escClicks(this, BitBtn5);
}

void TFyhsz1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    reopen(0);
}

// Reopens on all operators, the cursor on `row` (or the last one).
void TFyhsz1::reopen(int row)
{
    // Painting is held off while the query reopens, then turned back on before the row is chosen.
    DBGrid1->setUpdatesEnabled(false);
    AQyhsz1->setSQL(QStringLiteral("SELECT * FROM yhsz"));
    AQyhsz1->open();
    DBGrid1->setUpdatesEnabled(true);
    // The row is clamped to the last record: with 3 operators, row 5 gives min(5, 2) = 2. An empty
    // result chooses nothing.
    if (!AQyhsz1->isEmpty()) DBGrid1->selectRow(std::min(row, AQyhsz1->recordCount() - 1));
}

QString TFyhsz1::selected() const { return AQyhsz1->isEmpty() ? QString() : AQyhsz1->text(QStringLiteral("yhmc")); }

void TFyhsz1::BitBtn1Click()
{
    showModal(Ftjyh1, this, [](TFtjyh1* d) { d->setTask(TFtjyh1::Task::Add); });
    // Reopens after the add dialog closes, since operators may have been added, passing the
    // current record number so the cursor stays put.
    reopen(AQyhsz1->recNo());
}

void TFyhsz1::BitBtn2Click()
{
    if (AQyhsz1->isEmpty()) {
        Msg::warn(QStringLiteral("没有操作员可修改！"));
        return;
    }
    const QString name = selected();
    showModal(Ftjyh1, this, [&name](TFtjyh1* d) { d->setTask(TFtjyh1::Task::Edit, name); });
}

void TFyhsz1::BitBtn3Click()
{
    if (AQyhsz1->isEmpty()) {
        Msg::warn(QStringLiteral("没有操作员可删除！"));
        return;
    }
    const QString name = selected();
    // The administrator is refused before the confirmation is asked.
    if (Operators::isAdministrator(name)) {
        Msg::warn(QStringLiteral("不可删除系统管理员！"));
        return;
    }
    if (!Msg::okCancelDestructive(QStringLiteral("确实要删除此操作员吗？"))) return;
    // The position is taken before the removal, and reopen clamps it if the list got shorter.
    const int row = AQyhsz1->recNo();
    Operators::remove(DM1->ADOC1, name);
    // Both yhsz and quanxian are reported as changed by a removal.
    DM1->notifyChanged({QStringLiteral("yhsz"), QStringLiteral("quanxian")});
    reopen(row);
}

void TFyhsz1::BitBtn4Click() { showModal(Fquanxian1, this); }
