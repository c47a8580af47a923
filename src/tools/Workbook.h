#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

// Reads one sheet of a spreadsheet workbook into rows of cell texts: .xls (BIFF) through
// libfreexl, .xlsx and .ods through liborcus. The format is told by the file's content.
namespace Workbook {

// A file that cannot be read as a workbook, or that has no sheet of the name asked for.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The rows of a sheet that hold at least one cell, top to bottom; each row lists its
// cells by column (column A first), empty cells as empty texts. Numbers are written
// without exponent or trailing zeros ("13800138000", "1200.5"), dates as "yyyy-mm-dd".
using Rows = QVector<QStringList>;

// Throws Error. Sheet names are compared without regard to case, as spreadsheets do.
Rows readSheet(const QString& path, const QString& sheetName);

// The text of a number cell.
QString numberText(double value);

}  // namespace Workbook
