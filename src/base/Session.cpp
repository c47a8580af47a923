#include "base/Session.h"

Session& Session::instance()
{
    static Session s;
    return s;
}

void Session::signIn(const QString& operatorName, bool showsProfit, bool showsStockPrice)
{
    operator_ = operatorName;
    profit_ = showsProfit;
    stockPrice_ = showsStockPrice;
}

void Session::signOut() { signIn(QString(), false, false); }
