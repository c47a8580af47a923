#include "documents/GuiHeldChooser.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/GuiDocumentWindow.h"
#include "documents/Uxzcg1.h"
#include "documents/Uxzct.h"
#include "documents/Uxzxs1.h"
#include "documents/Uxzxt1.h"
#include "base/Clock.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFxzdoc::TFxzdoc(DocKind k, QWidget* parent) : QDialog(parent), kind_(documentKind(k))
{
    setWindowTitle(kind_.chooserCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xfb, 0xf0));
    setPalette(pal);

    AQ = DM1->query(kind_.headerQuery, this);
    DS = new DataSource(AQ, this);
    DS->setObjectName(QStringLiteral("DS") + kind_.headerQuery.mid(2));
    DS->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核"), 60},
                    {QStringLiteral("rq"), QStringLiteral("日期"), 86},
                    {QStringLiteral("dh"), QStringLiteral("单号"), 130},
                    {kind_.party, kind_.partyCaption, 150},
                    {QStringLiteral("hjsl"), QStringLiteral("合计数量"), 70},
                    {QStringLiteral("hjje"), QStringLiteral("合计金额"), 86, true, 2},
                    {QStringLiteral("jsr"), QStringLiteral("经办人"), 70}});
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS);

    CheckBox1 = new QCheckBox(QStringLiteral("日期"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = new QDateEdit(this);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    partyLabel = new QLabel(kind_.partyCaption, this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    partyLabel->setBuddy(Edit2);
    cha = new QPushButton(QStringLiteral("查询"), this);
    cha->setObjectName(QStringLiteral("cha"));
    xuan = new QPushButton(QStringLiteral("选择"), this);
    xuan->setObjectName(QStringLiteral("xuan"));
    guan = new QPushButton(QStringLiteral("关闭"), this);
    guan->setObjectName(QStringLiteral("guan"));

    auto* panel = new QGridLayout;
    panel->addWidget(CheckBox1, 0, 0);
    panel->addWidget(DateTimePicker1, 0, 1);
    panel->addWidget(new QLabel(QStringLiteral("至"), this), 0, 2);
    panel->addWidget(DateTimePicker2, 0, 3);
    panel->addWidget(partyLabel, 1, 0);
    panel->addWidget(Edit2, 1, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cha);
    buttons->addWidget(xuan);
    buttons->addWidget(guan);
    panel->addLayout(buttons, 1, 5);
    panel->setColumnStretch(4, 1);
    auto* top = new QVBoxLayout(this);
    top->addWidget(DBGrid1, 1);
    top->addLayout(panel);
    setFixedSize(692, 473);

    connect(cha, &QPushButton::clicked, this, &TFxzdoc::chaClick);
    connect(xuan, &QPushButton::clicked, this, &TFxzdoc::xuanClick);
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { xuan->click(); });
    // The range stays ordered when a date is chosen in a picker's drop-down.
    connect(DateTimePicker1->calendarWidget(), &QCalendarWidget::clicked, this, [this](const QDate& d) {
        if (d > DateTimePicker2->date()) DateTimePicker2->setDate(d);
    });
    connect(DateTimePicker2->calendarWidget(), &QCalendarWidget::clicked, this, [this](const QDate& d) {
        if (d < DateTimePicker1->date()) DateTimePicker1->setDate(d);
    });
    Keys::escClicks(this, guan);
    Keys::enterClicks(Edit2, cha);
    Keys::enterClicks(DBGrid1, xuan);
    Keys::enterMovesNext({CheckBox1, DateTimePicker1, DateTimePicker2, Edit2});
}

void TFxzdoc::setTarget(TFdocument* window)
{
    target_ = window;
    Edit2->setText(window->party->text());
}

void TFxzdoc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DateTimePicker2->setDate(Clock::today());
    DateTimePicker1->setDate(Clock::today().addMonths(-1));
    CheckBox1->setChecked(false);
    cha->click();
}

void TFxzdoc::chaClick()
{
    const bool dated = CheckBox1->isChecked();
    AQ->setSQL(Documents::heldSQL(kind_, dated));
    AQ->setParams(States::withStates());
    AQ->setParam(QStringLiteral("party"), likeContains(Edit2->text()));
    if (dated) {
        AQ->setParam(QStringLiteral("from"), DateTimePicker1->date().toString(Qt::ISODate));
        AQ->setParam(QStringLiteral("to"), DateTimePicker2->date().toString(Qt::ISODate));
    }
    AQ->open();
    DBGrid1->setFocus();
}

void TFxzdoc::xuanClick()
{
    if (!AQ->active() || AQ->isEmpty()) {
        Msg::warn(QStringLiteral("没有单据可选择！"));
        return;
    }
    if (target_ && target_->takeHeld(Documents::headerOf(*AQ, kind_))) accept();
}

void runHeldChooser(TFdocument* window)
{
    auto setup = [window](TFxzdoc* d) { d->setTarget(window); };
    switch (window->kind().id) {
    case DocKind::Purchase: showModal(Fxzcg1, window, setup); break;
    case DocKind::PurchaseReturn: showModal(Fxzct1, window, setup); break;
    case DocKind::Sales: showModal(Fxzxs1, window, setup); break;
    case DocKind::SalesReturn: showModal(Fxzxt1, window, setup); break;
    }
}
