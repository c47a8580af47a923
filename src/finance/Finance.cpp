/*
 * Shared payables and payments logic for the purchase side and the sales side. twin gives each
 * side's names, built once from the document kinds plus fixed texts. The condition builders turn
 * list filters into Conditions, and sumsOver totals columns under them. Saving, unapproving and
 * deleting a payment each run in one transaction on the payments dataset's connection. Each reads
 * the row's current approval from the database, shifts the document header's paid and owed amounts
 * through applyToDocument, then writes the payment row.
 */
#include "finance/Finance.h"

#include "base/Amounts.h"
#include "data/Database.h"
#include "data/Dataset.h"
#include "documents/DocumentKind.h"
#include "tools/MoneyToChinese.h"

namespace Finance {

namespace {
// The document's names from its kind; each other field with its purchase value, then
// its sales value.
Twin makeTwin(Side side)
{
    // pick returns the purchase text on the purchase side and the sales text on the sales side.
    const auto pick = [side](const char* purchase, const char* sales) {
        return QString::fromUtf8(side == Side::Purchase ? purchase : sales);
    };
    // Names shared with the documents come from the side's inbound kind (Purchase or Sales), never
    // from its return kind.
    const DocumentKind& k = documentKind(side == Side::Purchase ? DocKind::Purchase : DocKind::Sales);
    return {
        .side = side,
        .headerTable = k.headerTable,
        .headerQuery = k.headerQuery,
        .lineTable = k.lineTable,
        .party = k.party,
        .due = k.due,
        .paid = k.paid,
        .paymentTable = k.paymentTable,
        .paymentQuery = pick("AQfkfx1", "AQskfx1"),
        .partyWord = k.partyCaption,
        .dueTitle = k.dueCaption,
        .paidTitle = k.paidCaption,
        .payablesCaption = pick("采购应付明细表", "销售应收明细表"),
        .payablesLegend = pick("欠款＜0：采购应退款（厂商欠本店的款）", "欠款＜0：销售应退款（本店欠客户的款）"),
        .payableTypes = {"全部", pick("采购应付", "销售应收"), pick("采购应退", "销售应退")},
        .nothingToBrowse = pick("没有单据可查阅！", "没有明细可查阅！"),
        .payablesPrint = pick("应付明细表", "应收明细表"),
        .word = pick("付款", "收款"),
        .paymentsCaption = pick("采购付款明细表", "销售收款明细表"),
        .paymentsLegend = pick("付款＜0：采购退款", "收款＜0：销售退款"),
        .paymentTypes = {"全部", pick("采购付款", "销售收款"), pick("采购退款", "销售退款")},
        .paymentsPrint = pick("付款明细表", "收款明细表"),
        .amountEdit = pick("fk", "sk"),
        .emptyAmount = pick("0", "0.00"),
        .pickerCaption = pick("选择应付帐单（采购欠款单）", "选择应收帐单（销售欠款单）"),
        .voucherTitle = pick("付款单", "收款单"),
        .voucherParty = pick("厂商名称", "客户名称"),
    };
}
}  // namespace

const Twin& twin(Side side)
{
    // Each side's Twin is built on first use and kept for the program's life, so the returned
    // references stay valid.
    static const Twin purchase = makeTwin(Side::Purchase);
    static const Twin sales = makeTwin(Side::Sales);
    return side == Side::Purchase ? purchase : sales;
}

QString dateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

void addDates(Conditions& c, const std::optional<DateSpan>& dates)
{
    // Without a span, no date condition is added.
    if (!dates) return;
    // Both ends bound rq as yyyy-MM-dd text, which sorts in the same order as the dates.
    c.atLeast(QStringLiteral("rq"), dateText(dates->from));
    c.atMost(QStringLiteral("rq"), dateText(dates->to));
}

namespace {
// column <> 0, > 0 or < 0 by the sign; `all` is the condition of 全部 (may be empty).
void addSign(Conditions& c, const QString& column, Sign sign, const QString& all)
{
    switch (sign) {
    case Sign::All:
        // With an empty all, 全部 adds no condition and zero amounts are listed too. Payables pass "
        // <> 0", while payments pass nothing.
        if (!all.isEmpty()) c.add(column + all);
        break;
    case Sign::Positive: c.add(column + QStringLiteral(" > 0")); break;
    case Sign::Negative: c.add(column + QStringLiteral(" < 0")); break;
    }
}

// Each text a filter asks for contained in its column.
void addTexts(Conditions& c, Side side, const QString& party, const QString& jsr, const QString& dh)
{
    // The party column comes from the side's twin, so the same filter works on either side.
    c.contains(twin(side).party, party);
    c.contains(QStringLiteral("jsr"), jsr);
    c.contains(QStringLiteral("dh"), dh);
}

// Posted, with an amount owed.
void addOwed(Conditions& c)
{
    c.equals(QStringLiteral("shbj"), kApproved);
    c.add(QStringLiteral("qk <> 0"));
}

}  // namespace

// Every approved header with a nonzero amount owed, with no text or date filter.
Conditions openPayables()
{
    Conditions c;
    addOwed(c);
    return c;
}

Conditions payableConditions(Side side, const PayableFilter& f)
{
    Conditions c;
    addTexts(c, side, f.party, f.jsr, f.dh);
    addDates(c, f.dates);
    // Payables are always limited to approved documents; unlike payments, the approval is not a
    // filter choice here.
    c.equals(QStringLiteral("shbj"), kApproved);
    addSign(c, QStringLiteral("qk"), f.sign, QStringLiteral(" <> 0"));
    return c;
}

Conditions paymentsOn(const QDate& day)
{
    Conditions c;
    c.equals(QStringLiteral("rq"), dateText(day));
    return c;
}

Conditions paymentConditions(Side side, const PaymentFilter& f)
{
    Conditions c;
    addTexts(c, side, f.party, f.jsr, f.dh);
    // Held selects kHeld, and any other choice except All selects kApproved.
    if (f.approval != Approval::All) c.equals(QStringLiteral("shbj"), f.approval == Approval::Held ? kHeld : kApproved);
    addSign(c, QStringLiteral("je"), f.sign, {});
    addDates(c, f.dates);
    return c;
}

QVector<Money> sumsOver(Database& db, const QString& table, const QStringList& expressions, const Conditions& where)
{
    QStringList sums;
    // For example, {"je", "qk"} becomes SELECT sum(je),sum(qk) FROM the table, and the conditions
    // are then added to that text.
    for (const QString& e : expressions) sums << QStringLiteral("sum(%1)").arg(e);
    const RowSet rs =
        db.query(where.sql(QStringLiteral("SELECT %1 FROM %2").arg(sums.join(u','), table)), where.params());
    QVector<Money> out;
    for (int i = 0; i < expressions.size(); ++i)
        out << (rs.rows.isEmpty() ? Money() : Money::fromVariant(rs.rows[0].value(i)));
    return out;
}

Money sumOver(Database& db, const QString& table, const QString& expression, const Conditions& where)
{
    // A single expression always yields exactly one entry.
    return sumsOver(db, table, {expression}, where).first();
}

Money sumColumn(const Dataset& rows, const QString& field)
{
    Money sum;
    // An inactive dataset or a missing field returns the default Money instead of failing.
    if (!rows.active() || rows.fieldIndex(field) < 0) return sum;
    for (int r = 0; r < rows.recordCount(); ++r) sum += Money::fromVariant(rows.value(r, field));
    return sum;
}

Conditions openDocuments(Side side, const QString& party, const std::optional<DateSpan>& dates)
{
    Conditions c;
    c.contains(twin(side).party, party);
    addDates(c, dates);
    addOwed(c);
    return c;
}

namespace {
// The kinds a payment of the side may name: its documents, then (`returnsToo`) its returns.
QVector<const DocumentKind*> payableKinds(Side side, bool returnsToo)
{
    const bool purchase = side == Side::Purchase;
    // The inbound kind comes first, so findHeader searches it before the return kind.
    QVector<const DocumentKind*> kinds = {&documentKind(purchase ? DocKind::Purchase : DocKind::Sales)};
    if (returnsToo) kinds << &documentKind(purchase ? DocKind::PurchaseReturn : DocKind::SalesReturn);
    return kinds;
}

// The header of number `dh` among the kinds.
struct Header {
    const DocumentKind* kind;
    QVariant rowid;
    QString state;
    QString party;
    Money due;
    Money paid;
    Money owed;
};
std::optional<Header> findHeader(Database& db, Side side, const QString& dh, bool returnsToo)
{
    // Kinds are tried in order, so a number found in the inbound table wins over the return table;
    // within one table the lowest id is taken.
    for (const DocumentKind* k : payableKinds(side, returnsToo)) {
        const RowSet rs =
            db.query(QStringLiteral("SELECT rowid, shbj, %1, %2, %3, qk FROM %4 where dh = :dh order by id limit 1")
                         .arg(k->party, k->due, k->paid, k->headerTable),
                     {{QStringLiteral("dh"), dh}});
        if (rs.rows.isEmpty()) continue;
        const auto& r = rs.rows[0];
        return Header{k,
                      r[0],
                      r[1].toString(),
                      r[2].toString(),
                      Money::fromVariant(r[3]),
                      Money::fromVariant(r[4]),
                      Money::fromVariant(r[5])};
    }
    return std::nullopt;
}
}  // namespace

std::optional<OpenDocument> findOpenDocument(Database& db, Side side, const QString& dh, bool returnsToo)
{
    const auto h = findHeader(db, side, dh, returnsToo);
    // A header counts as open only when it exists, is approved and has a nonzero amount owed.
    if (!h || h->state != kApproved || h->owed.isZero()) return std::nullopt;
    return OpenDocument{h->party, h->owed};
}

std::optional<Refusal> checkPayment(Side side, const QString& party, const QString& owed, const QString& amount,
                                    const QString& jsr)
{
    // Fields are checked in order and the first failure is returned. For example, a filled party
    // with owed "0.00" returns 欠款为零 before the amount is even parsed.
    if (party.trimmed().isEmpty()) return Refusal{QStringLiteral("帐单不可为空！"), QStringLiteral("dh")};
    const auto owedValue = Money::parse(owed);
    if (!owedValue) return Refusal{QStringLiteral("欠款不是有效的金额！"), QStringLiteral("qk"), Refusal::Box::Error};
    if (owedValue->isZero()) return Refusal{QStringLiteral("欠款为零，无须支付！"), QStringLiteral("qk")};
    const Twin& t = twin(side);
    const auto value = Money::parse(amount);
    if (!value) return Refusal{t.amountLabel() + QStringLiteral("不是有效的金额！"), t.amountEdit, Refusal::Box::Error};
    if (value->isZero()) return Refusal{t.zeroAmount(), t.amountEdit};
    if (jsr.trimmed().isEmpty()) return Refusal{QStringLiteral("经办人不可为空！"), QStringLiteral("jsr")};
    return std::nullopt;
}

QStringList paymentTables(Side side)
{
    // The payment table first, then the side's inbound and return header tables.
    QStringList tables = {twin(side).paymentTable};
    for (const DocumentKind* k : payableKinds(side, true)) tables << k->headerTable;
    return tables;
}

bool applyToDocument(Database& db, Side side, const QString& dh, Money amount)
{
    // Returns are included, so a payment on a return document moves that header too.
    const auto h = findHeader(db, side, dh, true);
    if (!h) return false;
    // Rounded once, before the paid amount and the amount owed are made of them.
    const Money change = amount.roundedToCents();
    // A return kind (sign < 0) takes the amount off paid. For example, with due 300.00, paid
    // 100.00 and an amount of 50, a purchase ends at paid 150.00 and owed 150.00, and a purchase
    // return ends at paid 50.00 and owed 250.00.
    const Money paid = h->paid.roundedToCents() + (h->kind->sign < 0 ? -change : change);
    const Money owed = h->due.roundedToCents() - paid;
    // The update targets the rowid findHeader returned, so only the first header with that number
    // changes.
    db.exec(QStringLiteral("update %1 set %2 = :paid, qk = :qk where rowid = :rid")
                .arg(h->kind->headerTable, h->kind->paid),
            {{QStringLiteral("paid"), paid.toVariant()},
             {QStringLiteral("qk"), owed.toVariant()},
             {QStringLiteral("rid"), h->rowid}});
    return true;
}

namespace {
// Runs `write` on the dataset's connection in one transaction; a failed write leaves
// the dataset's row as it was.
template <class Write>
void inTransaction(Dataset& rows, Write write)
{
    // Commit is reached only when write returns normally, and a refusal is a normal return. An
    // exception cancels the dataset's pending row and is rethrown.
    Transaction t(*rows.database());
    try {
        write();
        t.commit();
    } catch (...) {
        rows.cancel();
        throw;
    }
}

// The payment actions' refusals come in a warning box.
Refusal warning(const QString& text) { return Refusal(text, {}, Refusal::Box::Warning); }
}  // namespace

std::optional<Refusal> paymentRefusal(Database& db, Side side, const QString& dh, bool returnsToo)
{
    const auto h = findHeader(db, side, dh, returnsToo);
    // A missing header and an unapproved one get the same warning.
    if (h && h->state == kApproved) return std::nullopt;
    return warning(QStringLiteral("单号%1的单据已不存在或未审核，不可%2！").arg(dh, twin(side).word));
}

namespace {
// The approval of the current payment row as the database holds it now; nothing when
// the row is gone.
std::optional<QString> stateNow(Side side, Dataset& payments)
{
    const QVariant state =
        payments.database()->scalar(QStringLiteral("SELECT shbj FROM %1 where id = :id").arg(twin(side).paymentTable),
                                    {{QStringLiteral("id"), payments.field(QStringLiteral("id"))}});
    // An invalid result means no row with this id exists any more.
    if (!state.isValid()) return std::nullopt;
    return state.toString();
}

Refusal goneRow() { return warning(QStringLiteral("该记录已不存在，请重新查询！")); }

// The document's paid amount with `amount` added would pass the money limit.
std::optional<Refusal> paidPastLimit(Database& db, Side side, const QString& dh, Money amount)
{
    const Twin& t = twin(side);
    // Reads the paid column of the side's inbound header table only.
    const QVariant paid = db.scalar(QStringLiteral("SELECT %1 FROM %2 where dh = :dh").arg(t.paid, t.headerTable),
                                    {{QStringLiteral("dh"), dh}});
    // An empty result from Amounts::plus means the sum passed the limit.
    if (Amounts::plus(Money::fromVariant(paid), amount)) return std::nullopt;
    return warning(Amounts::overLimit(t.paidTitle));
}
}  // namespace

std::optional<Refusal> savePayment(Side side, Dataset& payments, const Payment& p, bool adding)
{
    std::optional<Refusal> refusal;
    // Rounded once, so the limit check, the document and the payment row all use the same amount.
    const Money amount = p.amount.roundedToCents();
    inTransaction(payments, [&] {
        // An edit needs the row to still exist and to be held; an approved row must be unapproved
        // first.
        if (!adding) {
            const auto state = stateNow(side, payments);
            if (!state)
                refusal = goneRow();
            else if (*state == kApproved)
                refusal = warning(QStringLiteral("审核数据不可修改，请先反审核！"));
            if (refusal) return;
        }
        // A new payment may name only an inbound document; an edited one may also name a return.
        refusal = paymentRefusal(*payments.database(), side, p.dh, !adding);
        if (!refusal) refusal = paidPastLimit(*payments.database(), side, p.dh, amount);
        if (refusal) return;
        // Applied only after every check has passed, so a refusal leaves the header untouched.
        applyToDocument(*payments.database(), side, p.dh, amount);
        if (adding)
            payments.append();
        else
            payments.edit();
        // A saved payment is always approved, so it counts against the document immediately.
        payments.setField(QStringLiteral("shbj"), kApproved);
        payments.setField(QStringLiteral("rq"), dateText(p.date));
        payments.setField(QStringLiteral("dh"), p.dh);
        payments.setField(twin(side).party, p.party);
        payments.setField(QStringLiteral("je"), amount.toVariant());
        payments.setField(QStringLiteral("jsr"), p.jsr);
        payments.setField(QStringLiteral("bz"), p.bz);
        payments.post();
    });
    return refusal;
}

std::optional<Refusal> unapprovePayment(Side side, Dataset& payments)
{
    std::optional<Refusal> refusal;
    inTransaction(payments, [&] {
        const auto state = stateNow(side, payments);
        if (!state)
            refusal = goneRow();
        else if (*state != kApproved)
            refusal = warning(QStringLiteral("数据已经反审！"));
        if (refusal) return;
        // The stored amount is taken off again. For example, unapproving a 50 payment on a
        // purchase lowers paid by 50, and on a return raises it by 50.
        const Money amount = Money::fromVariant(payments.field(QStringLiteral("je")));
        applyToDocument(*payments.database(), side, payments.text(QStringLiteral("dh")), -amount);
        payments.edit();
        payments.setField(QStringLiteral("shbj"), kHeld);
        payments.post();
    });
    return refusal;
}

std::optional<Refusal> deletePayment(Side side, Dataset& payments)
{
    std::optional<Refusal> refusal;
    inTransaction(payments, [&] {
        const auto state = stateNow(side, payments);
        // Only an approved row is refused. A row already gone has no state, so it does not match
        // and deleteRecord still runs on the dataset's row.
        if (state == kApproved) {
            refusal = warning(QStringLiteral("审核数据不可删除，请先反审核！"));
            return;
        }
        payments.deleteRecord();
    });
    return refusal;
}

QString capitalsLine(Money amount)
{
    // A negative amount is written as its absolute value followed by (退); for example, -12.50
    // gives the capitals of 12.50 and then (退).
    if (amount < Money()) return QStringLiteral("大写:") + MoneyToChinese(-amount) + QStringLiteral("(退)");
    return QStringLiteral("大写:") + MoneyToChinese(amount);
}

}  // namespace Finance
