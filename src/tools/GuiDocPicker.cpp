/*
 * Base dialog for choosing one document. The constructor builds the grid, the date and party panel
 * and three buttons, and binds the keys. Derived classes supply list() to open AQ from the panel
 * and take() to act on the current row. Every show that the program makes resets the dates to the
 * last month, unticks the date box and clicks 查询, so the list is queried again on each
 * programmatic open.
 */
#include "tools/GuiDocPicker.h"

#include "data/TDM1.h"
#include "tools/GuiButtons.h"
#include "tools/GuiDBGrid.h"
#include "tools/GuiDatePicker.h"
#include "base/Clock.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TDocPicker::TDocPicker(const QString& queryName, const QString& partyWord, const QString& noRows, QWidget* parent)
    : QDialog(parent), noRows_(noRows)
{
    Guard::watch(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    AQ = DM1->query(queryName, this);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    CheckBox1 = new QCheckBox(QStringLiteral("日期"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = DatePicker::create(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker2 = DatePicker::create(QStringLiteral("DateTimePicker2"), this);
    // Linking makes one date edit pull the other along when a calendar choice would put the first
    // day after the last.
    DatePicker::link(DateTimePicker1, DateTimePicker2);
    partyLabel = new QLabel(partyWord, this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    partyLabel->setBuddy(Edit2);
    cha = namedButton(QStringLiteral("cha"), QStringLiteral("查询"), this);
    xuan = namedButton(QStringLiteral("xuan"), QStringLiteral("选择"), this);
    guan = namedButton(QStringLiteral("guan"), QStringLiteral("关闭"), this);

    auto* panel = new QGridLayout;
    panel->addWidget(CheckBox1, 0, 0);
    panel->addWidget(DateTimePicker1, 0, 1);
    panel->addWidget(new QLabel(QStringLiteral("至"), this), 0, 2);
    panel->addWidget(DateTimePicker2, 0, 3);
    panel->addWidget(partyLabel, 1, 0);
    panel->addWidget(Edit2, 1, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cha, xuan, guan}) buttons->addWidget(b);
    // Column 4 stays empty and is the only stretched column, so the buttons in column 5 sit at the
    // right edge.
    panel->addLayout(buttons, 1, 5);
    panel->setColumnStretch(4, 1);
    auto* top = new QVBoxLayout(this);
    top->addWidget(DBGrid1, 1);
    top->addLayout(panel);

    Guard::onClick(cha, this, [this] {
        list();
        DBGrid1->setFocus();
    });
    Guard::onClick(xuan, this, [this] {
        // A closed query counts as empty, so 选择 before any listing shows the noRows_ warning
        // instead of calling take().
        if (!AQ->active() || AQ->isEmpty())
            Msg::warn(noRows_);
        else
            take();
    });
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    // A double click goes through xuan's click, so it runs the same empty-list check as the
    // button.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, xuan, &QPushButton::click);
    Keys::escClicks(this, guan);
    Keys::enterClicks(DBGrid1, xuan);
    // Enter steps from the check box through both dates to Edit2, and Enter in Edit2 clicks 查询.
    Keys::enterMovesNext({CheckBox1, DateTimePicker1, DateTimePicker2, Edit2}, cha);
}

void TDocPicker::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, for example when a minimized dialog is
    // restored. Only shows made by the program reset the panel and query again.
    if (e->spontaneous()) return;
    DatePicker::setRange(DateTimePicker1, DateTimePicker2, Clock::today().addMonths(-1), Clock::today());
    CheckBox1->setChecked(false);
    // The range and tick are set before the click, so list() reads the reset panel through the
    // same handler as a user's click.
    cha->click();
}
