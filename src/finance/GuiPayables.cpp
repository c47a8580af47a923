#include "finance/GuiPayables.h"

#include "data/TDM1.h"
#include "finance/GuiBrowseDocument.h"
#include "finance/Udyyffx1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>

using namespace Finance;

namespace {
const QColor kAmountTint(222, 253, 254);
}

TPayablesList::TPayablesList(Side side, QWidget* parent) : TListWindow(parent), twin_(Finance::twin(side))
{
    const Qt::Alignment centre = Qt::AlignCenter;
    setUp(twin_.payablesCaption, twin_.headerQuery,
          {{"rq", "日期", 84, true, -1, centre},
           {"dh", "单号", 124, true, -1, centre},
           {twin_.party, twin_.partyWord, 150},
           {twin_.due, twin_.dueTitle, 84, true, 2},
           {twin_.paid, twin_.paidTitle, 84, true, 2},
           {"qk", "欠款", 84, true, 2, {}, kAmountTint},
           {"jsr", "经办人", 70, true, -1, centre},
           {"bz", "备注", 150}},
          twin_.headerTable);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    dataSource()->setRowLook([](const Dataset& d, int row) {
        return Money::fromVariant(d.value(row, QStringLiteral("qk"))) < Money() ? RowLook{Qt::red, {}} : RowLook{};
    });
    addLegend(Qt::red, twin_.payablesLegend);
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("查单"), [this] { SB66Click(); });
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), [this] { SB77Click(); });
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), [this] { SB88Click(); });
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), [this] { SB99Click(); });
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), [this] { SB100Click(); });
    addStatusPanels({{QStringLiteral("总计"), 60, Qt::AlignCenter},
                     {{}, 300},
                     {QStringLiteral("0"), 110, Qt::AlignRight},
                     {{}, 110},
                     {QStringLiteral("默认显示全部数据"), 0}});
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB66Click(); });
    Keys::escClicks(this, SB88);
    fitToColumns();
}

void TPayablesList::showEvent(QShowEvent* e)
{
    TListWindow::showEvent(e);
    if (opened_) return;
    opened_ = true;
    openOn(openPayables());
}

void TPayablesList::openOn(const Conditions& where)
{
    setStatusPanelText(2, sumOver(DM1->ADOC1, twin_.headerTable, QStringLiteral("qk"), where).toPlainString());
    openQuery(where, QStringLiteral("SELECT * FROM ") + twin_.headerTable, QStringLiteral("order by id"));
}

void TPayablesList::refreshed() { setStatusPanelText(2, sumColumn(*dataset(), QStringLiteral("qk")).toPlainString()); }

void TPayablesList::SB66Click()
{
    if (!guardOpen()) return;
    if (dataset()->isEmpty()) {
        Msg::warn(twin_.nothingToBrowse);
        return;
    }
    showInDocumentBrowser(twin_.side, dataset());
}

void TPayablesList::SB77Click() { openConditions(); }

void TPayablesList::SB88Click()
{
    const Qt::Alignment right = Qt::AlignRight;
    printList(Fdyyffx1, twin_.payablesPrint,
              {{QStringLiteral("日期"), "rq", 0, Qt::AlignCenter},
               {QStringLiteral("单号"), "dh", 0, Qt::AlignCenter},
               {twin_.partyWord, twin_.party, 0},
               {twin_.dueTitle, twin_.due, 0, right, 2},
               {twin_.paidTitle, twin_.paid, 0, right, 2},
               {QStringLiteral("欠款"), "qk", 0, right, 2, true}},
              {statusPanelText(2)});
}

void TPayablesList::SB99Click() { exportGrid(); }

void TPayablesList::SB100Click() { Child::close(this); }

TPayablesCond::TPayablesCond(Side side, QWidget* parent) : TCondDialog(parent), side_(side)
{
    addDateRange();
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("类　型"), Finance::twin(side).payableTypes);
    Edit1 = addEdit(QStringLiteral("Edit1"), side == Side::Purchase ? QStringLiteral("厂　　商") : QStringLiteral("客　　户"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("员　　工"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("单　　号"));
    setStartField(Edit1);
    finish();
}

void TPayablesCond::query()
{
    TPayablesList* l = list();
    if (!l) return;
    PayableFilter f{Edit1->text(), Edit2->text(), Edit3->text(), {}, Sign(ComboBox1->currentIndex())};
    if (datesOn()) f.dates = DateSpan{DateTimePicker1->date(), DateTimePicker2->date()};
    l->openOn(payableConditions(side_, f));
}
