/*
 * Checks the finance rules on both sides: which documents count as payable, how saving,
 * un-approving, editing and deleting a payment move its document's paid amount and qk, and the
 * refusals when the database no longer matches what a list shows. It also covers rounding to
 * cents, the settlement check, payment filter conditions, the order of input checks and a
 * voucher's capitals line. Rows are written directly with the FinanceRows helpers, the Finance
 * functions then act on a Dataset opened as the payments window opens it, and results are read
 * back from the tables with settled and column.
 */
#include "FinanceRows.h"

#include "data/Dataset.h"
#include "finance/Settlement.h"
#include "tools/MoneyToChinese.h"

#include <cmath>

using namespace Finance;
using namespace FinanceRows;

namespace {

// Each TEST_P on this fixture runs once per Side, as instantiated below; prefix is the number
// prefix these tests give the side's documents.
class SideTest : public CoreFixture, public ::testing::WithParamInterface<Side> {
protected:
    Side side() const { return GetParam(); }
    const Twin& t() const { return twin(side()); }
    QString prefix() const { return side() == Side::Purchase ? "CGD" : "XSD"; }

    QStringList numbersUnder(const Conditions& c)
    {
        // Rows come back in id order, so expected lists follow the order in which the test
        // inserted the headers.
        return column(c.sql("select dh from " + t().headerTable, "order by id"), c.params());
    }
    // The side's payments, opened as the payments window opens them.
    Dataset* payments(const Conditions& c = {})
    {
        // The twin's payment query is narrowed by c before opening; an empty Conditions leaves
        // every payment row of the side.
        Dataset* d = DM1->query(t().paymentQuery, DM1);
        c.applyTo(d, "SELECT * FROM " + t().paymentTable, "order by id");
        d->open();
        return d;
    }
    Payment pay(const QString& dh, double amount, const QString& party = "甲")
    {
        // Every payment made here carries the same date, jsr and bz, which the save test reads
        // back from the new row.
        return {QDate(2024, 3, 15), dh, party, Money::fromDouble(amount), "王五", "备注"};
    }
};

// Open documents: posted, qk not 0; the type list narrows by sign; the total follows the rows.
TEST_P(SideTest, PayablesAreThePostedDocumentsWithAnAmountOwed)
{
    header(side(), prefix() + "1", "2024-01-05", "甲公司", 1000, 200);      // owes 800
    header(side(), prefix() + "2", "2024-01-31", "乙公司", 500, 500);       // settled
    header(side(), prefix() + "3", "2024-02-01", "甲公司", 300, 400);       // overpaid: -100
    header(side(), prefix() + "4", "2024-01-10", "甲公司", 900, 0, kHeld);  // held
    // The party text contains a percent sign, so the wildcard case below can show it is matched
    // literally; this is also the only jsr starting with 赵.
    header(side(), prefix() + "5", "2024-01-01", "50%折扣", 100, 0, kApproved, "赵六");
    Database& db = DM1->ADOC1;
    const auto nums = [&](std::initializer_list<int> n) {
        QStringList out;
        for (int i : n) out << prefix() + QString::number(i);
        return out;
    };
    // Document 2 (qk 0) and document 4 (held) drop out; the total is 800 + (-100) + 100 = 800.
    EXPECT_EQ(numbersUnder(openPayables()), nums({1, 3, 5}));
    EXPECT_EQ(sumOver(db, t().headerTable, "qk", openPayables()).toPlainString(), "800");

    struct Case {
        PayableFilter filter;
        QStringList expected;
        QString total;
    };
    // January keeps documents 1 (Jan 5) and 5 (Jan 1); 2 on Jan 31 would be in range but is
    // settled, and 3 falls on Feb 1.
    const DateSpan january{QDate(2024, 1, 1), QDate(2024, 1, 31)};
    // Positive keeps 1 and 5 for 800 + 100 = 900; the party filter matches by containment, so 甲
    // takes 1 and 3 for 800 - 100 = 700.
    const Case cases[] = {
        {{}, nums({1, 3, 5}), "800"},
        {{.sign = Sign::Positive}, nums({1, 5}), "900"},
        {{.sign = Sign::Negative}, nums({3}), "-100"},
        {{.party = "甲"}, nums({1, 3}), "700"},
        {{.party = "%"}, nums({5}), "100"},  // a typed wildcard is a plain character
        {{.jsr = "赵"}, nums({5}), "100"},
        {{.dh = "3"}, nums({3}), "-100"},
        {{.dates = january}, nums({1, 5}), "900"},  // both ends inclusive
        {{.dates = DateSpan{QDate(2024, 1, 5), QDate(2024, 1, 5)}}, nums({1}), "800"},
    };
    for (const Case& c : cases) {
        // Each filter is turned into Conditions that drive both the list and sumOver, so the rows
        // and the total cannot drift apart.
        const Conditions where = payableConditions(side(), c.filter);
        EXPECT_EQ(numbersUnder(where), c.expected) << c.expected.join(',').toStdString();
        EXPECT_EQ(sumOver(db, t().headerTable, "qk", where).toPlainString(), c.total);
    }
}

TEST_P(SideTest, LookupFindsOnlyAPostedDocumentWithAnAmountOwed)
{
    // A paid amount with a half checks that owed keeps it: 1000 - 200.5 = 799.5.
    header(side(), prefix() + "1", "2024-01-05", "甲", 1000, 200.5);
    header(side(), prefix() + "2", "2024-01-05", "乙", 500, 500);
    header(side(), prefix() + "3", "2024-01-05", "丙", 500, 0, kHeld);
    Database& db = DM1->ADOC1;
    const auto doc = findOpenDocument(db, side(), prefix() + "1");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->party, "甲");
    EXPECT_EQ(doc->owed.toPlainString(), "799.5");
    // Refused in turn: a settled document, a held one, a bare prefix, a number with a trailing
    // space (no trimming) and a return number, which this lookup does not take.
    for (const QString& dh : {prefix() + "2", prefix() + "3", prefix(), prefix() + "1 ", QString("CTD1")})
        EXPECT_FALSE(findOpenDocument(db, side(), dh)) << dh.toStdString();
}

