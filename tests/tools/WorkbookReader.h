#pragma once
#include <QString>
#include <QVector>

// The first sheet of a workbook read back: cell texts by row (empty where no cell),
// and whether each cell is formatted as text.
struct SheetContent {
    QVector<QStringList> rows;
    QVector<QVector<bool>> textFormat;
    QString at(int row, int col) const { return rows.value(row).value(col); }
};

SheetContent readWorkbook(const QString& path);
