/*
 * Builds the payables or receivables list and its condition dialog for one side. The list first
 * opens on every posted document with an amount owed, and it paints rows that owe a negative
 * amount in red. 查单 or a double click opens the document browser on the list's rows, and Escape
 * prints. The condition dialog turns its type choice and edits into a PayableFilter.
 */
#include "finance/GuiPayables.h"

#include "finance/GuiBrowseDocument.h"
#include "finance/Udyyffx1.h"
#include "base/GuiKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace Finance;

TPayablesList::TPayablesList(Side side, QWidget* parent)
    : TFinanceList(side, Finance::twin(side).headerTable, QStringLiteral("qk"), parent)
{
    const Twin& t = twin();
    const Qt::Alignment centre = Qt::AlignCenter;
    setUp(t.payablesCaption, t.headerQuery,
          {{"rq", "日期", 84, true, -1, centre},
           {"dh", "单号", 124, true, -1, centre},
           {t.party, t.partyWord, 150},
           {t.due, t.dueTitle, 84, true, 2},
           {t.paid, t.paidTitle, 84, true, 2},
           {"qk", "欠款", 84, true, 2, {}, kAmountTint},
           {"jsr", "经办人", 70, true, -1, centre},
           {"bz", "备注", 150}},
          t.headerTable);
    // A row whose qk is below zero is drawn red; every other row keeps the default look.
    dataSource()->setRowLook([](const Dataset& d, int row) {
        return Money::fromVariant(d.value(row, QStringLiteral("qk"))) < Money() ? RowLook{Qt::red, {}} : RowLook{};
    });
    // Two panels follow the total: a blank one 110 wide, then a note that all data is shown by
    // default.
    dress(t.payablesLegend, {{{}, 110}, {QStringLiteral("默认显示全部数据"), 0}});
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("查单"), [this] { SB66Click(); });
    addQueryButtons();
    // A double click runs the same guarded 查单 as the button.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB66Click(); });
    // Escape clicks SB88, the print button handled by SB88Click.
    Keys::escClicks(this, SB88);
    fitToColumns();
}

void TPayablesList::openAtFirstShow() { openOn(openPayables()); }

void TPayablesList::SB66Click()
{
    // The browser opens only when guardRows, given the side's nothing-to-browse text, lets it
    // through.
    if (guardRows(twin().nothingToBrowse)) showInDocumentBrowser(twin().side, dataset());
}

void TPayablesList::SB88Click()
{
    const Twin& t = twin();
    const Qt::Alignment right = Qt::AlignRight;
    // The printed total is the text status panel 2 shows at the moment of printing.
    printList(Fdyyffx1, t.payablesPrint,
              {{QStringLiteral("日期"), "rq", 0, Qt::AlignCenter},
               {QStringLiteral("单号"), "dh", 0, Qt::AlignCenter},
               {t.partyWord, t.party, 0},
               {t.dueTitle, t.due, 0, right, 2},
               {t.paidTitle, t.paid, 0, right, 2},
               {QStringLiteral("欠款"), "qk", 0, right, 2, true}},
              {statusPanelText(2)});
}

TPayablesCond::TPayablesCond(Side side, QWidget* parent) : TFinanceCond(side, parent)
{
    // conditions() casts the chosen index straight to Sign, so the type list must keep the order
    // 全部, positive, negative.
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("类　型"), Finance::twin(side).payableTypes);
    finishWithEdits();
}

Conditions TPayablesCond::conditions() const
{
    // Choosing the second type (index 1) gives Sign::Positive. The three edits fill party, jsr and
    // dh in PayableFilter's field order.
    return payableConditions(
        side(), {Edit1->text(), Edit2->text(), Edit3->text(), chosenDates(*this), Sign(ComboBox1->currentIndex())});
}
