#pragma once
// Reading what a list window shows, for the query windows' tests.
#include "StatsRows.h"
#include "data/DataSource.h"
#include "tools/GuiListWindow.h"

#include <QColor>

// What a list window's grid shows in the column of a field (empty when hidden or absent).
inline QStringList shown(const TListWindow* w, const QString& field)
{
    QStringList out;
    const DataSource* s = w->dataSource();
    const int c = s->columnOf(field);
    for (int r = 0; r < s->rowCount(); ++r) out << (c < 0 ? QString() : s->cellText(r, c));
    return out;
}

// Whether a row is drawn in red.
inline bool redRow(const TListWindow* w, int row)
{
    return w->dataSource()->data(w->dataSource()->index(row, 0), Qt::ForegroundRole) == QVariant(QColor(Qt::red));
}

// Whether a field's grid column is visible.
inline bool columnShown(const TListWindow* w, const QString& field)
{
    const int c = w->dataSource()->columnOf(field);
    return c >= 0 && !w->DBGrid1->isColumnHidden(c);
}
