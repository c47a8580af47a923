#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// Small workbooks for the tests: sheets of text cells (QString), number cells (double
// or int), numbers with a number format (Formatted), error cells (CellError, .xls only)
// and empty cells (an invalid QVariant or an empty text).
struct Formatted {
    double value;
    QString format;
};
struct CellError {
    quint8 code;  // 0x07 #DIV/0!, 0x2A #N/A ...
};
Q_DECLARE_METATYPE(Formatted)
Q_DECLARE_METATYPE(CellError)

struct SheetData {
    QString name;
    QVector<QVector<QVariant>> rows;
    // .xls: after this row a chart is embedded whose cached data are cells of its own.
    int chartAfterRow = -1;
};

// How the .xls writer bends the file the way some writers do.
struct XlsShape {
    bool miniStream = false;       // the workbook stream in the mini stream (under 4096 bytes)
    bool shortLastSector = false;  // the file ends where the stream does, inside a sector
    int stringsOvercounted = 0;    // the shared-string table counts this many strings more
    bool date1904 = false;
    QString streamName = QStringLiteral("Workbook");
};

// .xls: BIFF8 in a compound file, written by this small writer of ours.
bool writeXls(const QString& path, const QVector<SheetData>& sheets, const XlsShape& shape = {});
// .xlsx through libxlsxwriter: texts in the shared string table, as spreadsheet programs
// write them, or inline in the cells, as streaming writers do.
bool writeXlsx(const QString& path, const QVector<SheetData>& sheets, bool inlineStrings = false);
