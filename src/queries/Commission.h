#pragma once
#include "data/Conditions.h"
#include "queries/Statistics.h"

// The salespeople's commissions over the sales detail: per employee the per-unit
// commission (xssl × slt), the amount commission (xsje × jet, jet a factor) and both.
// The rates are those each detail row carries from its handset when it was posted.
namespace Commission {

// Employee contains the text (rows without one never count); dates when both are set.
Conditions filter(const QString& employee, const QString& from, const QString& to);
QString sql(const Conditions& where);
// sltc, jetc, ztc into panels 2, 3 and 4.
const QVector<TotalSpec>& totals();

}  // namespace Commission
