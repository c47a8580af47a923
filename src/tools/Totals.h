#pragma once
#include "base/Money.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Dataset;

// A total under a grid column: the summed field and the status panel it goes to.
struct TotalSpec {
    QString field;
    int panel;
    bool restricted = false;  // shown only under the window's display permission
};

QStringList fieldsOf(const QVector<TotalSpec>& totals);
// Exact sums of fields over a dataset's open rows (null counts 0; none while closed).
QVector<Money> sumRows(const Dataset& rows, const QStringList& fields);