// Saving applies the amount to the document; un-approval takes it back off.
TEST_P(SideTest, SavedPaymentsSettleTheirDocumentAndUnapprovalTakesThemBack)
{
    struct Case {
        double due, paid, amount;
        QString after;
    };
    const Case cases[] = {
        {1000, 200, 300, "500/500"}, {1000, 200, 900, "1100/-100"},  // more than owed leaves a negative amount owed
        {1000, 500, -50, "450/550"},                                 // a refund
        {1000, 0, 0.1, "0.1/999.9"}, {100.1, 0.2, 99.9, "100.1/0"},  // exact: no binary residue
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString dh = prefix() + QString::number(++n);
        header(side(), dh, "2024-01-05", "甲", c.due, c.paid);
        Dataset* rows = payments();
        // true saves a new row; the editing tests pass false to change the current row instead.
        savePayment(side(), *rows, pay(dh, c.amount), true);
        EXPECT_EQ(settled(side(), dh), c.after) << dh.toStdString();
        // The new row is the dataset's current row, approved, with the dialog's values.
        EXPECT_EQ(rows->text("dh"), dh);
        EXPECT_EQ(rows->text("shbj"), kApproved);
        EXPECT_EQ(rows->text("rq"), "2024-03-15");
        EXPECT_EQ(rows->text(t().party), "甲");
        EXPECT_EQ(rows->text("jsr"), "王五");
        EXPECT_EQ(rows->text("bz"), "备注");
        EXPECT_EQ(Money::fromVariant(rows->field("je")), Money::fromDouble(c.amount));

        // Un-approval restores the values the header was written with: paid and due - paid, both
        // built through Money to match settled's text.
        unapprovePayment(side(), *rows);
        EXPECT_EQ(settled(side(), dh), Money::fromDouble(c.paid).toPlainString() + "/" +
                                           (Money::fromDouble(c.due) - Money::fromDouble(c.paid)).toPlainString());
        EXPECT_EQ(rows->text("shbj"), kHeld);
    }
    // Five cases made five rows, and each one ends held.
    EXPECT_EQ(column("select shbj from " + t().paymentTable), QStringList(5, kHeld));
}

