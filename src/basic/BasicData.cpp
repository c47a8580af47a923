/*
 * Builds the fixed list descriptions of suppliers, customers and employees from their field
 * tables, and holds the name, key-filter and condition rules their windows share. Each description
 * is made once on first use and handed out by reference, so dialogs and lists can keep a reference
 * to it for the program's life. Duplicate names are found by reading the whole name column and
 * comparing folded keys in Qt rather than in SQL.
 */
#include "basic/BasicData.h"

#include "data/BasicFields.h"
#include "data/Database.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace Basic {
namespace {

// The list's grid shows every field; the printed list the fields marked for it.
void listColumns(ListInfo& s, const BasicFields::Fields& fields)
{
    s.fields = &fields;
    // The name column is the first field's column, so a field table must list the name first.
    s.nameColumn = fields.first().column;
    for (const BasicFields::Field& f : fields) {
        s.columns.append({f.column, f.caption, f.listWidth, true, f.decimals(), f.align()});
        // A printed column gets width 0 and falls back to left alignment when the field's align()
        // is 0.
        if (f.printed) s.printColumns.append({f.shortCaption, f.column, 0, f.align() ? f.align() : Qt::AlignLeft, -1});
    }
}

ListInfo party(bool suppliers)
{
    ListInfo s;
    // Suppliers and customers share one field table and differ only in these names and texts.
    s.query = suppliers ? "AQghs1" : "AQkh1";
    s.table = suppliers ? "ghs" : "kh";
    s.noun = suppliers ? "厂商" : "客户";
    s.caption = s.noun + "资料";
    s.duplicateText = s.noun + "名称不可重复！";
    listColumns(s, BasicFields::party());
    s.printTitle = s.noun + "资料表";
    s.popupItem = suppliers ? "N2" : "N1";
    return s;
}

bool matches(const char* pattern, const QString& text)
{
    // anchoredPattern makes the whole text match, so "1234567" fails "[0-9]{0,6}"; the expression
    // is built again on each call.
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern))).match(text).hasMatch();
}

}  // namespace

QString ListInfo::openingSql() const { return QStringLiteral("SELECT * FROM %1\norder by id").arg(table); }

const ListInfo& suppliers()
{
    // A function-local static: built on the first call only, and the returned reference stays
    // valid until the program ends.
    static const ListInfo s = party(true);
    return s;
}

const ListInfo& customers()
{
    static const ListInfo s = party(false);
    return s;
}

const ListInfo& employees()
{
    static const ListInfo s = [] {
        ListInfo e;
        e.query = "AQyg1";
        e.table = "yg";
        e.noun = "员工";
        e.caption = "员工资料";
        e.duplicateText = "员工姓名不可重复！";
        listColumns(e, BasicFields::employee());
        e.printTitle = "员工资料表";
        e.popupItem = "N1";
        return e;
    }();
    return s;
}

QString nameKey(const QString& name) { return name.trimmed().toCaseFolded(); }

bool nameTaken(Database& db, const QString& table, const QString& column, const QString& name)
{
    // Compared here rather than in SQL: the engine folds the case of ASCII letters only.
    const QString key = nameKey(name);
    bool taken = false;
    // Reads every row of the column; the scan does not stop early, but taken stays true once a key
    // has matched.
    db.forEachRow(QStringLiteral("select %1 from %2").arg(column, table), {},
                  [&](sqlite3_stmt* st) { taken = taken || nameKey(Database::columnValue(st, 0).toString()) == key; });
    return taken;
}

bool acceptsPostcode(const QString& text) { return matches("[0-9]{0,6}", text); }
bool acceptsIdNumber(const QString& text) { return matches("[0-9]*[Xx]?", text); }
// Lets partial input through while typing: "", "." and "12." all pass, so salaryValue still has to
// cope with a text that is no amount.
bool acceptsSalary(const QString& text) { return matches("[0-9]*\\.?[0-9]*", text); }

QString salaryOnSave(const QString& text) { return roundLongAmount(text); }

std::optional<Money> salaryValue(const QString& text) { return Money::parse(text); }

Conditions partyConditions(const QString& name, const QString& contact, const QString& phone, const QString& address)
{
    Conditions c;
    c.contains(QStringLiteral("mc"), name);
    if (!contact.trimmed().isEmpty()) c.contains(QStringLiteral("lxr"), contact);
    if (!phone.trimmed().isEmpty()) c.contains(QStringLiteral("lxdh"), phone);
    if (!address.trimmed().isEmpty()) c.contains(QStringLiteral("lxdz"), address);
    return c;
}

Conditions employeeConditions(const QString& name, const QString& sex, const QString& department, const QString& phone)
{
    Conditions c;
    c.contains(QStringLiteral("xm"), name);
    // Any other sex text, such as "全部", adds no condition; sex is matched exactly, not by
    // contains.
    if (sex == QStringLiteral("男") || sex == QStringLiteral("女")) c.equals(QStringLiteral("xb"), sex);
    if (!department.trimmed().isEmpty()) c.contains(QStringLiteral("bm"), department);
    if (!phone.trimmed().isEmpty()) c.contains(QStringLiteral("dh"), phone);
    return c;
}

}  // namespace Basic
