#include "finance/Finance.h"

#include "data/Database.h"
#include "data/Dataset.h"
#include "tools/MoneyToChinese.h"

namespace Finance {

const Twin& twin(Side side)
{
    static const Twin purchase{
        .side = Side::Purchase,
        .headerTable = "cgglz",
        .headerQuery = "AQcgz1",
        .lineTable = "cgglc",
        .party = "ghs",
        .due = "yfe",
        .paid = "sfe",
        .paymentTable = "fkfx",
        .paymentQuery = "AQfkfx1",
        .partyWord = "厂商",
        .dueTitle = "应付额",
        .paidTitle = "实付额",
        .payablesCaption = "采购应付明细表",
        .payablesLegend = "欠款＜0：采购应退款（厂商欠本店的款）",
        .payableTypes = {"全部", "采购应付", "采购应退"},
        .nothingToBrowse = "没有单据可查阅！",
        .payablesPrint = "应付明细表",
        .word = "付款",
        .paymentsCaption = "采购付款明细表",
        .paymentsLegend = "付款＜0：采购退款",
        .paymentTypes = {"全部", "采购付款", "采购退款"},
        .paymentsPrint = "付款明细表",
        .amountEdit = "fk",
        .emptyAmount = "0",
        .pickerCaption = "选择应付帐单（采购欠款单）",
        .voucherTitle = "付款单",
        .voucherParty = "厂商名称",
    };
    static const Twin sales{
        .side = Side::Sales,
        .headerTable = "xsglz",
        .headerQuery = "AQxsz1",
        .lineTable = "xsglc",
        .party = "kh",
        .due = "yse",
        .paid = "sse",
        .paymentTable = "skfx",
        .paymentQuery = "AQskfx1",
        .partyWord = "客户",
        .dueTitle = "应收额",
        .paidTitle = "实收额",
        .payablesCaption = "销售应收明细表",
        .payablesLegend = "欠款＜0：销售应退款（本店欠客户的款）",
        .payableTypes = {"全部", "销售应收", "销售应退"},
        .nothingToBrowse = "没有明细可查阅！",
        .payablesPrint = "应收明细表",
        .word = "收款",
        .paymentsCaption = "销售收款明细表",
        .paymentsLegend = "收款＜0：销售退款",
        .paymentTypes = {"全部", "销售收款", "销售退款"},
        .paymentsPrint = "收款明细表",
        .amountEdit = "sk",
        .emptyAmount = "0.00",
        .pickerCaption = "选择应收帐单（销售欠款单）",
        .voucherTitle = "收款单",
        .voucherParty = "客户名称",
    };
    return side == Side::Purchase ? purchase : sales;
}

QString dateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

void addDates(Conditions& c, const std::optional<DateSpan>& dates)
{
    if (!dates) return;
    c.atLeast(QStringLiteral("rq"), dateText(dates->from));
    c.atMost(QStringLiteral("rq"), dateText(dates->to));
}

namespace {
// column <> 0, > 0 or < 0 by the sign; `all` is the condition of 全部 (may be empty).
void addSign(Conditions& c, const QString& column, Sign sign, const QString& all)
{
    switch (sign) {
    case Sign::All:
        if (!all.isEmpty()) c.add(column + all);
        break;
    case Sign::Positive: c.add(column + QStringLiteral(" > 0")); break;
    case Sign::Negative: c.add(column + QStringLiteral(" < 0")); break;
    }
}

}  // namespace

Conditions openPayables()
{
    Conditions c;
    c.equals(QStringLiteral("shbj"), kApproved);
    c.add(QStringLiteral("qk <> 0"));
    return c;
}

Conditions payableConditions(Side side, const PayableFilter& f)
{
    Conditions c;
    c.contains(twin(side).party, f.party);
    c.contains(QStringLiteral("jsr"), f.jsr);
    c.contains(QStringLiteral("dh"), f.dh);
    addDates(c, f.dates);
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
    c.contains(twin(side).party, f.party);
    c.contains(QStringLiteral("jsr"), f.jsr);
    c.contains(QStringLiteral("dh"), f.dh);
    if (f.approval != Approval::All) c.equals(QStringLiteral("shbj"), f.approval == Approval::Held ? kHeld : kApproved);
    addSign(c, QStringLiteral("je"), f.sign, {});
    addDates(c, f.dates);
    return c;
}

QVector<Money> sumsOver(Database& db, const QString& table, const QStringList& expressions, const Conditions& where)
{
    QStringList sums;
    for (const QString& e : expressions) sums << QStringLiteral("sum(%1)").arg(e);
    const RowSet rs = db.query(where.sql(QStringLiteral("SELECT %1 FROM %2").arg(sums.join(u','), table)),
                               where.params());
    QVector<Money> out;
    for (int i = 0; i < expressions.size(); ++i)
        out << (rs.rows.isEmpty() ? Money() : Money::fromVariant(rs.rows[0].value(i)));
    return out;
}

Money sumOver(Database& db, const QString& table, const QString& expression, const Conditions& where)
{
    return sumsOver(db, table, {expression}, where).first();
}

Money sumColumn(const Dataset& rows, const QString& field)
{
    Money sum;
    if (!rows.active() || rows.fieldIndex(field) < 0) return sum;
    for (int r = 0; r < rows.recordCount(); ++r) sum += Money::fromVariant(rows.value(r, field));
    return sum;
}

Conditions openDocuments(Side side, const QString& party, const std::optional<DateSpan>& dates)
{
    Conditions c;
    c.contains(twin(side).party, party);
    addDates(c, dates);
    c.equals(QStringLiteral("shbj"), kApproved);
    c.add(QStringLiteral("qk <> 0"));
    return c;
}

std::optional<OpenDocument> findOpenDocument(Database& db, Side side, const QString& dh)
{
    const Twin& t = twin(side);
    Conditions c = openPayables();
    c.equals(QStringLiteral("dh"), dh);
    const RowSet rs =
        db.query(c.sql(QStringLiteral("SELECT %1, qk FROM %2").arg(t.party, t.headerTable), QStringLiteral("order by id")),
                 c.params());
    if (rs.rows.isEmpty()) return std::nullopt;
    return OpenDocument{rs.rows[0][0].toString(), Money::fromVariant(rs.rows[0][1])};
}

std::optional<Refusal> checkPayment(Side side, const QString& party, const QString& owed, const QString& amount,
                                    const QString& jsr)
{
    if (party.trimmed().isEmpty()) return Refusal{QStringLiteral("帐单不可为空！"), QStringLiteral("dh")};
    const auto owedValue = Money::parse(owed);
    if (!owedValue) return Refusal{QStringLiteral("欠款不是有效的金额！"), QStringLiteral("qk"), true};
    if (owedValue->isZero()) return Refusal{QStringLiteral("欠款为零，无须支付！"), QStringLiteral("qk")};
    const Twin& t = twin(side);
    const auto value = Money::parse(amount);
    if (!value) return Refusal{t.amountLabel() + QStringLiteral("不是有效的金额！"), t.amountEdit, true};
    if (value->isZero()) return Refusal{t.zeroAmount(), t.amountEdit};
    if (jsr.trimmed().isEmpty()) return Refusal{QStringLiteral("经办人不可为空！"), QStringLiteral("jsr")};
    return std::nullopt;
}

bool applyToDocument(Database& db, Side side, const QString& dh, Money amount)
{
    const Twin& t = twin(side);
    const RowSet rs = db.query(
        QStringLiteral("SELECT rowid, %1, %2 FROM %3 where dh = :dh order by id limit 1").arg(t.due, t.paid, t.headerTable),
        {{QStringLiteral("dh"), dh}});
    if (rs.rows.isEmpty()) return false;
    const Money paid = Money::fromVariant(rs.rows[0][2]) + amount;
    const Money owed = Money::fromVariant(rs.rows[0][1]) - paid;
    db.exec(QStringLiteral("update %1 set %2 = :paid, qk = :qk where rowid = :rid").arg(t.headerTable, t.paid),
            {{QStringLiteral("paid"), paid.toVariant()},
             {QStringLiteral("qk"), owed.toVariant()},
             {QStringLiteral("rid"), rs.rows[0][0]}});
    return true;
}

namespace {
// Runs `write` on the dataset's connection in one transaction; a failed write leaves
// the dataset's row as it was.
template <class Write>
void inTransaction(Dataset& rows, Write write)
{
    Transaction t(*rows.database());
    try {
        write();
        t.commit();
    } catch (...) {
        rows.cancel();
        throw;
    }
}
}  // namespace

std::optional<QString> paymentRefusal(Database& db, Side side, const QString& dh)
{
    const Twin& t = twin(side);
    const QVariant state = db.scalar(QStringLiteral("SELECT shbj FROM %1 where dh = :dh").arg(t.headerTable),
                                     {{QStringLiteral("dh"), dh}});
    if (state.toString() == kApproved) return std::nullopt;
    return QStringLiteral("单号%1的单据已不存在或未审核，不可%2！").arg(dh, t.word);
}

std::optional<QString> savePayment(Side side, Dataset& payments, const Payment& p, bool adding)
{
    std::optional<QString> refusal;
    inTransaction(payments, [&] {
        refusal = paymentRefusal(*payments.database(), side, p.dh);
        if (refusal) return;
        applyToDocument(*payments.database(), side, p.dh, p.amount);
        if (adding) payments.append();
        else payments.edit();
        payments.setField(QStringLiteral("shbj"), kApproved);
        payments.setField(QStringLiteral("rq"), dateText(p.date));
        payments.setField(QStringLiteral("dh"), p.dh);
        payments.setField(twin(side).party, p.party);
        payments.setField(QStringLiteral("je"), p.amount.toVariant());
        payments.setField(QStringLiteral("jsr"), p.jsr);
        payments.setField(QStringLiteral("bz"), p.bz);
        payments.post();
    });
    return refusal;
}

void unapprovePayment(Side side, Dataset& payments)
{
    inTransaction(payments, [&] {
        const Money amount = Money::fromVariant(payments.field(QStringLiteral("je")));
        applyToDocument(*payments.database(), side, payments.text(QStringLiteral("dh")), -amount);
        payments.edit();
        payments.setField(QStringLiteral("shbj"), kHeld);
        payments.post();
    });
}

QString capitalsLine(Money amount)
{
    if (amount < Money()) return QStringLiteral("大写:") + MoneyToChinese(-amount) + QStringLiteral("(退)");
    return QStringLiteral("大写:") + MoneyToChinese(amount);
}

}  // namespace Finance
