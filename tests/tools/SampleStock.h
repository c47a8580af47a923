#pragma once
#include "data/TDM1.h"

// n handsets in stock: serial "0" + 5 digits, model "型号k", quantity 1, price 100 + k.
inline void addStock(int n)
{
    Transaction t(DM1->ADOC1);
    for (int k = 1; k <= n; ++k)
        DM1->ADOC1.exec(QStringLiteral("insert into kcfx (ck, pp, txm, dw, jj, kcsl, kcje) "
                                       "values ('总仓', :pp, :txm, '台', :jj, 1, :jj)"),
                        {{"pp", QStringLiteral("型号%1").arg(k)},
                         {"txm", QStringLiteral("0%1").arg(k, 5, 10, QLatin1Char('0'))},
                         {"jj", 100.0 + k}});
    t.commit();
}

// The stock rows in serial order, in a dataset owned by `owner`.
inline Dataset* stockRows(QObject* owner)
{
    Dataset* ds = DM1->query(QStringLiteral("AQkcfx1"), owner);
    ds->setSQL(QStringLiteral("select * from kcfx order by txm"));
    ds->open();
    return ds;
}
