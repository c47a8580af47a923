/*
 * Builds the income and expense item dialog: a grid over the AQszxm1 dataset with select, add,
 * delete and close buttons. Each show that comes from the program, not from the window system,
 * reloads every item ordered by id. Select writes the current row's xm into the line edit given by
 * setTarget and accepts. Add opens Ftjszxm1 on the same dataset. Delete removes the current row
 * after confirmation and reports the szxm change through DM1.
 */
#include "finance/Uszxm1.h"

#include "data/TDM1.h"
#include "finance/Utjszxm1.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

QPointer<TFszxm1> Fszxm1;

TFszxm1::TFszxm1(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fszxm1"));
    setWindowTitle(QStringLiteral("收支项目设置"));
    AQszxm1 = DM1->query(QStringLiteral("AQszxm1"), this);
    auto* source = new DataSource(AQszxm1, this);
    source->setColumns({{"lb", "类别", 70, true, -1, Qt::AlignCenter}, {"xm", "收支项目", 200}});
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(source);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QHBoxLayout;
    // Each entry pairs the member pointer to fill with its object name and caption, so the loop
    // creates, names and lays out all four buttons in this order.
    const std::pair<QPushButton**, std::pair<const char*, const char*>> made[] = {
        {&xuan, {"xuan", "选择"}}, {&xin, {"xin", "新增"}}, {&chu, {"chu", "删除"}}, {&guan, {"guan", "关闭"}}};
    for (const auto& [b, text] : made) {
        *b = new QPushButton(QString::fromUtf8(text.second), this);
        (*b)->setObjectName(QString::fromLatin1(text.first));
        buttons->addWidget(*b);
    }
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addLayout(buttons);
    top->addWidget(DBGrid1, 1);
    setFixedSize(340, 400);

    Guard::onClick(xuan, this, [this] { xuanClick(); });
    Guard::onClick(xin, this, [this] { xinClick(); });
    Guard::onClick(chu, this, [this] { chuClick(); });
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    // Double-click, and Enter below, both call the select button's click(), so they reach the same
    // handler as a mouse click.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, xuan, &QPushButton::click);
    Keys::enterClicks(DBGrid1, xuan);
    Keys::escClicks(this, guan);
}

void TFszxm1::setTarget(QLineEdit* target) { target_ = target; }

void TFszxm1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system and skip the reload, so the current row
    // is kept. Only shows started by the program requery the items.
    if (e->spontaneous()) return;
    AQszxm1->setSQL(QStringLiteral("SELECT * FROM szxm\norder by id"));
    AQszxm1->open();
    DBGrid1->setFocus();
}

void TFszxm1::xuanClick()
{
    if (AQszxm1->isEmpty()) {
        Msg::warn(QStringLiteral("没有项目可选择！"));
        return;
    }
    // target_ is a QPointer, so a line edit destroyed since setTarget is skipped, and the dialog
    // still accepts.
    if (target_) target_->setText(AQszxm1->text(QStringLiteral("xm")));
    accept();
}

void TFszxm1::xinClick()
{
    showModal(Ftjszxm1, this, [this](TFtjszxm1* d) {
        d->setTarget(AQszxm1);
        d->setMode(Mode::Add, modeText(Mode::Add) + QStringLiteral("收支项目"));
    });
}

void TFszxm1::chuClick()
{
    if (AQszxm1->isEmpty()) {
        Msg::warn(QStringLiteral("没有项目可删除！"));
        return;
    }
    if (!Msg::okCancel(QStringLiteral("确定要删除此项目么？"))) return;
    AQszxm1->deleteRecord();
    // Runs only after the row is deleted, and only for the szxm table.
    DM1->notifyChanged({QStringLiteral("szxm")});
}