TEST_P(SideTest, UnapprovalWithoutADocumentOnlyChangesTheRow)
{
    header(side(), prefix() + "1", "2024-01-05", "甲", 1000, 500);
    // No return CTD1 exists, so un-approval only flips shbj and the document keeps 500/500.
    payment(side(), "CTD1", "2024-03-15", "甲", -200);  // a refund written by posting a return
    Dataset* rows = payments();
    unapprovePayment(side(), *rows);
    EXPECT_EQ(rows->text("shbj"), kHeld);
    EXPECT_EQ(settled(side(), prefix() + "1"), "500/500");
}

// Editing an un-approved row applies the new amount to the document now named.
TEST_P(SideTest, EditingAHeldPaymentAppliesItToTheDocumentNamed)
{
    header(side(), prefix() + "1", "2024-01-05", "甲", 1000, 500);
    header(side(), prefix() + "2", "2024-01-05", "乙", 800, 0);
    payment(side(), prefix() + "1", "2024-03-01", "甲", 300, kHeld);
    Dataset* rows = payments();
    // false edits the held row in place: document 1 keeps 500 because the held 300 never counted,
    // and document 2 takes 250, leaving 800 - 250 = 550.
    savePayment(side(), *rows, pay(prefix() + "2", 250, "乙"), false);
    EXPECT_EQ(settled(side(), prefix() + "1"), "500/500");
    EXPECT_EQ(settled(side(), prefix() + "2"), "250/550");
    EXPECT_EQ(rows->recordCount(), 1);
    // SQLite renders the stored amount as 250.0 when concatenated.
    EXPECT_EQ(column("select dh || '/' || je || '/' || shbj from " + t().paymentTable),
              QStringList{prefix() + "2/250.0/" + kApproved});
}

// An approved row counts in its document: deletion is refused until 反审 takes it off.
TEST_P(SideTest, DeletingAnApprovedRowIsRefusedAndAHeldOneGoesCleanly)
{
    header(side(), prefix() + "1", "2024-01-05", "甲", 1000, 500);
    payment(side(), prefix() + "1", "2024-03-01", "甲", 200, kApproved, "王五",
            side() == Side::Purchase ? "采购入库" : "销售出库");
    payment(side(), prefix() + "1", "2024-03-02", "甲", 300);
    Database& db = DM1->ADOC1;
    // Approved rows of 200 and 300 match paid 500, so the check starts with no faults.
    ASSERT_EQ(settlementFaults(db), QStringList());
    Dataset* rows = payments();
    // last makes the 300 row current; every later call on rows acts on it.
    rows->last();
    // value_or turns no refusal into an empty text, so the comparison fails rather than
    // dereferencing an empty result.
    EXPECT_EQ(deletePayment(side(), *rows).value_or(Refusal{}).text, "审核数据不可删除，请先反审核！");
    EXPECT_EQ(rows->recordCount(), 2);
    EXPECT_EQ(column("select je || '' from " + t().paymentTable + " order by id"), QStringList({"200.0", "300.0"}));
    EXPECT_EQ(settled(side(), prefix() + "1"), "500/500");

    // Un-approval takes 300 off the document first; only then is the held row deleted, leaving
    // 200/800.
    EXPECT_FALSE(unapprovePayment(side(), *rows));
    EXPECT_FALSE(deletePayment(side(), *rows));
    EXPECT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(column("select je || '' from " + t().paymentTable), QStringList({"200.0"}));
    EXPECT_EQ(settled(side(), prefix() + "1"), "200/800");
    EXPECT_EQ(settlementFaults(db), QStringList());
}

