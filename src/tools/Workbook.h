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
// The text says why in words for the shop; detail, for the log, holds what the shop
// need not read (a parser's own words, the part of the package).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const QString& detail = {})
        : std::runtime_error(message.toStdString()), detail_(detail)
    {}
    QString text() const { return QString::fromStdString(what()); }
    QString detail() const { return detail_; }

private:
    QString detail_;
};

// The reading was stopped by the user.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

// The rows of a sheet that hold at least one cell, top to bottom; each row lists its
// cells by column (column A first), empty cells as empty texts. Each cell is what the
// sheet shows: a number through its number format where that format only pads, groups
// or fixes decimals ("010010", "1,200.50"), otherwise with its digits and without
// exponent ("13800138000", "1200.5"); dates as "yyyy-mm-dd", times as "hh:mm:ss", both
// as "yyyy-mm-dd hh:mm:ss"; an error cell as its text ("#DIV/0!").
using Rows = QVector<QStringList>;

// A cell's place on the sheet, both 0-based.
struct CellRef {
    int row = 0;
    int col = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

struct Sheet {
    Rows rows;
    QVector<int> rowNumbers;  // the sheet row (1-based) of each of rows
    // Number cells whose value has more significant digits than a spreadsheet keeps
    // exactly (over 15): what they show cannot be trusted.
    QVector<CellRef> inexact;
};

// What a reading keeps, so that a hostile file costs no more than an import can use.
struct Limits {
    // When given, only the columns headed by these in the sheet's first row are kept (the
    // first of each, in the sheet's order): a row holds no more cells than an import uses.
    QStringList headings;
    // A longer text arrives cut to maxText + 1 characters: still too long for its column.
    int maxText = 32767;
    // Rows that hold cells below the first; a sheet with more is refused.
    int maxRows = 1048576;
};

// Reads in this process. Throws Error. Sheet names are compared without regard to
// case, as spreadsheets do.
Sheet read(const QString& path, const QString& sheetName, const Limits& limits = {});
Rows readSheet(const QString& path, const QString& sheetName);

// Reads in the reader program, a child process with a memory and a time limit, so that
// a damaged file can end only that process; an answer longer than kMaxAnswer bytes is
// not read. cancelled is asked while it runs; when it answers true the child is stopped
// and Cancelled thrown. Throws Error otherwise; the detail of a refusal goes to the log.
Sheet readIsolated(const QString& path, const QString& sheetName, const std::function<bool()>& cancelled = {},
                   const Limits& limits = {});
// About 100,000 rows of a shop's suppliers or employees.
inline constexpr qint64 kMaxAnswer = 32LL << 20;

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
// What a number shows through a number format code: the digits padded, grouped or fixed
// to decimals as the code says, a date, a time or both; numberText(value) when the code
// does anything else (percent, currency, text, scale, General). Dates count days from
// 1899-12-30, or from 1904-01-01 when date1904.
QString formattedNumber(double value, const QString& code, bool date1904 = false);
// The code of a built-in number format, empty when the id is General or unknown.
QString builtinFormat(int id);

}  // namespace Workbook
