#include "documents/PurchaseLines.h"

#include "data/Dataset.h"
#include "documents/States.h"

namespace PurchaseLines {

std::optional<Problem> checkRequired(const Input& in)
{
    if (in.ck.trimmed().isEmpty()) return Problem{QStringLiteral("仓库仓位不可为空！"), false, Problem::Field::Ck};
    if (in.pp.trimmed().isEmpty()) return Problem{QStringLiteral("品牌型号不可为空！"), false, Problem::Field::Pp};
    if (in.txm.trimmed().isEmpty()) return Problem{QStringLiteral("IMEI串码不可为空！"), false, Problem::Field::Txm};
    return std::nullopt;
}

std::optional<Problem> checkSerial(Database& db, const DocumentKind& kind, const QString& dh, const QString& txm,
                                   qint64 lineId)
{
    const QString serial = txm.trimmed();
    if (lineId >= 0) {
        const QVariant own = db.scalar(QStringLiteral("select txm from %1 where id = :id").arg(kind.lineTable),
                                       {{QStringLiteral("id"), lineId}});
        if (own.toString().trimmed() == serial) return std::nullopt;
    }
    if (db.exists(QStringLiteral("select txm from kcfx where txm = :txm"), {{QStringLiteral("txm"), serial}}))
        return Problem{QStringLiteral("请重新录入，库存表里已存在该串码！"), true, Problem::Field::Txm};
    if (db.exists(QStringLiteral(
                      "select 1 from %1 where dh = :dh and txm = :txm and bj in (:entered, :committed) and id <> :id")
                      .arg(kind.lineTable),
                  States::withStates(
                      {{QStringLiteral("dh"), dh}, {QStringLiteral("txm"), serial}, {QStringLiteral("id"), lineId}})))
        return Problem{QStringLiteral("请重新录入，本单明细里已存在该串码！"), true, Problem::Field::Txm};
    return std::nullopt;
}

QString shownAmount(const QString& column, Money value)
{
    return column == QLatin1String("jet") ? value.toPlainString() : value.toString();
}

Documents::LineValues toLine(const Input& in)
{
    Documents::LineValues v;
    const QString* texts[] = {&in.ck,   &in.pp,  &in.txm, &in.dw,   &in.jj,  &in.xjpf,
                              &in.xjls, &in.slt, &in.jet, &in.yspz, &in.bzsm};
    const QStringList& cols = itemColumns();
    for (int i = 0; i < cols.size(); ++i) v.item[cols[i]] = texts[i]->trimmed();
    v.price = Money::parse(in.jj).value_or(Money());
    return v;
}

Input fromLine(const Dataset& lines)
{
    auto amount = [&](const QString& f) { return shownAmount(f, Money::fromVariant(lines.field(f))); };
    Input in;
    in.ck = lines.text(QStringLiteral("ck"));
    in.pp = lines.text(QStringLiteral("pp"));
    in.txm = lines.text(QStringLiteral("txm"));
    in.dw = lines.text(QStringLiteral("dw"));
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