// A return's refund row taken off by 反审 lowers the return's paid amount, and editing
// it again puts it back: the return can balance again.
TEST_P(SideTest, ARefundRowUnapprovedGoesBackOnItsReturn)
{
    const QString ret = side() == Side::Purchase ? "CTD1" : "XTD1";
    // A fully refunded return: ste 400 matched by one approved row of -400.
    returnHeader(side(), ret, "甲", 400, 400);
    payment(side(), ret, "2024-03-01", "甲", -400);
    Database& db = DM1->ADOC1;
    ASSERT_EQ(settlementFaults(db), QStringList());
    Dataset* rows = payments();

    // Taking the -400 back off brings ste to 0, so qk becomes 400 - 0 = 400.
    EXPECT_FALSE(unapprovePayment(side(), *rows));
    EXPECT_EQ(settled(side(), ret), "0/400");
    EXPECT_EQ(rows->text("shbj"), kHeld);
    EXPECT_EQ(settlementFaults(db), QStringList());

    // Only a row edited again finds the return; a new payment never settles one.
    EXPECT_FALSE(findOpenDocument(db, side(), ret));
    // The fourth argument lets the lookup find a return, as needed when a row is edited again;
    // without it the return stays hidden.
    const auto doc = findOpenDocument(db, side(), ret, true);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->owed.toPlainString(), "400");
    // As a new payment the return is refused with the side's word in the text, and no row is
    // added.
    EXPECT_EQ(savePayment(side(), *rows, pay(ret, -100), true).value_or(Refusal{}).text,
              QString("单号%1的单据已不存在或未审核，不可%2！").arg(ret, t().word));
    EXPECT_EQ(rows->recordCount(), 1);

    // Editing the current row to -400 approves it again and raises ste from 0 to 400, leaving qk
    // 0.
    EXPECT_FALSE(savePayment(side(), *rows, pay(ret, -400), false));
    EXPECT_EQ(settled(side(), ret), "400/0");
    EXPECT_EQ(column("select shbj from " + t().paymentTable), QStringList{kApproved});
    EXPECT_EQ(settlementFaults(db), QStringList());
}

// What the list shows may be stale: each action judges the row as the database holds it.
TEST_P(SideTest, ActionsOnARowChangedElsewhereAreRefused)
{
    header(side(), prefix() + "1", "2024-01-05", "甲", 1000, 300);
    payment(side(), prefix() + "1", "2024-03-01", "甲", 300);
    // The dataset is opened before the updates, so it still shows the row as approved.
    Dataset* approvedShown = payments();
    DM1->ADOC1.exec("update " + t().paymentTable + " set shbj = :h", {{"h", kHeld}});
    DM1->ADOC1.exec("update " + t().headerTable + " set " + t().paid + " = 0, qk = 1000");
    // The refusal comes from the database's shbj, and the document stays at 0/1000, so nothing was
    // subtracted a second time.
    EXPECT_EQ(unapprovePayment(side(), *approvedShown).value_or(Refusal{}).text, "数据已经反审！");
    EXPECT_EQ(settled(side(), prefix() + "1"), "0/1000");

    Dataset* heldShown = payments();
    DM1->ADOC1.exec("update " + t().paymentTable + " set shbj = :a", {{"a", kApproved}});
    DM1->ADOC1.exec("update " + t().headerTable + " set " + t().paid + " = 300, qk = 700");
    // The row now looks held in the dataset but is approved in the database, so both edit and
    // delete are refused and paid stays 300.
    EXPECT_EQ(savePayment(side(), *heldShown, pay(prefix() + "1", 300), false).value_or(Refusal{}).text,
              "审核数据不可修改，请先反审核！");
    EXPECT_EQ(deletePayment(side(), *heldShown).value_or(Refusal{}).text, "审核数据不可删除，请先反审核！");
    EXPECT_EQ(settled(side(), prefix() + "1"), "300/700");
    EXPECT_EQ(column("select count(*) from " + t().paymentTable), QStringList{"1"});

    DM1->ADOC1.exec("delete from " + t().paymentTable);
    // With the row gone, un-approval reports it and leaves the document as it was.
    EXPECT_EQ(unapprovePayment(side(), *approvedShown).value_or(Refusal{}).text, "该记录已不存在，请重新查询！");
    EXPECT_EQ(settled(side(), prefix() + "1"), "300/700");
}

