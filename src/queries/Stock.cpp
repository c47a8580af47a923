#include "queries/Stock.h"

#include "data/Dataset.h"
#include "base/Money.h"

namespace Stock {

const QVector<TotalSpec>& totals()
{
    static const QVector<TotalSpec> t{{"kcsl", 2}, {"kcje", 3, true}};
    return t;
}

QVector<ListColumn> printColumns(bool withCost)
{
    QVector<ListColumn> c{{"串码", "txm", 40, Qt::AlignCenter},
                          {"品牌型号", "pp", 0},
                          {"单位", "dw", 14, Qt::AlignCenter},
                          {"库存数量", "kcsl", 20, Qt::AlignRight, -1, true}};
    if (withCost)
        c += {{"库存单价", "jj", 24, Qt::AlignRight, 2}, {"库存金额", "kcje", 26, Qt::AlignRight, 2, true}};
    else
        c += {{"批发单价", "xjpf", 24, Qt::AlignRight, 2}, {"零售单价", "xjls", 24, Qt::AlignRight, 2}};
    return c;
}

Conditions ofBrand(const QString& node)
{
    Conditions where;
    if (node != kAllBrands) where.contains(QStringLiteral("pp"), node);
    return where;
}

Conditions filter(const QString& ck, const QString& pp, const QString& txm, const QString& yspz)
{
    Conditions where;
    where.contains(QStringLiteral("ck"), ck)
        .contains(QStringLiteral("pp"), pp)
        .contains(QStringLiteral("txm"), txm)
        .contains(QStringLiteral("yspz"), yspz);
    return where;
}

namespace {
// A factor keeps its four places (the window has refused a text that is no amount).
QVariant factor(const QString& text) { return Money::parse(text).value_or(Money()).toDouble(); }
}  // namespace

void saveRow(Dataset& rows, const RowEdit& e)
{
    rows.edit();
    rows.setField(QStringLiteral("ck"), e.ck.trimmed());
    if (e.jj) rows.setField(QStringLiteral("jj"), e.jj->toVariant());
    rows.setField(QStringLiteral("xjpf"), e.xjpf.toVariant());
    rows.setField(QStringLiteral("xjls"), e.xjls.toVariant());
    rows.setField(QStringLiteral("slt"), e.slt.toVariant());
    rows.setField(QStringLiteral("jet"), factor(e.jet));
    rows.setField(QStringLiteral("yspz"), e.yspz.trimmed());
    rows.setField(QStringLiteral("bzsm"), e.bzsm.trimmed());
    rows.post();
}

}  // namespace Stock
