/*
 * Checks a purchase line and converts it between the dialog's texts and the stored line values.
 * checkRequired tests the three required texts and returns the first refusal. checkSerial queries
 * the edited line's own row, the stock table kcfx and the document's other lines for the trimmed
 * serial. toLine and fromLine map the eleven texts to and from the item columns, and shownAmount
 * formats the amounts.
 */
#include "documents/PurchaseLines.h"

#include "data/Dataset.h"
#include "documents/States.h"

namespace PurchaseLines {

std::optional<Refusal> checkRequired(const Input& in)
{
    // The tests run in this order, so the first blank field is the one named: with ck and txm both
    // blank, the refusal names "ck". Text that is only whitespace counts as empty.
    if (in.ck.trimmed().isEmpty()) return Refusal(QStringLiteral("仓库仓位不可为空！"), QStringLiteral("ck"));
    if (in.pp.trimmed().isEmpty()) return Refusal(QStringLiteral("品牌型号不可为空！"), QStringLiteral("pp"));
    if (in.txm.trimmed().isEmpty()) return Refusal(QStringLiteral("IMEI串码不可为空！"), QStringLiteral("txm"));
    return std::nullopt;
}

namespace {
// Builds the warning for a serial clash, pointing at the txm edit and carrying the trimmed serial.
Refusal serialTaken(const QString& text, const QString& serial)
{
    Refusal r(text, QStringLiteral("txm"), Refusal::Box::Warning);
    r.serial = serial;
    return r;
}
}  // namespace

std::optional<Refusal> checkSerial(Database& db, const DocumentKind& kind, const QString& dh, const QString& txm,
                                   qint64 lineId)
{
    const QString serial = txm.trimmed();
    // An edited line whose trimmed serial matches its stored one passes at once, so re-saving that
    // line is not refused by its own stock row.
    if (lineId >= 0) {
        const QVariant own = db.scalar(QStringLiteral("select txm from %1 where id = :id").arg(kind.lineTable),
                                       {{QStringLiteral("id"), lineId}});
        if (own.toString().trimmed() == serial) return std::nullopt;
    }
    if (db.exists(QStringLiteral("select txm from kcfx where txm = :txm"), {{QStringLiteral("txm"), serial}}))
        return serialTaken(QStringLiteral("请重新录入，库存表里已存在该串码！"), serial);
    // A new line passes -1, which matches no id, so "id <> :id" excludes nothing. Only lines in
    // the entered or committed state count, so deleted lines do not block the serial.
    if (db.exists(QStringLiteral(
                      "select 1 from %1 where dh = :dh and txm = :txm and bj in (:entered, :committed) and id <> :id")
                      .arg(kind.lineTable),
                  States::withStates(
                      {{QStringLiteral("dh"), dh}, {QStringLiteral("txm"), serial}, {QStringLiteral("id"), lineId}})))
        return serialTaken(QStringLiteral("请重新录入，本单明细里已存在该串码！"), serial);
    return std::nullopt;
}

QString shownAmount(const QString& column, Money value)
{
    // jet keeps its own decimal places through toPlainString, and every other column goes through
    // toString.
    return column == QLatin1String("jet") ? value.toPlainString() : value.toString();
}

Documents::LineValues toLine(const Input& in)
{
    Documents::LineValues v;
    // The texts are in itemColumns() order, and texts[i] is stored under cols[i].
    const QString* texts[] = {&in.ck,   &in.pp,  &in.txm, &in.dw,   &in.jj,  &in.xjpf,
                              &in.xjls, &in.slt, &in.jet, &in.yspz, &in.bzsm};
    const QStringList& cols = itemColumns();
    for (int i = 0; i < cols.size(); ++i) v.item[cols[i]] = texts[i]->trimmed();
    // An unparsable jj gives a zero price instead of a failure.
    v.price = Money::parse(in.jj).value_or(Money());
    return v;
}

Input fromLine(const Dataset& lines)
{
    // Formats each amount column the same way the dialog shows it.
    auto amount = [&](const QString& f) { return shownAmount(f, Money::fromVariant(lines.field(f))); };
    Input in;
    in.ck = lines.text(QStringLiteral("ck"));
    in.pp = lines.text(QStringLiteral("pp"));
    in.txm = lines.text(QStringLiteral("txm"));
    in.dw = lines.text(QStringLiteral("dw"));
    // The dialog's jj is read from the stored purchase price column cgjg.
    in.jj = amount(QStringLiteral("cgjg"));
    in.xjpf = amount(QStringLiteral("xjpf"));
    in.xjls = amount(QStringLiteral("xjls"));
    in.slt = amount(QStringLiteral("slt"));
    in.jet = amount(QStringLiteral("jet"));
    in.yspz = lines.text(QStringLiteral("yspz"));
    in.bzsm = lines.text(QStringLiteral("bzsm"));
    return in;
}

}  // namespace PurchaseLines