// The amount is rounded to cents once; the paid amount and the amount owed are both
// made from the rounded amount, so they always add up to the amount due.
TEST_P(SideTest, TheAmountIsRoundedOnceBeforePaidAndOwedAreMade)
{
    struct Case {
        double due, paid, amount;
        QString row, after;
    };
    const Case cases[] = {
        {100, 0, 12.345, "12.35", "12.35/87.65"},
        {100, 0, -0.005, "-0.01", "-0.01/100.01"},
        {99.99, 0.01, 0.0049, "0.0", "0.01/99.98"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString dh = prefix() + QString::number(++n);
        header(side(), dh, "2024-01-05", "甲", c.due, c.paid);
        Conditions only;
        // Narrowing to this case's number keeps earlier cases' rows out of the dataset.
        only.equals("dh", dh);
        Dataset* rows = payments(only);
        const Payment p{
            QDate(2024, 3, 15), dh, "甲", Money::fromUnits(qint64(std::llround(c.amount * 10000))), "王五", {}};
        savePayment(side(), *rows, p, true);
        EXPECT_EQ(column("select je || '' from " + t().paymentTable + " where dh = :dh", {{"dh", dh}}),
                  QStringList{c.row});
        EXPECT_EQ(settled(side(), dh), c.after) << dh.toStdString();
    }
}

// The check names each document whose paid amount is not its approved rows, whose
// amount owed is not due - paid, or that is held with approved rows, and each number
// whose approved rows count for no document.
class SettlementTest : public CoreFixture {};

TEST_F(SettlementTest, NamesEachDocumentThatDoesNotAddUp)
{
    Database& db = DM1->ADOC1;
    // Runs the same setup for each side, given its document and return prefixes.
    const auto both = [](auto add) {
        add(Side::Purchase, QString("CGD"), QString("CTD"));
        add(Side::Sales, QString("XSD"), QString("XTD"));
    };
    // What adds up: posted with rows (a held row counts for nothing), held without rows,
    // a return refunded, a return refunded in part.
    both([](Side side, const QString& doc, const QString& ret) {
        header(side, doc + "1", "2024-01-05", "甲", 1000, 500);
        payment(side, doc + "1", "2024-01-05", "甲", 200);
        payment(side, doc + "1", "2024-01-06", "甲", 300);
        // The held 50 counts for nothing, so the approved 200 + 300 match paid 500.
        payment(side, doc + "1", "2024-01-07", "甲", 50, kHeld);
        header(side, doc + "2", "2024-01-05", "甲", 1000, 400, kHeld);
        header(side, doc + "3", "2024-01-05", "甲", 1000, 0);
        returnHeader(side, ret + "1", "甲", 400, 400);
        payment(side, ret + "1", "2024-03-01", "甲", -400);
        // ste 150 is matched by the refunds -100 and -50.
        returnHeader(side, ret + "2", "甲", 400, 150);
        payment(side, ret + "2", "2024-03-01", "甲", -100);
        payment(side, ret + "2", "2024-03-02", "甲", -50);
    });
    EXPECT_EQ(settlementFaults(db), QStringList());

    both([](Side side, const QString& doc, const QString& ret) {
        header(side, doc + "4", "2024-01-05", "甲", 1000, 500);  // one row of 300
        payment(side, doc + "4", "2024-01-05", "甲", 300);
        // qk is overwritten below to 600, so only the rule qk = due - paid fails (1000 - 300 is
        // 700).
        header(side, doc + "5", "2024-01-05", "甲", 1000, 300);
        payment(side, doc + "5", "2024-01-05", "甲", 300);
        // A held document with an approved row against it.
        header(side, doc + "6", "2024-01-05", "甲", 1000, 100, kHeld);
        payment(side, doc + "6", "2024-01-05", "甲", 100);
        payment(side, doc + "7", "2024-01-05", "甲", 70);  // no document
        returnHeader(side, ret + "3", "甲", 400, 400);
        // ste 400, but its only refund row is held, so the approved total is 0.
        payment(side, ret + "3", "2024-03-01", "甲", -400, kHeld);
        returnHeader(side, ret + "4", "甲", 400, 100);
        payment(side, ret + "4", "2024-03-01", "甲", 100);  // the wrong sign
    });
    // Written by raw SQL because header always stores qk = due - paid.
    DM1->ADOC1.exec("update cgglz set qk = 600 where dh = 'CGD5'");
    DM1->ADOC1.exec("update xsglz set qk = 600 where dh = 'XSD5'");
    // The order is part of the check: purchase before sales and, within a side, documents, then
    // returns, then rows without a document; amounts show two decimals.
    EXPECT_EQ(settlementFaults(db), QStringList({
                                        "采购入库单CGD4：实付额500.00，已审核付款合计300.00",
                                        "采购入库单CGD5：欠款600.00，应付额1000.00－实付额300.00",
                                        "采购入库单CGD6：未审核的单据有已审核付款100.00",
                                        "采购退货单CTD3：实退额400.00，已审核付款合计0.00",
                                        "采购退货单CTD4：实退额100.00，已审核付款合计-100.00",
                                        "fkfx单号CGD7：已审核付款70.00不属于任何单据",
                                        "销售出库单XSD4：实收额500.00，已审核付款合计300.00",
                                        "销售出库单XSD5：欠款600.00，应收额1000.00－实收额300.00",
                                        "销售出库单XSD6：未审核的单据有已审核付款100.00",
                                        "销售退货单XTD3：实退额400.00，已审核付款合计0.00",
                                        "销售退货单XTD4：实退额100.00，已审核付款合计-100.00",
                                        "skfx单号XSD7：已审核付款70.00不属于任何单据",
                                    }));
}

// A document deleted or un-approved since it was chosen takes no payment.
TEST_P(SideTest, APaymentForADocumentNoLongerPostedIsRefused)
{
    // A held document and a number never written are refused alike.
    header(side(), prefix() + "1", "2024-01-05", "甲", 1000, 200, kHeld);
    Dataset* rows = payments();
    for (const QString& dh : {prefix() + "1", prefix() + "9"}) {
        EXPECT_EQ(savePayment(side(), *rows, pay(dh, 300), true).value_or(Refusal{}).text,
                  QString("单号%1的单据已不存在或未审核，不可%2！").arg(dh, t().word));
        // The dataset ends with no row and back in Browse, so a refused new payment leaves no
        // pending insert.
        EXPECT_EQ(rows->recordCount(), 0);
        EXPECT_EQ(rows->state(), Dataset::State::Browse);
    }
    EXPECT_EQ(column("select count(*) from " + t().paymentTable), QStringList{"0"});
    EXPECT_EQ(settled(side(), prefix() + "1"), "200/800");
}

// The row and the document land together or not at all.
TEST_P(SideTest, AFailedWriteLeavesNeitherTheRowNorTheDocumentChanged)
{
    header(side(), prefix() + "1", "2024-01-05", "甲", 1000, 200);
    Dataset* rows = payments();
    // A SQLite trigger aborts the payment insert, making savePayment throw; the document still
    // reading 200/800 shows its update was not kept either.
    DM1->ADOC1.exec(QString("create trigger refuse before insert on %1 begin select raise(abort, 'full'); end")
                        .arg(t().paymentTable));
    EXPECT_THROW(savePayment(side(), *rows, pay(prefix() + "1", 300), true), DbError);
    EXPECT_EQ(settled(side(), prefix() + "1"), "200/800");
    EXPECT_EQ(rows->recordCount(), 0);
    EXPECT_EQ(rows->state(), Dataset::State::Browse);

    DM1->ADOC1.exec("drop trigger refuse");
    payment(side(), prefix() + "1", "2024-03-15", "甲", 100, kApproved);
    rows = payments();
    // Now the payment row's update fails, and the document must not lose the 100 that un-approval
    // would have taken off.
    DM1->ADOC1.exec(QString("create trigger refuse2 before update on %1 begin select raise(abort, 'locked'); end")
                        .arg(t().paymentTable));
    EXPECT_THROW(unapprovePayment(side(), *rows), DbError);
    EXPECT_EQ(settled(side(), prefix() + "1"), "200/800");
    EXPECT_EQ(rows->text("shbj"), kApproved);
}

TEST_P(SideTest, PaymentConditionsSelectByStateTypeTextAndDates)
{
    payment(side(), prefix() + "1", "2024-03-15", "甲", 300, kApproved, "王五");
    payment(side(), prefix() + "2", "2024-03-14", "乙", -50, kHeld, "赵六");
    // A zero amount matches neither sign, so it appears only under the unfiltered case.
    payment(side(), prefix() + "3", "2024-03-15", "甲", 0, kApproved, "王五");
    const auto nums = [&](const Conditions& c) {
        return column(c.sql("select dh from " + t().paymentTable, "order by id"), c.params()).join(',');
    };
    const QString p = prefix();
    // paymentsOn selects one day: rows 1 and 3 share it.
    EXPECT_EQ(nums(paymentsOn(QDate(2024, 3, 15))), p + "1," + p + "3");
    struct Case {
        PaymentFilter f;
        QString expected;
    };
    const Case cases[] = {
        {{}, p + "1," + p + "2," + p + "3"},
        {{.approval = Approval::Held}, p + "2"},
        {{.approval = Approval::Approved}, p + "1," + p + "3"},
        {{.sign = Sign::Positive}, p + "1"},  // zero amounts only under 全部
        {{.sign = Sign::Negative}, p + "2"},
        {{.party = "乙"}, p + "2"},
        {{.jsr = "王"}, p + "1," + p + "3"},
        {{.dh = "2"}, p + "2"},
        {{.dates = DateSpan{QDate(2024, 3, 1), QDate(2024, 3, 14)}}, p + "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(nums(paymentConditions(side(), c.f)), c.expected);
}

// Names each instance by side, so a failure reads as Purchase or Sales.
INSTANTIATE_TEST_SUITE_P(Sides, SideTest, ::testing::Values(Side::Purchase, Side::Sales),
                         [](const auto& test) { return test.param == Side::Purchase ? "Purchase" : "Sales"; });

// checkPayment works on the raw texts of the form; each case gives the refusal text, the field to
// focus and whether it shows as an error box.
TEST(PaymentChecks, RefusalsInTheirOrder)
{
    struct Case {
        QString party, owed, amount, jsr;
        QString text, field;
        bool error;
    };
    const Case cases[] = {
        {" ", "800", "300", "王", "帐单不可为空！", "dh", false},
        {"甲", "0", "300", "王", "欠款为零，无须支付！", "qk", false},
        {"甲", "800", "0", "王", "本次付款不可为零！", "fk", false},
        {"甲", "800", "-0.00", "王", "本次付款不可为零！", "fk", false},
        {"甲", "800", "3-1", "王", "本次付款不是有效的金额！", "fk", true},
        {"甲", "800", "300", "  ", "经办人不可为空！", "jsr", false},
        {" ", "0", "0", "", "帐单不可为空！", "dh", false},
    };
    for (const Case& c : cases) {
        const auto r = checkPayment(Side::Purchase, c.party, c.owed, c.amount, c.jsr);
        ASSERT_TRUE(r) << c.text.toStdString();
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->field, c.field);
        EXPECT_EQ(r->box == Refusal::Box::Error, c.error);
    }
    EXPECT_FALSE(checkPayment(Side::Purchase, "甲", "800", "-900", "王"));  // no check of sign or size
    // The sales side uses its own text and the sk field.
    const auto sales = checkPayment(Side::Sales, "甲", "800", "0", "王");
    ASSERT_TRUE(sales);
    EXPECT_EQ(sales->text, "本次收款不可为零！");
    EXPECT_EQ(sales->field, "sk");
}

TEST(Vouchers, CapitalsOfARefundAreItsAbsoluteValueMarkedReturned)
{
    // A positive amount gives the prefix followed by MoneyToChinese of the same amount.
    EXPECT_EQ(capitalsLine(Money::fromDouble(1200.5)), "大写:" + MoneyToChinese(Money::fromDouble(1200.5)));
    // A negative amount is written from its absolute value with a marker appended.
    EXPECT_EQ(capitalsLine(Money::fromDouble(-50)), "大写:伍拾圆整(退)");
}

}  // namespace
