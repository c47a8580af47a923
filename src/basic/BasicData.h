#pragma once
#include "data/BasicFields.h"
#include "data/Conditions.h"
#include "data/DataSource.h"
#include "base/Mode.h"
#include "base/Money.h"
#include "tools/ReportList.h"

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// Suppliers, customers and employees: what their lists are, and the rules of their fields.
namespace Basic {

// One list of basic data: its table, grid and texts.
struct ListInfo {
    QString query;                      // the dataset's name, "AQghs1"
    QString table;                      // "ghs"
    QString caption;                    // "厂商资料"
    QString noun;                       // "厂商", in the no-row warnings and the delete question
    const BasicFields::Fields* fields;  // the table's fields; the first is the name
    QString nameColumn;                 // "mc"
    QString duplicateText;              // refused add of a name already in the table
    QVector<GridColumn> columns;
    QString printTitle;  // after the shop's print heading
    QVector<ListColumn> printColumns;
    QString popupItem;  // the object name of the grid's pop-up "删除"

    QString dialogCaption(Mode mode) const { return modeText(mode) + noun + QStringLiteral("资料"); }
    QString noRowToEdit() const { return QStringLiteral("没有") + noun + QStringLiteral("可修改！"); }
    QString noRowToDelete() const { return QStringLiteral("没有") + noun + QStringLiteral("可删除！"); }
    QString deleteQuestion() const { return QStringLiteral("确定要删除此") + noun + QStringLiteral("么？"); }
    // "SELECT * FROM ghs" and "order by id": the list as it opens.
    QString openingSql() const;
};

const ListInfo& suppliers();
const ListInfo& customers();
const ListInfo& employees();

// How names are compared for duplicates: trimmed and without letter case ("ABC公司"
// and " abc公司" are one name). What is stored keeps the case as typed.
QString nameKey(const QString& name);
// True when the table holds a row whose column is the same name as the one given.
bool nameTaken(Database& db, const QString& table, const QString& column, const QString& name);

// What the key filters let into a field.
bool acceptsPostcode(const QString& text);  // up to six digits
bool acceptsIdNumber(const QString& text);  // identity number: digits, the last may be X or x
bool acceptsSalary(const QString& text);    // digits and at most one "."

// A salary with more than two decimals is rounded to "0.00"; other texts stay.
QString salaryOnSave(const QString& text);
// The amount a salary text stands for; nothing for a text that is no amount (".").
std::optional<Money> salaryValue(const QString& text);

// Condition queries. The name always filters (an empty one matches every named row);
// the other fields only when they hold more than blanks. Texts are taken as typed.
Conditions partyConditions(const QString& name, const QString& contact, const QString& phone, const QString& address);
// sex: "全部" filters nothing.
Conditions employeeConditions(const QString& name, const QString& sex, const QString& department, const QString& phone);

}  // namespace Basic
