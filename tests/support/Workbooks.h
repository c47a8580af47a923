#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// Small workbooks for the tests: sheets of text cells (QString), number cells (double
// or int) and empty cells (an invalid QVariant or an empty text).
struct SheetData {
    QString name;
    QVector<QVector<QVariant>> rows;
};

// .xls: BIFF8 in a compound file, written by this small writer of ours.
bool writeXls(const QString& path, const QVector<SheetData>& sheets);
// .xlsx through libxlsxwriter: texts in the shared string table, as spreadsheet programs
// write them, or inline in the cells, as streaming writers do.
bool writeXlsx(const QString& path, const QVector<SheetData>& sheets, bool inlineStrings = false);
