/*
 * Builds the shared payments-and-receipts list and its condition dialog for either side, taking
 * the captions, table, query and party column from the side's twin. The buttons and pop-up items
 * call the SB handlers. The row's shbj decides what each handler may do: an approved row must be
 * un-approved before it can be edited or deleted, and a held row cannot be un-approved again.
 * Changes run inside ownChange, and on success the data module is notified of the tables touched;
 * any refusal is shown afterwards by Guard::refuse. Subclasses supply openEntry.
 */
#include "finance/GuiPayments.h"

#include "data/TDM1.h"
#include "finance/Udyfkfx1.h"
#include "base/Clock.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace Finance;

namespace {
// Background given to rows whose shbj equals kHeld by the row look below.
const QColor kHeldTint(225, 255, 225);
}  // namespace

TPaymentsList::TPaymentsList(Side side, QWidget* parent)
    : TFinanceList(side, Finance::twin(side).paymentTable, QStringLiteral("je"), parent)
{
    const Twin& t = twin();
    const Qt::Alignment centre = Qt::AlignCenter;
    setUp(t.paymentsCaption, t.paymentQuery,
          {{"rq", "日期", 84, true, -1, centre},
           {"dh", "单号", 124, true, -1, centre},
           {t.party, t.partyWord, 150},
           {"je", t.amountTitle(), 90, true, 2, {}, kAmountTint},
           {"jsr", "经办人", 70, true, -1, centre},
           {"bz", "备注", 160},
           {"shbj", "审核", 64, true, -1, centre}},
          t.paymentTable);
    // The look is worked out per row, and both rules can apply to one row: a negative je turns the
    // text red, and shbj equal to kHeld gives the green tint.
    dataSource()->setRowLook([](const Dataset& d, int row) {
        RowLook look;
        if (Money::fromVariant(d.value(row, QStringLiteral("je"))) < Money()) look.text = Qt::red;
        if (d.value(row, QStringLiteral("shbj")).toString() == kHeld) look.background = kHeldTint;
        return look;
    });
    dress(t.paymentsLegend, {{{}, 0}});
    SB33 = addButton(QStringLiteral("SB33"), QStringLiteral("反审"), [this] { SB33Click(); });
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), [this] { SB44Click(); });
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), [this] { SB55Click(); });
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), [this] { SB66Click(); });
    addQueryButtons();
    addPopupItem(QStringLiteral("N1"), QStringLiteral("删除"), [this] { SB66Click(); });
    addPopupItem(QStringLiteral("N2"), QStringLiteral("反审核"), [this] { SB33Click(); });
    addPopupItem(QStringLiteral("N3"), QStringLiteral("修改"), [this] { SB55Click(); });
    // A double click goes through browse, so an empty list gets the guardRows warning instead of
    // an empty dialog.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { browse(); });
    Keys::escClicks(this, SB100);
    fitToColumns();
}

// On first show the list holds only the rows that paymentsOn selects for today.
void TPaymentsList::openAtFirstShow() { openOn(paymentsOn(Clock::today())); }

// The dialog's saves are this list's own changes: an added row stays in the list
// even when the list's conditions would not select it.
void TPaymentsList::entry(Mode mode)
{
    ownChange([&] { openEntry(mode); });
}

void TPaymentsList::SB33Click()
{
    if (!guardRows(QStringLiteral("没有数据可反审，请先查询！"))) return;
    if (dataset()->text(QStringLiteral("shbj")) == kHeld) {
        Msg::warn(QStringLiteral("数据已经反审！"));
        return;
    }
    if (!Msg::okCancel(QStringLiteral("确定要反审么？"))) return;
    // The refusal is filled inside ownChange but reported after it, so the message box opens only
    // once the change block has finished.
    std::optional<Refusal> refusal;
    ownChange([&] {
        refusal = unapprovePayment(twin().side, *dataset());
        // Un-approving reaches every table in paymentTables for the side, so all of them are
        // notified, and only when no refusal came back.
        if (!refusal) DM1->notifyChanged(paymentTables(twin().side));
    });
    Guard::refuse(this, refusal);
}

void TPaymentsList::SB44Click() { entry(Mode::Add); }

void TPaymentsList::SB55Click()
{
    if (!guardRows(QStringLiteral("没有数据可修改！"))) return;
    if (dataset()->text(QStringLiteral("shbj")) == kApproved) {
        Msg::warn(QStringLiteral("审核数据不可修改，请先反审核！"));
        return;
    }
    entry(Mode::Edit);
}

void TPaymentsList::browse()
{
    if (guardRows(QStringLiteral("没有数据可浏览！"))) entry(Mode::Browse);
}

void TPaymentsList::SB66Click()
{
    if (!guardRows(QStringLiteral("没有数据可删除！"))) return;
    // An approved row counts in its document's paid amount: 反审 takes it off first.
    if (dataset()->text(QStringLiteral("shbj")) == kApproved) {
        Msg::warn(QStringLiteral("审核数据不可删除，请先反审核！"));
        return;
    }
    if (!Msg::okCancel(QStringLiteral("确定要删除此记录么？"))) return;
    std::optional<Refusal> refusal;
    ownChange([&] {
        refusal = deletePayment(twin().side, *dataset());
        // Deleting an unapproved row touches only the payment table, so only that table is
        // notified, unlike 反审.
        if (!refusal) DM1->notifyChanged({twin().paymentTable});
    });
    Guard::refuse(this, refusal);
    // The counter and the total are refreshed whether or not deletePayment refused.
    updateCounter();
    showTotal();
}

void TPaymentsList::SB88Click()
{
    const Twin& t = twin();
    // The last argument carries status panel 2's text, the listed total, into the printout.
    printList(Fdyfkfx1, t.paymentsPrint,
              {{QStringLiteral("日期"), "rq", 26, Qt::AlignCenter},
               {QStringLiteral("单号"), "dh", 36, Qt::AlignCenter},
               {t.partyWord, t.party, 0},
               {t.amountTitle(), "je", 30, Qt::AlignRight, 2, true},
               {QStringLiteral("经办人"), "jsr", 26}},
              {statusPanelText(2)});
}

TPaymentsCond::TPaymentsCond(Side side, QWidget* parent) : TFinanceCond(side, parent)
{
    // conditions() casts the choice index to Approval, so the order 全部, 未审核, 已审核 must match that
    // enum's values.
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("审　核"), {"全部", "未审核", "已审核"});
    // The order of paymentTypes likewise becomes the Sign value through the same cast.
    ComboBox2 = addChoice(QStringLiteral("ComboBox2"), QStringLiteral("类　型"), Finance::twin(side).paymentTypes);
    finishWithEdits();
}

Conditions TPaymentsCond::conditions() const
{
    // The three edits and the dates are passed by position, followed by the two cast combo
    // indices.
    return paymentConditions(side(), {Edit1->text(), Edit2->text(), Edit3->text(), chosenDates(*this),
                                      Approval(ComboBox1->currentIndex()), Sign(ComboBox2->currentIndex())});
}
