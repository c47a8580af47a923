/*
 * Employee commission report: a list window with an employee filter and an optional date range. 统计
 * closes the old result, builds Conditions from the filter, opens the Commission query with their
 * parameters and fills the grid and the totals. Print and export refuse to run until a query has
 * opened the data. The first show resets the filter, the dates and the total panels to 0.00; later
 * shows leave them as they are.
 */
#include "queries/Uxstj3.h"

#include "queries/Commission.h"
#include "queries/Udyxstj3.h"
#include "base/Clock.h"
#include "tools/GuiChild.h"
#include "tools/GuiDatePicker.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

QPointer<TFxstj3> Fxstj3;

namespace {
// Message that the print and export guards show while 统计 has not yet opened any rows.
const QString kNotRun = QStringLiteral("数据表未打开，请先统计！");
}

TFxstj3::TFxstj3(QWidget* parent) : TListWindow(parent)
{
    setObjectName(QStringLiteral("Fxstj3"));
    setUp(QStringLiteral("员工提成表"), QStringLiteral("AQxstj3"),
          {{"yuangong", "员工", 120},
           {"sltc", "销售提成额", 100, true, 2},
           {"jetc", "金额提成额", 100, true, 2},
           {"ztc", "总提成额", 100, true, 2}});
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(90);
    auto* label = new QLabel(QStringLiteral("员　　工"), Panel1);
    label->setBuddy(Edit1);
    CheckBox1 = new QCheckBox(QStringLiteral("日期范围"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = DatePicker::create(QStringLiteral("DateTimePicker1"), Panel1);
    DateTimePicker2 = DatePicker::create(QStringLiteral("DateTimePicker2"), Panel1);
    // Closing either calendar pulls the other date along when the range would be inverted: a start
    // picked after the end moves the end to it, and the reverse.
    DatePicker::link(DateTimePicker1, DateTimePicker2);
    for (QWidget* w : QList<QWidget*>{label, Edit1, CheckBox1, DateTimePicker1,
                                      new QLabel(QStringLiteral("至"), Panel1), DateTimePicker2})
        panelLeft()->addWidget(w);
    BB1 = addButton(QStringLiteral("BB1"), QStringLiteral("统计"), [this] { BB1Click(); });
    BB2 = addButton(QStringLiteral("BB2"), QStringLiteral("打印"), [this] { BB2Click(); });
    BB3 = addButton(QStringLiteral("BB3"), QStringLiteral("导出"), [this] { BB3Click(); });
    BB4 = addButton(QStringLiteral("BB4"), QStringLiteral("关闭"), [this] { BB4Click(); });
    // The three commission sums get status panels; BB2 later prints panels 2, 3 and 4, which hold
    // them in column order.
    addStatusPanels(totalsUnder({"", "", "sltc", "jetc", "ztc", ""}));
    // A negative total commission shows in red.
    dataSource()->setRedWhenNegative(QStringLiteral("ztc"));
    // Enter walks the filter fields in this order and ends on 统计.
    Keys::enterMovesNext({Edit1, CheckBox1, DateTimePicker1, DateTimePicker2, BB1});
    Keys::escClicks(this, BB4);
    fitToColumns();
}

void TFxstj3::showEvent(QShowEvent* e)
{
    TListWindow::showEvent(e);
    // Only the first show resets the filter, so hiding and showing the window again keeps what the
    // operator entered.
    if (opened_) return;
    opened_ = true;
    Edit1->clear();
    CheckBox1->setChecked(false);
    // The default range is the month up to today, set with the date signals blocked.
    DatePicker::setRange(DateTimePicker1, DateTimePicker2, Clock::today().addMonths(-1), Clock::today());
    for (const auto& t : Commission::totals()) setStatusPanelText(t.panel, QStringLiteral("0.00"));
    Edit1->setFocus();
}

void TFxstj3::BB1Click()
{
    dataset()->close();
    // With the box clear both bounds reach Commission::filter as empty strings; ticked, each date
    // goes through dateText.
    const auto day = [this](QDateEdit* d) { return CheckBox1->isChecked() ? dateText(d->date()) : QString(); };
    const Conditions where = Commission::filter(Edit1->text(), day(DateTimePicker1), day(DateTimePicker2));
    // Filter values go to the query as parameters, not into the SQL text.
    openQuery(Commission::sql(where), where.params());
    showTotals(Commission::totals(), true);
    Msg::info(QStringLiteral("统计完毕！"));
}

void TFxstj3::BB2Click()
{
    // Returns at once when guardOpen refuses, with kNotRun as its message.
    if (!guardOpen(kNotRun)) return;
    // The footer texts come from status panels 2 to 4, the same order as the three commission
    // columns.
    printList(Fdyxstj3, QStringLiteral("销售统计表（提成）"),
              {{"员工", "yuangong", 0},
               {"销售提成额", "sltc", 40, Qt::AlignRight, 2, true},
               {"金额提成额", "jetc", 40, Qt::AlignRight, 2, true},
               {"总提成额", "ztc", 40, Qt::AlignRight, 2, true}},
              statusPanelTexts({2, 3, 4}));
}

// Export uses the same guard message as print.
void TFxstj3::BB3Click() { exportGrid(kNotRun); }

// Closing through Child closes the MDI frame too, not only this widget.
void TFxstj3::BB4Click() { Child::close(this); }
