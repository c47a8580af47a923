/*
 * Imports the rows of a workbook sheet into the supplier, customer or employee table, and writes
 * empty template workbooks for those tables. A file is read with limits taken from the target's
 * columns, and headings are matched by their text. Each data row is checked, then skipped when
 * blank or already named, or else inserted, all inside one transaction. Any problem throws Error
 * with the sheet row, before commit; after the loop the row counts are cross-checked, and only
 * then is the transaction committed. Templates are written only where no file exists yet.
 */
#include "basic/Import.h"

#include "basic/BasicData.h"
#include "data/Settings.h"
#include "base/Money.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <sqlite3.h>

namespace Import {

namespace {

// The imported fields of a table, in the table's order.
QVector<Column> columnsOf(const BasicFields::Fields& fields)
{
    QVector<Column> out;
    for (const BasicFields::Field& f : fields)
        if (f.imported())
            out.append({f.caption, f.column, f.importLimit, f.input == BasicFields::Input::Salary, f.wideInTemplate});
    return out;
}

// Where each column's heading stands in the heading row; throws when one is missing.
QVector<int> headingPositions(const Target& t, const QStringList& headings)
{
    QStringList trimmed;
    for (const QString& h : headings) trimmed << h.trimmed();
    QVector<int> at;
    for (const Column& c : t.columns) {
        // Headings are matched exactly after trimming and may stand anywhere in the row, so
        // columns may come in any order and extra columns are ignored; a repeated heading maps to
        // its first position.
        const int i = trimmed.indexOf(c.heading);
        if (i < 0) throw Error(QStringLiteral("第一行没有标题“%1”").arg(c.heading));
        at << i;
    }
    return at;
}

QSet<QString> namesInTable(Database& db, const Target& t)
{
    QSet<QString> names;
    db.forEachRow(QStringLiteral("select %1 from %2").arg(t.nameField(), t.table), {},
                  [&](sqlite3_stmt* st) { names.insert(Basic::nameKey(Database::columnValue(st, 0).toString())); });
    return names;
}

int rowCount(Database& db, const Target& t)
{
    return db.scalar(QStringLiteral("select count(*) from ") + t.table).toInt();
}

// A number cell in an imported column whose digits a spreadsheet does not keep.
void refuseInexact(const Target& t, const Workbook::Sheet& sheet, const QVector<int>& at)
{
    for (const Workbook::CellRef& cell : sheet.inexact) {
        // cell.row is zero-based, while rowNumbers holds one-based sheet rows and rowNumbers[0] is
        // the heading row. Example: with headings on sheet row 3, cells with row 0 to 2 are passed
        // over.
        if (cell.row + 1 <= sheet.rowNumbers.value(0)) continue;  // the heading row and above
        // Only cells in an imported column are refused; an inexact number in any other column
        // passes.
        const int c = at.indexOf(cell.col);
        if (c >= 0)
            throw Error(QStringLiteral("第%1行“%2”列的数字超过15位，表格程序无法准确保存；"
                                       "请把该列设为文本格式后重新输入")
                            .arg(cell.row + 1)
                            .arg(t.columns[c].heading));
    }
}

QVariant salary(const QString& text)
{
    // An empty salary cell is saved as 0.
    if (text.isEmpty()) return Money().toVariant();
    const auto m = Money::parse(text);
    // The message carries no row; insertRows puts the row in front of it.
    if (!m) throw Error(QStringLiteral("“基本工资”不是金额：%1").arg(text));
    return m->toVariant();
}

QString insertSql(const Target& t)
{
    QStringList fields, params;
    for (const Column& c : t.columns) {
        fields << c.field;
        params << u':' + c.field;
    }
    // Example with columns mc and lxr: "insert into ghs (mc,lxr) values (:mc,:lxr)".
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(t.table, fields.join(u','), params.join(u','));
}

}  // namespace

const QVector<Target>& targets()
{
    static const QVector<Target> all = {
        {"ghs", "导入厂商资料", "厂商资料.xlsx", columnsOf(BasicFields::party())},
        {"kh", "导入客户资料", "客户资料.xlsx", columnsOf(BasicFields::party())},
        {"yg", "导入员工资料", "员工资料.xlsx", columnsOf(BasicFields::employee())},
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

Outcome insertRows(Database& db, const Target& t, const Workbook::Sheet& sheet, const Progress& progress)
{
    // The first row must hold the headings; a sheet with headings only imports nothing and passes
    // the count check.
    if (sheet.rows.isEmpty()) throw Error(QStringLiteral("工作表“%1”是空的").arg(QLatin1String(kSheet)));
    const QVector<int> at = headingPositions(t, sheet.rows.first());
    refuseInexact(t, sheet, at);
    // Names are tested against the table as it was before the import.
    const QSet<QString> existing = namesInTable(db, t);
    const QString sql = insertSql(t);
    const int total = int(sheet.rows.size()) - 1;
    Outcome out;
    Transaction tx(db);
    // Counted inside the transaction, so the difference afterwards measures only this import's
    // inserts.
    const int before = rowCount(db, t);
    for (int r = 1; r <= total; ++r) {
        const QStringList& row = sheet.rows[r];
        // The sheet's own row number, for messages; when rowNumbers is too short, row r is taken
        // as sheet row r+1.
        const int line = sheet.rowNumbers.value(r, r + 1);
        QVariantMap params;
        bool anything = false;
        for (int c = 0; c < t.columns.size(); ++c) {
            // A cell missing from a short row reads as empty.
            const QString text = row.value(at[c]).trimmed();
            const Column& column = t.columns[c];
            // The length is counted in QString units, so a character outside the Basic
            // Multilingual Plane counts as two.
            if (text.size() > column.width)
                throw Error(
                    QStringLiteral("第%1行“%2”列的内容超过%3个字").arg(line).arg(column.heading).arg(column.width));
            anything = anything || !text.isEmpty();
            try {
                params.insert(column.field, column.amount ? salary(text) : QVariant(text));
            } catch (const Error& e) {
                // Puts the sheet row in front of the salary message, e.g. "第5行“基本工资”不是金额：abc".
                throw Error(QStringLiteral("第%1行%2").arg(line).arg(QString::fromStdString(e.what())));
            }
        }
        const QString name = params.value(t.nameField()).toString();
        // A row that has some text but no name is refused; a wholly blank row is skipped.
        if (name.isEmpty() && anything)
            throw Error(QStringLiteral("第%1行没有%2").arg(line).arg(t.columns.first().heading));
        if (!anything || existing.contains(Basic::nameKey(name))) {
            ++out.skipped;
        } else {
            db.exec(sql, params);
            ++out.inserted;
        }
        // Reports every 500 rows and at the last one: 1200 rows report at 500, 1000 and 1200.
        if (progress && (r % 500 == 0 || r == total)) progress(r, total);
    }
    // Every row read is accounted for, and the table grew by the rows inserted.
    const int written = rowCount(db, t) - before;
    // Throwing here happens before commit, so this import's inserts are not committed.
    if (out.inserted + out.skipped != total || written != out.inserted)
        throw Error(QStringLiteral("读出%1行，写入%2行，数目不符").arg(total).arg(written));
    tx.commit();
    return out;
}

Outcome insertRows(Database& db, const Target& t, const Workbook::Rows& rows, const Progress& progress)
{
    Workbook::Sheet sheet;
    sheet.rows = rows;
    // Rows from a plain list are numbered 1, 2, … so row 0 is sheet row 1, and no cell is marked
    // inexact.
    for (int i = 0; i < rows.size(); ++i) sheet.rowNumbers << i + 1;
    return insertRows(db, t, sheet, progress);
}

Workbook::Limits readLimits(const Target& t)
{
    Workbook::Limits limits;
    // maxText is the widest column limit (limits of 50 and 100 give 100); each column's own width
    // is still checked in insertRows.
    limits.maxText = 0;
    for (const Column& c : t.columns) {
        limits.headings << c.heading;
        limits.maxText = std::max(limits.maxText, c.width);
    }
    limits.maxRows = kMaxRows;
    return limits;
}

Workbook::Sheet readFile(const Target& t, const QString& path, const std::function<bool()>& cancelled)
{
    return Workbook::readIsolated(path, QString::fromLatin1(kSheet), cancelled, readLimits(t));
}

Outcome importFile(Database& db, const Target& t, const QString& path, const Progress& progress,
                   const std::function<bool()>& cancelled)
{
    // The whole file is read before any database work starts, so cancelled is consulted only while
    // reading.
    return insertRows(db, t, readFile(t, path, cancelled), progress);
}

bool writeTemplate(const Target& t, const QString& path, QString* error)
{
    // encodeName gives the path in the file system's 8-bit encoding that the C library expects.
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
        // The format covers the whole column, so values typed under the heading take the text or
        // "0.00" format; wide columns get width 26, the others 14.
        worksheet_set_column(ws, lc, lc, col.wideInTemplate ? 26 : 14, col.amount ? amount : text);
        worksheet_write_string(ws, 0, lc, col.heading.toUtf8().constData(), heading);
    }
    worksheet_freeze_panes(ws, 1, 0);
    // workbook_close writes the file and frees the workbook whether or not it succeeds, so no
    // other cleanup follows.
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
        // A template file that already exists is never overwritten.
        if (QFile::exists(path)) continue;
        // Stops at the first failure; templates made earlier stay on disk and stay listed in made.
        if (!writeTemplate(t, path, error)) return false;
        if (made) *made << path;
    }
    return true;
}

}  // namespace Import
