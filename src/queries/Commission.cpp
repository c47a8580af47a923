/*
 * Builds the commission query over xsfx: an employee and date filter, per-jsr sums, and totals
 * mapped to panels 2 to 4.
 */
#include "queries/Commission.h"

namespace Commission {

Conditions filter(const QString& employee, const QString& from, const QString& to)
{
    Conditions where;
    where.contains(QStringLiteral("jsr"), employee);
    dateRange(where, from, to);
    return where;
}

QString sql(const Conditions& where)
{
    // ifnull turns a missing rate into 0. For example, xssl 2 with slt null adds 0 to sltc, while
    // the row's xsje still counts toward jetc and ztc.
    return where.sql(QStringLiteral("select jsr as yuangong,"
                                    "sum(xssl*ifnull(slt,0))as sltc,"
                                    "sum(xsje*ifnull(jet,0))as jetc,"
                                    "sum(xssl*ifnull(slt,0)+xsje*ifnull(jet,0))as ztc from xsfx"),
                     QStringLiteral("group by jsr\norder by jsr"));
}

const QVector<TotalSpec>& totals()
{
    static const QVector<TotalSpec> t{{"sltc", 2}, {"jetc", 3}, {"ztc", 4}};
    return t;
}

}  // namespace Commission
