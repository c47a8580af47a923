#include "basic/Import.h"

#include "data/Settings.h"
#include "base/Money.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <sqlite3.h>

namespace Import {

namespace {

const QString kSalaryField = QStringLiteral("jbgz");

QVector<Column> partyColumns()
{
    return {{"名称", "mc"},     {"联系人", "lxr"},   {"联系电话", "lxdh"},
            {"传真号码", "lxcz"}, {"联系地址", "lxdz"}, {"邮政编码", "yb"},
            {"开户银行", "yhmc"}, {"银行帐号", "yhzh"}, {"备注", "bz"}};
}

// Where each column's heading stands in the heading row; throws when one is missing.
QVector<int> headingPositions(const Target& t, const QStringList& headings)
{
    QStringList trimmed;
    for (const QString& h : headings) trimmed << h.trimmed();
    QVector<int> at;
    for (const Column& c : t.columns) {
        const int i = trimmed.indexOf(c.heading);
        if (i < 0) throw Error(QStringLiteral("the sheet has no heading %1").arg(c.heading));
        at << i;
    }
    return at;
}

QSet<QString> namesInTable(Database& db, const Target& t)
{
    QSet<QString> names;
    db.forEachRow(QStringLiteral("select %1 from %2").arg(t.nameField(), t.table), {}, [&](sqlite3_stmt* st) {
        names.insert(Database::columnValue(st, 0).toString());
    });
    return names;
}

QVariant salary(const QString& text)
{
    if (text.isEmpty()) return Money().toVariant();
    const auto m = Money::parse(text);
    if (!m) throw Error(QStringLiteral("the salary \"%1\" is not an amount").arg(text));
    return m->toVariant();
}

QString insertSql(const Target& t)
{
    QStringList fields, params;
    for (const Column& c : t.columns) {
        fields << c.field;
        params << u':' + c.field;
    }
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(t.table, fields.join(u','), params.join(u','));
}

double columnWidth(const QString& field)
{
    static const QSet<QString> wide = {"lxdz", "dz", "yhzh", "sfz", "bz"};
    return wide.contains(field) ? 26 : 14;
}

}  // namespace

const QVector<Target>& targets()
{
    static const QVector<Target> all = {
        {"ghs", "导入厂商资料", "厂商资料.xlsx", partyColumns()},
        {"kh", "导入客户资料", "客户资料.xlsx", partyColumns()},
        {"yg", "导入员工资料", "员工资料.xlsx",
         {{"姓名", "xm"}, {"性别", "xb"}, {"职务", "zw"}, {"部门", "bm"}, {"联系电话", "dh"},
          {"住址", "dz"}, {"基本工资", "jbgz"}, {"身份证编号", "sfz"}, {"备注", "bz"}}},
    };
    return all;
}

const Target* target(const QString& table)
{
    for (const Target& t : targets())
        if (t.table == table) return &t;
    return nullptr;
}

QString templatePath(const Target& t)
{
    return QDir::toNativeSeparators(QDir(Settings::templateDir()).filePath(t.templateName));
}

Outcome insertRows(Database& db, const Target& t, const Workbook::Rows& sheet, const Progress& progress)
{
    if (sheet.isEmpty()) throw Error(QStringLiteral("the sheet is empty"));
    const QVector<int> at = headingPositions(t, sheet.first());
    // Names are tested against the table as it was before the import.
    const QSet<QString> existing = namesInTable(db, t);
    const QString sql = insertSql(t);
    const int total = sheet.size() - 1;
    Outcome out;
    Transaction tx(db);
    for (int r = 1; r <= total; ++r) {
        const QStringList& row = sheet[r];
        const QString name = row.value(at[0]).trimmed();
        if (name.isEmpty() || existing.contains(name)) {
            ++out.skipped;
        } else {
            QVariantMap params;
            for (int c = 0; c < t.columns.size(); ++c) {
                const QString text = row.value(at[c]).trimmed();
                const QString& field = t.columns[c].field;
                params.insert(field, field == kSalaryField ? salary(text) : QVariant(text));
            }
            db.exec(sql, params);
            ++out.inserted;
        }
        if (progress && (r % 500 == 0 || r == total)) progress(r, total);
    }
    tx.commit();
    return out;
}

Outcome importFile(Database& db, const Target& t, const QString& path, const Progress& progress)
{
    return insertRows(db, t, Workbook::readSheet(path, QString::fromLatin1(kSheet)), progress);
}

bool writeTemplate(const Target& t, const QString& path, QString* error)
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb) {
        if (error) *error = QStringLiteral("cannot create %1").arg(path);
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, kSheet);
    lxw_format* heading = workbook_add_format(wb);
    format_set_bold(heading);
    format_set_align(heading, LXW_ALIGN_CENTER);
    // Text columns keep what is typed (telephone and card numbers stay digits).
    lxw_format* text = workbook_add_format(wb);
    format_set_num_format(text, "@");
    lxw_format* amount = workbook_add_format(wb);
    format_set_num_format(amount, "0.00");
    for (int c = 0; c < t.columns.size(); ++c) {
        const Column& col = t.columns[c];
        const auto lc = lxw_col_t(c);
        worksheet_set_column(ws, lc, lc, columnWidth(col.field), col.field == kSalaryField ? amount : text);
        worksheet_write_string(ws, 0, lc, col.heading.toUtf8().constData(), heading);
    }
    worksheet_freeze_panes(ws, 1, 0);
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromUtf8(lxw_strerror(rc)));
        return false;
    }
    return true;
}

bool writeMissingTemplates(const QString& dir, QStringList* made, QString* error)
{
    if (!QDir().mkpath(dir)) {
        if (error) *error = QStringLiteral("cannot make the folder %1").arg(dir);
        return false;
    }
    for (const Target& t : targets()) {
        const QString path = QDir(dir).filePath(t.templateName);
        if (QFile::exists(path)) continue;
        if (!writeTemplate(t, path, error)) return false;
        if (made) *made << path;
    }
    return true;
}

}  // namespace Import
