#pragma once
#include "data/BasicFields.h"
#include "data/Database.h"
#include "tools/Workbook.h"

#include <QString>
#include <QVector>
#include <functional>
#include <stdexcept>

// Import of suppliers, customers and employees from the sheet "Sheet1" of a workbook:
// columns found by their headings, rows whose name the table already held skipped.
namespace Import {

// The sheet's rows cannot be imported (a heading missing, a value the column cannot take,
// a row that would be lost). The text says why in words for the shop.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A column of the sheet: an imported field of the table (BasicFields).
struct Column {
    QString heading;
    QString field;
    int width;  // the longest text the column takes, in characters
    bool amount;
    bool wideInTemplate;
};

struct Target {
    QString table;            // "ghs", "kh" or "yg"
    QString caption;          // the dialog's caption
    QString templateName;     // file name in the template folder
    QVector<Column> columns;  // in the table's order; the first is the name
    QString nameField() const { return columns.first().field; }
};

// The target of a table name, or nullptr.
const Target* target(const QString& table);
const QVector<Target>& targets();
// The template file of a target under the program's folder.
QString templatePath(const Target& t);

inline constexpr const char* kSheet = "Sheet1";

struct Outcome {
    int inserted = 0;
    int skipped = 0;  // names the table held, and rows with nothing to import
};

// Called every few hundred rows with the rows done and the rows in all.
using Progress = std::function<void(int done, int total)>;

// Inserts the rows of a sheet (its first row the headings) into the target's table, in
// one transaction: on any Error or DbError nothing is written. Every data row is either
// inserted or skipped for its name; a row that holds values but no name, a text longer
// than its column takes, a number that cannot be trusted in a column that is imported,
// or a count of written rows that differs from the rows read is an Error.
Outcome insertRows(Database& db, const Target& t, const Workbook::Sheet& sheet, const Progress& progress = {});
// The same for rows numbered 1, 2, ... on the sheet.
Outcome insertRows(Database& db, const Target& t, const Workbook::Rows& rows, const Progress& progress = {});
// What a reading for the target keeps: its columns, its widest text, 100,000 rows.
Workbook::Limits readLimits(const Target& t);
inline constexpr int kMaxRows = 100000;
// Reads the workbook in the reader program within readLimits(t); throws
// Workbook::Error or Workbook::Cancelled.
Workbook::Sheet readFile(const Target& t, const QString& path, const std::function<bool()>& cancelled = {});
// Reads the workbook in the reader program and inserts its rows; throws
// Workbook::Error, Workbook::Cancelled, Error or DbError.
Outcome importFile(Database& db, const Target& t, const QString& path, const Progress& progress = {},
                   const std::function<bool()>& cancelled = {});

// Writes the template of a target: a workbook with the sheet "Sheet1" and its headings.
bool writeTemplate(const Target& t, const QString& path, QString* error);
// Writes the templates missing from a folder (made: the paths written).
bool writeMissingTemplates(const QString& dir, QStringList* made, QString* error);

}  // namespace Import
