#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <stdexcept>

// Reads one sheet of a spreadsheet workbook into rows of cell texts: .xls (BIFF8 in a
// compound file), .xlsx and .ods. The format is told by the file's content.
namespace Workbook {

// A file that cannot be read as a workbook, or that has no sheet of the name asked for.
// The text says why in words for the shop.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The reading was stopped by the user.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

// The rows of a sheet that hold at least one cell, top to bottom; each row lists its
// cells by column (column A first), empty cells as empty texts. Numbers are written
// with their digits and without exponent ("13800138000", "1200.5"), dates as "yyyy-mm-dd".
using Rows = QVector<QStringList>;

// A cell's place on the sheet, both 0-based.
struct CellRef {
    int row = 0;
    int col = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

struct Sheet {
    Rows rows;
    QVector<int> rowNumbers;   // the sheet row (1-based) of each of rows
    // Number cells whose value has more significant digits than a spreadsheet keeps
    // exactly (over 15): what they show cannot be trusted.
    QVector<CellRef> inexact;
};

// Reads in this process. Throws Error. Sheet names are compared without regard to
// case, as spreadsheets do.
Sheet read(const QString& path, const QString& sheetName);
Rows readSheet(const QString& path, const QString& sheetName);

// Reads in the reader program, a child process with a memory and a time limit, so that
// a damaged file can end only that process. cancelled is asked while it runs; when it
// answers true the child is stopped and Cancelled thrown. Throws Error otherwise.
Sheet readIsolated(const QString& path, const QString& sheetName, const std::function<bool()>& cancelled = {});

// The reader program: by default "vkrsj-wbread" beside the running program.
void setReaderProgram(const QString& path);
QString readerProgram();
// Seconds the reader program may run (wall clock) before it is stopped.
void setReaderTimeLimit(int seconds);

// What the reader program writes to its parent, and how the parent reads it back.
QByteArray encode(const Sheet& sheet);
Sheet decode(const QByteArray& bytes);

// The text of a number cell: its digits, rounded to 15 significant ones, no exponent.
QString numberText(double value);
// True when a number cell's value is past what 15 significant digits keep.
bool inexactNumber(double value);

}  // namespace Workbook
