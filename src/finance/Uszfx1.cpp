/*
 * Other income and expense list over szfx. It opens on today's entries, shows income, expense and
 * net in status panels 2 to 4, and adds or edits entries through the Ftjszfx1 dialog. When a query
 * opens, the totals are summed in the database over the same conditions; after a delete they are
 * recomputed from the loaded rows. Both paths write the same panels.
 */
#include "finance/Uszfx1.h"

#include "data/TDM1.h"
#include "finance/GuiFinanceList.h"
#include "finance/Ucxszfx1.h"
#include "finance/Udyszfx1.h"
#include "finance/Utjszfx1.h"
#include "base/Clock.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"

#include <QHeaderView>
#include <QToolButton>

QPointer<TFszfx1> Fszfx1;

using namespace OtherIncome;

namespace {
// Text shared by the guards and the export of this list.
const QString kNotOpen = QStringLiteral("收支表未打开，请先查询！");
}  // namespace

TFszfx1::TFszfx1(QWidget* parent) : TQueryList(parent)
{
    setObjectName(QStringLiteral("Fszfx1"));
    const Qt::Alignment centre = Qt::AlignCenter;
    setUp(QStringLiteral("其他收支明细表"), QStringLiteral("AQszfx1"),
          {{"rq", "日期", 84, true, -1, centre},
           {"lb", "类别", 56, true, -1, centre},
           {"xm", "项目", 140},
           {"se", "收入额", 90, true, 2, {}, kAmountTint},
           {"ze", "支出额", 90, true, 2, {}, kAmountTint},
           {"jsr", "经办人", 70},
           {"bz", "备注", 180}},
          QStringLiteral("szfx"));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    dataSource()->setRowLook([](const Dataset& d, int row) {
        // A row with a positive ze is an expense and turns red; income rows keep the default look.
        return Money::fromVariant(d.value(row, QStringLiteral("ze"))) > Money() ? RowLook{Qt::red, {}} : RowLook{};
    });
    addLegend(Qt::red, QStringLiteral("支出费用"));
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), [this] { SB44Click(); });
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), [this] { SB55Click(); });
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), [this] { SB66Click(); });
    addQueryButtons();
    addPopupItem(QStringLiteral("N1"), QStringLiteral("删除"), [this] { SB66Click(); });
    const QString zero = QStringLiteral("0");
    // Panels 2 to 4 start at 0 and hold income, expense and net; showTotals writes them by index,
    // so this order must stay.
    addStatusPanels({{QStringLiteral("总计"), 60, Qt::AlignCenter},
                     {{}, 150},
                     {zero, 110, Qt::AlignRight},
                     {zero, 110, Qt::AlignRight},
                     {zero, 110, Qt::AlignRight},
                     {{}, 0}});
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB55Click(); });
    Keys::escClicks(this, SB100);
    fitToColumns();
}

void TFszfx1::openAtFirstShow() { openOn(entriesOn(Clock::today())); }

void TFszfx1::openOn(const Conditions& where)
{
    // The totals cover every entry matching the conditions and are written before the rows load.
    showTotals(totalsOver(DM1->ADOC1, where));
    openQuery(where, QStringLiteral("SELECT * FROM szfx"), QStringLiteral("order by id"));
}

// This form recomputes the totals from the rows the dataset holds.
void TFszfx1::showTotals() { showTotals(totalsOf(*dataset())); }

void TFszfx1::showTotals(const Totals& t)
{
    setStatusPanelText(2, t.income.toString());
    setStatusPanelText(3, t.expense.toString());
    setStatusPanelText(4, t.net.toString());
}

// The dialog's saves are this list's own changes: added rows stay listed.
void TFszfx1::entry(Mode mode)
{
    ownChange([&] { showModal(Ftjszfx1, this, [&](TFtjszfx1* d) { d->openOn(dataset(), mode); }); });
}

void TFszfx1::SB44Click() { entry(Mode::Add); }

void TFszfx1::SB55Click()
{
    // A double click also lands here, so it edits rather than browses.
    if (guardRows(QStringLiteral("没有收支可修改！"), kNotOpen)) entry(Mode::Edit);
}

void TFszfx1::SB66Click()
{
    if (!guardRows(QStringLiteral("没有收支可删除！"), kNotOpen)) return;
    // The totals are recomputed only when deleteCurrent reports that a row was deleted.
    if (deleteCurrent(QStringLiteral("确定要删除此收支么？"))) showTotals();
}

void TFszfx1::openConditions() { showModal(Fcxszfx1, this); }

void TFszfx1::SB88Click()
{
    if (!guardOpen(kNotOpen)) return;
    const Qt::Alignment right = Qt::AlignRight;
    // The footer carries panels 2 and 3, the income and expense totals, but not the net.
    printList(Fdyszfx1, QStringLiteral("其他收支明细表"),
              {{QStringLiteral("日期"), "rq", 24, Qt::AlignCenter},
               {QStringLiteral("类别"), "lb", 16, Qt::AlignCenter},
               {QStringLiteral("项目"), "xm", 0},
               {QStringLiteral("收入额"), "se", 28, right, 2, true},
               {QStringLiteral("支出额"), "ze", 28, right, 2, true},
               {QStringLiteral("经办人"), "jsr", 26}},
              {statusPanelText(2), statusPanelText(3)});
}

void TFszfx1::SB99Click() { exportGrid(kNotOpen); }
