/*
 * Builds the field tables of the basic data and the derived facts the rest of the program reads
 * from them. Each table is a function-local static, built on first call and kept for the program's
 * life, so the references and pointers taken from it stay valid. ofTable maps a table name onto a
 * shape, and the helpers below derive schema text, upgrade statements and dialog order by walking
 * those rows.
 */
#include "data/BasicFields.h"

#include <QStringList>
#include <algorithm>

namespace BasicFields {

// clang-format off
const Fields& party()
{
    // Table order is the list's column order, while dialogPlace reorders the dialog: lxdz is the
    // fifth row here but sits fourth in the dialog, ahead of lxcz. No row sets since, so every
    // column is part of the table as first made.
    static const Fields fields = {
        // column  input          caption     short       label       list choice printed dialog required import wide
        {"mc",   Input::Text,     "名称",     "名称",     "名称",     170, 160, true,  1, true,  100, false},
        {"lxr",  Input::Text,     "联系人",   "联系人",   "联系人",    80,  64, true,  2, false,  50, false},
        {"lxdh", Input::Text,     "联系电话", "电话",     "联系电话", 110, 110, true,  3, false,  50, false},
        {"lxcz", Input::Text,     "传真号码", "传真",     "传真号码", 110, 110, false, 5, false,  50, false},
        {"lxdz", Input::Text,     "联系地址", "地址",     "联系地址", 220, 170, true,  4, false, 200, true},
        {"yb",   Input::Postcode, "邮政编码", "邮政编码", "邮政编码",  70,  64, false, 6, false,  20, false},
        {"yhmc", Input::Text,     "开户银行", "开户银行", "开户银行", 130, 130, false, 7, false, 100, false},
        {"yhzh", Input::Text,     "银行帐号", "银行帐号", "银行帐号", 150, 140, false, 8, false,  50, true},
        {"bz",   Input::Text,     "备注",     "备注",     "备注说明", 120, 120, false, 9, false, 255, true},
    };
    return fields;
}

const Fields& employee()
{
    // jbgz and sfz have no short caption and a choice width of 0, so they are left out of the
    // choice list. jbgz is a Salary field, so its column is REAL and it shows two decimals.
    static const Fields fields = {
        // column  input          caption       short   label       list choice printed dialog required import wide
        {"xm",   Input::Text,     "姓名",       "姓名", "姓名",       90,  90, true,  1, true,   50, false},
        {"xb",   Input::Sex,      "性别",       "性别", "性别",       50,  50, true,  2, true,   10, false},
        {"zw",   Input::Text,     "职务",       "职务", "职务",       90,  90, false, 3, false,  50, false},
        {"bm",   Input::Text,     "部门",       "部门", "部门",       90,  90, false, 4, false,  50, false},
        {"dh",   Input::Text,     "联系电话",   "电话", "联系电话",  110, 110, true,  5, false,  50, false},
        {"dz",   Input::Text,     "住址",       "住址", "联系住址",  200, 180, true,  6, false, 200, true},
        {"jbgz", Input::Salary,   "基本工资",   "",     "基本工资",   90,   0, false, 7, false,  30, false},
        {"sfz",  Input::IdNumber, "身份证编号", "",     "身份证号",  160,   0, false, 8, false,  30, true},
        {"bz",   Input::Text,     "备注",       "备注", "备注说明",  160, 140, false, 9, false, 255, true},
    };
    return fields;
}
// clang-format on

const Fields* ofTable(const QString& table)
{
    // Suppliers and customers share the single party table of fields. Any other name gives
    // nullptr.
    if (table == QStringLiteral("ghs") || table == QStringLiteral("kh")) return &party();
    if (table == QStringLiteral("yg")) return &employee();
    return nullptr;
}

// lastVersion dereferences ofTable for each name listed here, so each one must also be known to
// ofTable.
QStringList tables() { return {QStringLiteral("ghs"), QStringLiteral("kh"), QStringLiteral("yg")}; }

// For the employee fields this gives "xm TEXT, xb TEXT, ..., jbgz REAL, sfz TEXT, bz TEXT". Fields
// with a nonzero since are left out, because their columns come from addedColumns.
QString columnsSql(const Fields& fields)
{
    QStringList columns;
    for (const Field& f : fields)
        if (f.since == 0) columns << f.column + u' ' + f.sqlType();
    return columns.join(QStringLiteral(", "));
}

QStringList addedColumns(const QString& table, const Fields& fields, int version)
{
    QStringList out;
    // Version 0 yields nothing, since those columns are already in columnsSql. A kh field with
    // since 2 gives "ALTER TABLE kh ADD COLUMN <column> TEXT" when version is 2.
    for (const Field& f : fields)
        if (version > 0 && f.since == version)
            out << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, f.column, f.sqlType());
    return out;
}

int lastVersion()
{
    int last = 0;
    // ghs and kh both give the party fields, so those are scanned twice, which leaves the maximum
    // unchanged. With every since at 0, the result is 0.
    for (const QString& t : tables())
        for (const Field& f : *ofTable(t)) last = std::max(last, f.since);
    return last;
}

QVector<const Field*> inDialogOrder(const Fields& fields)
{
    QVector<const Field*> out;
    // The pointers point into the given vector, so they last only as long as it does.
    for (const Field& f : fields) out << &f;
    // A stable sort keeps rows with the same dialogPlace in their table order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Field* a, const Field* b) { return a->dialogPlace < b->dialogPlace; });
    return out;
}

}  // namespace BasicFields
