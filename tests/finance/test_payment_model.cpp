/*
 * Keeps two states side by side. One is the database, changed only through the posting and payment
 * functions. The other is an in-memory model of each document's due and paid amounts and of each
 * payment row, keyed by id per side. seedDocuments builds both; act() then picks a side and an
 * action, predicts from mayTake and the row's approved flag whether it must be refused, and
 * updates the model only when it succeeds. check() compares every header and payment table against
 * the model after every step.
 */
#include "support/CoreFixture.h"

#include "data/Dataset.h"
#include "documents/Posting.h"
#include "finance/Finance.h"
#include "finance/Settlement.h"

#include <array>
#include <random>

using namespace Documents;
using Finance::Side;

// A seeded random run of what the payment and receipt tables do (新增, 修改, 删除, 反审)
// on documents of all four kinds posted with write-offs and part payments, through the
// functions the windows call, checked after every action against a plain model of each
// document's paid amount and each payment row. PAYMENT_SEED and PAYMENT_ACTIONS replay
// one run.
namespace {

// posted is false for held documents, which mayTake never lets a payment touch.
struct ModelDoc {
    DocKind kind;
    bool posted = false;
    Money due;
    Money paid;
};

// approved mirrors shbj equal to kApproved; the defaulted == lets check() compare whole maps.
struct ModelRow {
    QString dh;
    Money je;
    bool approved = true;
    bool operator==(const ModelRow&) const = default;
};

// Purchases and their returns belong to the Purchase side and the rest to Sales; the side selects
// the payment table.
Side sideOf(DocKind k) { return k == DocKind::Purchase || k == DocKind::PurchaseReturn ? Side::Purchase : Side::Sales; }
bool isReturn(DocKind k) { return k == DocKind::PurchaseReturn || k == DocKind::SalesReturn; }

}  // namespace

