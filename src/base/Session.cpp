/*
 * Keeps one process-wide session; signing in replaces the operator and withdraws both display
 * rights until grant is called, signalling only when the name really changed.
 */
#include "base/Session.h"

Session& Session::instance()
{
    static Session s;
    return s;
}

void Session::signIn(const QString& operatorName)
{
    const bool changed = operator_ != operatorName;
    operator_ = operatorName;
    grant(false, false);
    if (changed) Q_EMIT operatorChanged();
}

void Session::grant(bool showsProfit, bool showsStockPrice)
{
    profit_ = showsProfit;
    stockPrice_ = showsStockPrice;
}

void Session::signOut() { signIn(QString()); }
