#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <Qt>

// The fields of the basic data that have an add and edit dialog of their own: suppliers
// and customers (one shape) and employees. A kind's table is the one place its fields are
// described: the schema makes their columns from it, the list, the choice list and the
// printed list show them, the dialog edits them and the import reads them, so a new field
// is one more row here.
namespace BasicFields {

// What a field takes; it decides the column's type and the dialog's control and key filter.
enum class Input {
    Text,
    Postcode,  // up to six digits
    IdNumber,  // digits, the last may be X or x
    Sex,       // "男" or "女", chosen from a list
    Salary,    // an amount, stored as a number
};

struct Field {
    QString column;        // the name in the database, "lxdh"
    Input input;           //
    QString caption;       // the list's title and the import's heading, "联系电话"
    QString shortCaption;  // the choice list's and the printed list's title, "电话"
    QString label;         // the dialog's caption, "联系电话"
    int listWidth;         // in the list, in pixels
    int choiceWidth;       // in the choice list, in pixels; 0: not shown there
    bool printed;          // a column of the printed list
    int dialogPlace;       // its row in the dialog, from 1
    bool required;         // the dialog refuses to save it empty
    int importLimit;       // the longest text the import takes; 0: not imported
    bool wideInTemplate;   // a wide column in the import's template
    // The file version whose upgrade step adds the column; 0: the table as first made. The
    // tables as first made are a stored format, so a new field takes the version after the
    // last step and the upgrade adds its column.
    int since = 0;

    QString sqlType() const { return input == Input::Salary ? QStringLiteral("REAL") : QStringLiteral("TEXT"); }
    // Short codes stand centred; amounts show two decimals.
    Qt::Alignment align() const
    {
        return input == Input::Postcode || input == Input::Sex ? Qt::AlignCenter : Qt::Alignment();
    }
    int decimals() const { return input == Input::Salary ? 2 : -1; }
    // What the dialog offers to choose; empty for a typed field.
    QStringList choices() const
    {
        return input == Input::Sex ? QStringList{QStringLiteral("男"), QStringLiteral("女")} : QStringList();
    }
    bool imported() const { return importLimit > 0; }
    bool inChoice() const { return choiceWidth > 0; }
};

using Fields = QVector<Field>;

// Suppliers (ghs) and customers (kh); the first field is the name.
const Fields& party();
// Employees (yg); the first field is the name.
const Fields& employee();
// The fields of a table; nullptr for a table that has none here.
const Fields* ofTable(const QString& table);

// The tables that have fields here: ghs, kh, yg.
QStringList tables();
// The columns after the id as the table is first made: "mc TEXT, lxr TEXT, ...".
QString columnsSql(const Fields& fields);
// The statements that add the columns of the fields that come in with `version`.
QStringList addedColumns(const QString& table, const Fields& fields, int version);
// The highest version a field comes in with.
int lastVersion();
// The fields in the order of the dialog's rows.
QVector<const Field*> inDialogOrder(const Fields& fields);

}  // namespace BasicFields