class PaymentModelTest : public CoreFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    // Uniform over 0..n−1, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    Money cents(int from, int to)
    {
        // 100 units make one cent here, so the result is a whole number of cents between from and
        // to, e.g. cents(10000, 90000) spans 100.00 to 900.00.
        return Money::fromUnits(qint64(std::uniform_int_distribution<int>(from, to)(rng_)) * 100);
    }
    // An amount as typed: now and then past the cents (a half cent, a bit under or over it).
    Money typed()
    {
        const Money m = cents(1, 50000);
        // No extra units in two of five picks; otherwise 50 (half a cent), 49 or 51, so rounding
        // to cents is exercised at its boundary.
        const Money past = Money::fromUnits(std::array<qint64, 5>{0, 0, 50, 49, 51}[pick(5)]);
        // One time in four the amount is negative, e.g. −(12.34 plus half a cent).
        return pick(4) == 0 ? Money() - m - past : m + past;
    }

    // --- documents, posted as the entry windows post them -------------------------

    QString post(DocKind k, const QString& party, const QStringList& serials, bool posting)
    {
        const DocumentKind& kind = documentKind(k);
        const QString dh = *DocNumber::next(kind.prefix, today_, lastNumberOfDay(db(), kind, today_));
        const Money price = cents(10000, 90000);
        for (const QString& s : serials) {
            LineValues v;
            v.item = {{"ck", "一号库"}, {"pp", "华星 X1"}, {"txm", s}, {"dw", "部"}, {"jj", 80.0}};
            v.price = price;
            v.cost = Money::fromDouble(80);
            Documents::addLine(db(), kind, dh, v);
        }
        Money total;
        for (int i = 0; i < serials.size(); ++i) total += price;
        // The discount is none, 12.34 or 0.50.
        const Money yhe = std::array{Money(), Money::fromDouble(12.34), Money::fromDouble(0.5)}[pick(3)];
        const Money due = total - yhe;
        // Paid on posting is nothing, the full due, or a part from one cent up to one cent short
        // of due. Since price is at least 100.00, due is at least 87.66, so that range is never
        // empty.
        const Money paid = std::array{Money(), due, cents(1, int(due.units() / 100) - 1)}[pick(3)];
        SaveRequest r;
        r.header = {dh, "2024-03-15", party, "张三", "", yhe, due, paid, serials.size(), total};
        r.how = posting ? SaveKind::Post : SaveKind::Hold;
        r.today = today_;
        Documents::save(db(), kind, r);
        // Held documents are modelled too, so anyNumber can offer them and a save on them must be
        // refused.
        docs_[dh] = ModelDoc{k, posting, due, paid};
        // Only a posting with a nonzero paid amount writes a payment row.
        if (posting && !paid.isZero()) rowsOfPosting(k, dh, paid);
        return dh;
    }
    // Posting writes the paid amount as one approved row; a return's refund is negative.
    void rowsOfPosting(DocKind k, const QString& dh, Money paid)
    {
        // The document is new, so exactly one row of its payment table carries its number.
        const RowSet rs = db().query(
            QStringLiteral("select id from %1 where dh = :dh").arg(documentKind(k).paymentTable), {{"dh", dh}});
        ASSERT_EQ(rs.rows.size(), 1) << dh.toStdString();
        rows_[sideOf(k)][rs.rows[0][0].toLongLong()] = ModelRow{dh, isReturn(k) ? -paid : paid, true};
    }

    // Handsets bought from 甲厂; some sent back, some sold to 客甲 and some of those returned;
    // one document of each kind held.
    void seedDocuments()
    {
        for (int i = 0; i < 8; ++i) {
            const QString s = QStringLiteral("S%1").arg(i);
            post(DocKind::Purchase, "甲厂", {s}, true);
            switch (pick(3)) {
            case 0: post(DocKind::PurchaseReturn, "甲厂", {s}, true); break;
            case 1:
                post(DocKind::Sales, "客甲", {s}, true);
                if (pick(2) == 0) post(DocKind::SalesReturn, "客甲", {s}, true);
                break;
            default: break;
            }
        }
        // This fixed chain makes sure each of the four kinds is posted on both sides whatever the
        // seed draws.
        post(DocKind::Purchase, "乙厂", {"H1", "H2"}, true);
        post(DocKind::Sales, "客乙", {"H1"}, true);
        post(DocKind::SalesReturn, "客乙", {"H1"}, true);
        post(DocKind::PurchaseReturn, "乙厂", {"H2"}, true);
        // One held document per kind.
        for (DocKind k : {DocKind::Purchase, DocKind::PurchaseReturn, DocKind::Sales, DocKind::SalesReturn})
            post(k, k == DocKind::Purchase || k == DocKind::PurchaseReturn ? "乙厂" : "客乙", {"Z1"}, false);
    }

    // --- the payment tables' actions ------------------------------------------------

    // Any number a clerk may type: a document of either kind of the side, in any state,
    // or one that does not exist.
    QString anyNumber(Side side)
    {
        QStringList numbers;
        for (auto it = docs_.cbegin(); it != docs_.cend(); ++it)
            if (sideOf(it->kind) == side) numbers << it.key();
        // One more choice beyond the modelled documents; if docs_ lacks it, mayTake refuses it and
        // apply ignores it.
        numbers << (side == Side::Purchase ? "CGD20240315999" : "XSD20240315999");
        return numbers[pick(numbers.size())];
    }
    // The side's rows as the table window opens them, on row `id`.
    Dataset* rowsAt(Side side, qint64 id)
    {
        // One dataset per side, created on first use and reopened on every call so it sees the
        // rows saved since.
        Dataset*& d = lists_[side];
        if (!d) {
            d = DM1->query(Finance::twin(side).paymentQuery, &owner_);
            d->setSQL("select * from " + Finance::twin(side).paymentTable + " order by id");
        }
        d->open();
        for (d->first(); !d->eof(); d->next())
            if (d->field("id").toLongLong() == id) return d;
        // With no match, as for add's −1, the dataset is left at eof after the loop.
        return d;
    }
    std::optional<qint64> anyRow(Side side)
    {
        if (rows_[side].isEmpty()) return std::nullopt;
        // A uniformly chosen row id of the side. It is empty when the side has no rows, and the
        // caller then skips its action.
        return std::next(rows_[side].begin(), pick(rows_[side].size())).key();
    }
    // Moves the paid amount of the document (or return) `dh` by row amount `je`.
    void apply(const QString& dh, Money je)
    {
        if (!docs_.contains(dh)) return;
        ModelDoc& d = docs_[dh];
        // paid moves by the amount rounded to cents, with the sign flipped for returns: a 30.00
        // row on a return lowers its paid by 30.00.
        d.paid += isReturn(d.kind) ? -je.roundedToCents() : je.roundedToCents();
    }
    bool mayTake(const QString& dh, bool returnsToo) const
    {
        // Adding needs a posted document that is not a return; editing with returnsToo also
        // accepts returns.
        return docs_.contains(dh) && docs_[dh].posted && (returnsToo || !isReturn(docs_[dh].kind));
    }
    void expect(bool allowed, const std::optional<Refusal>& refusal, const char* action)
    {
        // The action must be refused exactly when the model forbids it; on a mismatch the refusal
        // text is printed.
        ASSERT_EQ(!refusal, allowed) << action << " " << refusal.value_or(Refusal{}).text.toStdString();
        // Tally keys read like "新增 done" or "删除 refused".
        ++tally_[QStringLiteral("%1 %2").arg(action, allowed ? "done" : "refused")];
    }

    void add(Side side)
    {
        const QString dh = anyNumber(side);
        const Money amount = typed();
        Dataset* d = rowsAt(side, -1);
        const auto refusal = Finance::savePayment(side, *d, {today_, dh, "甲", amount, "李四", {}}, true);
        ASSERT_NO_FATAL_FAILURE(expect(mayTake(dh, false), refusal, "新增"));
        if (refusal) return;
        // After a successful add the dataset is on the new row, whose id keys the model row; the
        // model stores the amount rounded, and a new row is approved.
        rows_[side][d->field("id").toLongLong()] = ModelRow{dh, amount.roundedToCents(), true};
        apply(dh, amount);
    }

    void edit(Side side)
    {
        const auto id = anyRow(side);
        if (!id) return;
        ModelRow& row = rows_[side][*id];
        // Each choice keeps the old value half the time, so an edit may restate a row, move it, or
        // both.
        const QString dh = pick(2) == 0 ? row.dh : anyNumber(side);
        const Money amount = pick(2) == 0 ? row.je : typed();
        const auto refusal =
            Finance::savePayment(side, *rowsAt(side, *id), {today_, dh, "甲", amount, "李四", {}}, false);
        // Only a row taken out of approval may be edited, and it may go onto any posted document,
        // returns included.
        ASSERT_NO_FATAL_FAILURE(expect(!row.approved && mayTake(dh, true), refusal, "修改"));
        if (refusal) return;
        // The edited row is approved again and its amount is added to the new document. The old
        // amount already left the old document at un-approval.
        row = ModelRow{dh, amount.roundedToCents(), true};
        apply(dh, amount);
    }

    void unapprove(Side side)
    {
        const auto id = anyRow(side);
        if (!id) return;
        ModelRow& row = rows_[side][*id];
        const auto refusal = Finance::unapprovePayment(side, *rowsAt(side, *id));
        ASSERT_NO_FATAL_FAILURE(expect(row.approved, refusal, "反审"));
        if (refusal) return;
        row.approved = false;
        // Un-approval takes the row's amount back off its document.
        apply(row.dh, Money() - row.je);
    }

    void remove(Side side)
    {
        const auto id = anyRow(side);
        if (!id) return;
        const auto refusal = Finance::deletePayment(side, *rowsAt(side, *id));
        // Only an unapproved row may be deleted. Its amount is already off the document, so no
        // paid amount changes.
        ASSERT_NO_FATAL_FAILURE(expect(!rows_[side][*id].approved, refusal, "删除"));
        if (!refusal) rows_[side].remove(*id);
    }

    // Un-approval comes often enough that 修改 and 删除 find held rows.
    void act()
    {
        const Side side = pick(2) == 0 ? Side::Purchase : Side::Sales;
        // Split as 25 add, 30 un-approve, 25 edit and 20 delete out of 100.
        const int roll = pick(100);
        if (roll < 25)
            add(side);
        else if (roll < 55)
            unapprove(side);
        else if (roll < 80)
            edit(side);
        else
            remove(side);
    }

    // --- the checks -----------------------------------------------------------------

    void check()
    {
        // settlementFaults must report nothing before the model is compared.
        const QStringList faults = Finance::settlementFaults(db());
        ASSERT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        for (DocKind k : {DocKind::Purchase, DocKind::PurchaseReturn, DocKind::Sales, DocKind::SalesReturn}) {
            const DocumentKind& kind = documentKind(k);
            const RowSet rs = db().query(QStringLiteral("select dh, %1, qk from %2").arg(kind.paid, kind.headerTable));
            for (const auto& h : rs.rows) {
                const ModelDoc& d = docs_[h[0].toString()];
                // qk must equal due minus paid, e.g. due 300.00 with paid 400.00 gives −100.00.
                ASSERT_EQ(Money::fromVariant(h[1]), d.paid) << h[0].toString().toStdString();
                ASSERT_EQ(Money::fromVariant(h[2]), d.due - d.paid) << h[0].toString().toStdString();
            }
        }
        for (Side side : {Side::Purchase, Side::Sales}) {
            QMap<qint64, ModelRow> stored;
            const RowSet rs = db().query("select id, dh, je, shbj from " + Finance::twin(side).paymentTable);
            for (const auto& r : rs.rows)
                stored[r[0].toLongLong()] =
                    ModelRow{r[1].toString(), Money::fromVariant(r[2]), r[3].toString() == Finance::kApproved};
            ASSERT_TRUE(stored == rows_[side]) << "rows of " << Finance::twin(side).paymentTable.toStdString();
        }
    }

    // Seeded in the test body before the first pick.
    std::mt19937 rng_;
    const QDate today_ = QDate(2024, 3, 15);
    QMap<QString, ModelDoc> docs_;
    // Payment rows of each side, keyed by database id.
    QMap<Side, QMap<qint64, ModelRow>> rows_;
    // Counts of each action and outcome, read at the end of the test.
    QMap<QString, int> tally_;
    QObject owner_;
    QMap<Side, Dataset*> lists_;
};

TEST_P(PaymentModelTest, EveryPaidAmountIsItsApprovedRows)
{
    const unsigned seed = GetParam();
    const int actions =
        qEnvironmentVariableIsSet("PAYMENT_ACTIONS") ? qEnvironmentVariableIntValue("PAYMENT_ACTIONS") : 600;
    SCOPED_TRACE(QStringLiteral("seed %1 (PAYMENT_SEED=%1 replays it)").arg(seed).toStdString());
    rng_.seed(seed);
    ASSERT_NO_FATAL_FAILURE(seedDocuments());
    ASSERT_NO_FATAL_FAILURE(check());
    // Checking after every action means a failure names the first action that broke the model.
    for (int i = 0; i < actions; ++i) {
        SCOPED_TRACE(QStringLiteral("action %1").arg(i).toStdString());
        ASSERT_NO_FATAL_FAILURE(act());
        ASSERT_NO_FATAL_FAILURE(check());
    }
    // Each action was both done and refused, many times.
    for (const char* action : {"新增", "修改", "反审", "删除"})
        for (const char* outcome : {"done", "refused"})
            EXPECT_GE(tally_.value(QStringLiteral("%1 %2").arg(action, outcome)), 10) << action << " " << outcome;
}

namespace {
std::vector<unsigned> seeds()
{
    // PAYMENT_SEED replaces the list with that one seed.
    if (qEnvironmentVariableIsSet("PAYMENT_SEED")) return {unsigned(qEnvironmentVariableIntValue("PAYMENT_SEED"))};
    return {1, 2, 3, 4242, 20261217};
}
}  // namespace

// One test instance per seed.
INSTANTIATE_TEST_SUITE_P(Seeds, PaymentModelTest, ::testing::ValuesIn(seeds()));
