#include "data/Schema.h"

#include "data/BasicFields.h"
#include "data/Database.h"

#include <sqlite3.h>

#include <QFile>
#include <algorithm>
#include <stdexcept>
#include <QHash>

namespace {

// Item columns shared by the four line tables and by kcfx, cgfx and xsfx; the text is spliced into
// their column lists as written.
const char* kItem =
    "ck TEXT, pp TEXT, txm TEXT, dw TEXT, jj REAL, xjpf REAL, xjls REAL, slt REAL, jet REAL, "
    "yspz TEXT, bzsm TEXT";

// Columns of a document header table: party names the counterparty column and due and paid the
// amount columns, so header("kh", "yse", "sse") gives the sales header with kh, yse and sse.
QString header(const char* party, const char* due, const char* paid)
{
    return QStringLiteral(
               "id INTEGER PRIMARY KEY AUTOINCREMENT, dh TEXT, rq TEXT, kdrq TEXT, %1 TEXT, "
               "hjsl INTEGER, hjje REAL, yhe REAL, %2 REAL, %3 REAL, qk REAL, jsr TEXT, bz TEXT, "
               "shbj TEXT, zhidan TEXT")
        .arg(QLatin1String(party), QLatin1String(due), QLatin1String(paid));
}

// Columns of a document line table: p prefixes the quantity, price and amount columns and cost
// adds the cost and margin columns, so lines("xs", true) yields xssl, xsjg and xsje after the item
// columns, then cbje and maoli.
QString lines(const char* p, bool cost)
{
    QString s = QStringLiteral(
                    "id INTEGER PRIMARY KEY AUTOINCREMENT, dh TEXT, bj TEXT, %1, %2sl INTEGER, "
                    "%2jg REAL, %2je REAL")
                    .arg(QLatin1String(kItem), QLatin1String(p));
    if (cost) s += QStringLiteral(", cbje REAL, maoli REAL");
    return s;
}

// A table's name and the column list that goes inside its CREATE TABLE parentheses.
struct Table {
    QString name;
    QString columns;
};

// The tables at version 0, in the order tableNames gives; columnsAt and createDatabaseAt both
// start from these lists, so a column added later goes into a step, not here.
QVector<Table> tables()
{
    // Prepended only where a table gets an autoincrement id; danwei, yhsz, quanxian and kcfx have
    // none.
    const QString id = QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT, ");
    const QString item = QLatin1String(kItem);
    // The supplier and customer tables share this one column list.
    const QString party = BasicFields::columnsSql(BasicFields::party());
    const QString group = QStringLiteral("fenzu TEXT, zsl INTEGER, zje REAL, zcb REAL, zmaoli REAL");
    return {
        {"danwei", "mczc TEXT, mcdy TEXT, lxr TEXT, dh TEXT, cz TEXT, dz TEXT, bz1 TEXT, bz2 TEXT, bz3 TEXT, bz4 TEXT"},
        {"yhsz", "yhmc TEXT, yhmm TEXT"},
        {"quanxian", "yh TEXT, qx TEXT"},
        {"ck", id + "ck TEXT"},
        {"pp", id + "pp TEXT"},
        {"ys", id + "ys TEXT"},
        {"pz", id + "pz TEXT"},
        {"ghs", id + party},
        {"kh", id + party},
        {"yg", id + BasicFields::columnsSql(BasicFields::employee())},
        {"cgglz", header("ghs", "yfe", "sfe")},
        {"cgglc", lines("cg", false)},
        {"ctglz", header("ghs", "yte", "ste")},
        {"ctglc", lines("ct", false)},
        {"xsglz", header("kh", "yse", "sse")},
        {"xsglc", lines("xs", true)},
        {"xtglz", header("kh", "yte", "ste")},
        {"xtglc", lines("xt", true)},
        {"kcfx", item + ", kcsl INTEGER, kcje REAL"},
        {"cgfx", id + item + ", cgsl INTEGER, cgjg REAL, cgje REAL, ghs TEXT, jsr TEXT, dh TEXT, rq TEXT"},
        {"xsfx", id + item +
                     ", xssl INTEGER, xsjg REAL, xsje REAL, cbje REAL, maoli REAL, kh TEXT, jsr TEXT, "
                     "dh TEXT, rq TEXT"},
        {"fkfx", id + "rq TEXT, dh TEXT, ghs TEXT, je REAL, jsr TEXT, bz TEXT, shbj TEXT"},
        {"skfx", id + "rq TEXT, dh TEXT, kh TEXT, je REAL, jsr TEXT, bz TEXT, shbj TEXT"},
        {"szxm", id + "lb TEXT, xm TEXT"},
        {"szfx", id + "rq TEXT, lb TEXT, xm TEXT, se REAL, ze REAL, jsr TEXT, bz TEXT"},
        {"cghz", id + group},
        {"xshz", id + group},
        {"kchz", id + group},
        {"xstj3", id + "yuangong TEXT, zsl INTEGER, zje REAL, sltc REAL, jetc REAL, ztc REAL"},
    };
}

// The statements of the first upgrade step, copied into it in this order.
const char* kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS ix_kcfx_txm ON kcfx(txm)",
    "CREATE INDEX IF NOT EXISTS ix_kcfx_pp ON kcfx(pp, txm)",
    "CREATE INDEX IF NOT EXISTS ix_cgfx_txm ON cgfx(txm)",
    "CREATE INDEX IF NOT EXISTS ix_cgfx_dh ON cgfx(dh)",
    "CREATE INDEX IF NOT EXISTS ix_cgfx_rq ON cgfx(rq)",
    "CREATE INDEX IF NOT EXISTS ix_xsfx_txm ON xsfx(txm)",
    "CREATE INDEX IF NOT EXISTS ix_xsfx_dh ON xsfx(dh)",
    "CREATE INDEX IF NOT EXISTS ix_xsfx_rq ON xsfx(rq)",
    "CREATE INDEX IF NOT EXISTS ix_cgglz_dh ON cgglz(dh)",
    "CREATE INDEX IF NOT EXISTS ix_ctglz_dh ON ctglz(dh)",
    "CREATE INDEX IF NOT EXISTS ix_xsglz_dh ON xsglz(dh)",
    "CREATE INDEX IF NOT EXISTS ix_xtglz_dh ON xtglz(dh)",
    "CREATE INDEX IF NOT EXISTS ix_cgglz_kdrq ON cgglz(kdrq)",
    "CREATE INDEX IF NOT EXISTS ix_ctglz_kdrq ON ctglz(kdrq)",
    "CREATE INDEX IF NOT EXISTS ix_xsglz_kdrq ON xsglz(kdrq)",
    "CREATE INDEX IF NOT EXISTS ix_xtglz_kdrq ON xtglz(kdrq)",
    "CREATE INDEX IF NOT EXISTS ix_cgglc_dh ON cgglc(dh)",
    "CREATE INDEX IF NOT EXISTS ix_cgglc_txm ON cgglc(txm)",
    "CREATE INDEX IF NOT EXISTS ix_ctglc_dh ON ctglc(dh)",
    "CREATE INDEX IF NOT EXISTS ix_ctglc_txm ON ctglc(txm)",
    "CREATE INDEX IF NOT EXISTS ix_xsglc_dh ON xsglc(dh)",
    "CREATE INDEX IF NOT EXISTS ix_xsglc_txm ON xsglc(txm)",
    "CREATE INDEX IF NOT EXISTS ix_xtglc_dh ON xtglc(dh)",
    "CREATE INDEX IF NOT EXISTS ix_xtglc_txm ON xtglc(txm)",
    "CREATE INDEX IF NOT EXISTS ix_fkfx_dh ON fkfx(dh)",
    "CREATE INDEX IF NOT EXISTS ix_fkfx_rq ON fkfx(rq)",
    "CREATE INDEX IF NOT EXISTS ix_skfx_dh ON skfx(dh)",
    "CREATE INDEX IF NOT EXISTS ix_skfx_rq ON skfx(rq)",
    "CREATE INDEX IF NOT EXISTS ix_szfx_rq ON szfx(rq)",
    "CREATE INDEX IF NOT EXISTS ix_quanxian_yh ON quanxian(yh, qx)",
    // Lines by state, then number: the abandon and a document's own lines. A plain (bj)
    // would take the planner away from the number.
    "CREATE INDEX IF NOT EXISTS ix_cgglc_bj ON cgglc(bj, dh)",
    "CREATE INDEX IF NOT EXISTS ix_ctglc_bj ON ctglc(bj, dh)",
    "CREATE INDEX IF NOT EXISTS ix_xsglc_bj ON xsglc(bj, dh)",
    "CREATE INDEX IF NOT EXISTS ix_xtglc_bj ON xtglc(bj, dh)",
    // Held documents, and the lists by date.
    "CREATE INDEX IF NOT EXISTS ix_cgglz_shbj ON cgglz(shbj, rq)",
    "CREATE INDEX IF NOT EXISTS ix_ctglz_shbj ON ctglz(shbj, rq)",
    "CREATE INDEX IF NOT EXISTS ix_xsglz_shbj ON xsglz(shbj, rq)",
    "CREATE INDEX IF NOT EXISTS ix_xtglz_shbj ON xtglz(shbj, rq)",
    "CREATE INDEX IF NOT EXISTS ix_cgglz_rq ON cgglz(rq)",
    "CREATE INDEX IF NOT EXISTS ix_ctglz_rq ON ctglz(rq)",
    "CREATE INDEX IF NOT EXISTS ix_xsglz_rq ON xsglz(rq)",
    "CREATE INDEX IF NOT EXISTS ix_xtglz_rq ON xtglz(rq)",
    // The return pickers: a customer's sales; a supplier's purchases with the serial, which
    // keeps the return's serial lookup on this index.
    "CREATE INDEX IF NOT EXISTS ix_xsfx_kh ON xsfx(kh)",
    "CREATE INDEX IF NOT EXISTS ix_cgfx_ghs ON cgfx(ghs, txm)",
};

// The upgrades, in their order: steps()[i] takes a file from version i to version i + 1.
// A file made today is the tables above taken through every step, so a new column, index
// or table is one more step at the end of this list and nothing else.
const QVector<Schema::Step>& allSteps()
{
    // Built on first use and shared by steps(), currentVersion(), applySteps and columnsAt; a
    // logic_error thrown while building escapes from that first call.
    static const QVector<Schema::Step> steps = [] {
        QVector<Schema::Step> s;
        // 1: the indexes of the daily lookups. A file made before them may already hold
        // some, hence "if not exists".
        Schema::Step indexes{QStringLiteral("建立索引"), true, {}};
        for (const char* ix : kIndexes) indexes.statements << QString::fromLatin1(ix);
        // Marked slow, so applySteps reports each index it builds to the progress box.
        s << indexes;
        // 2: a sales return line names the sale it takes back (its xsfx row). A posted line
        // written before names the sale that moved its handset last before its return row;
        // a held one the sale that moves it last now, when that sale was to the return's
        // customer or is the handset's only sales row (as the picker and the serial lookup
        // found sales), else none (0), so that posting it is refused.
        s << Schema::Step{
            QStringLiteral("退货明细关联销售"),
            false,
            {QStringLiteral("ALTER TABLE xtglc ADD COLUMN xsid INTEGER"),
             QStringLiteral(
                 "UPDATE xtglc SET xsid = (SELECT s.id FROM xsfx r JOIN xsfx s ON s.txm = r.txm AND s.xssl > 0"
                 " WHERE r.dh = xtglc.dh AND r.txm = xtglc.txm AND r.xssl < 0"
                 " AND s.id = (SELECT max(id) FROM xsfx WHERE txm = r.txm AND id < r.id)"
                 " AND s.id > coalesce((SELECT max(id) FROM cgfx WHERE txm = r.txm AND id < r.id), 0))"
                 " WHERE dh IN (SELECT dh FROM xtglz WHERE shbj = '已审核')"),
             QStringLiteral("UPDATE xtglc SET xsid = coalesce((SELECT s.id FROM xsfx s WHERE s.txm = xtglc.txm"
                            " AND s.xssl > 0 AND s.id = (SELECT max(id) FROM xsfx WHERE txm = xtglc.txm)"
                            " AND s.id > coalesce((SELECT max(id) FROM cgfx WHERE txm = xtglc.txm), 0)"
                            " AND (s.kh = (SELECT kh FROM xtglz WHERE dh = xtglc.dh)"
                            " OR (SELECT count(*) FROM xsfx WHERE txm = xtglc.txm) = 1)), 0)"
                            " WHERE dh IN (SELECT dh FROM xtglz WHERE shbj <> '已审核')")}};
        // The columns of basic-data fields that came after the tables were first made: each
        // in the step of its version, a step of their own where no other one is.
        for (int v = 1; v <= BasicFields::lastVersion(); ++v) {
            // The statements that add the columns of field version v to every basic-data table.
            QStringList added;
            for (const QString& t : BasicFields::tables())
                added << BasicFields::addedColumns(t, *BasicFields::ofTable(t), v);
            if (added.isEmpty()) continue;
            // Version v is reached by step v - 1, so fields of the version one past the last step
            // get a step of their own: with two steps present, fields of version 3 become a third
            // step, while fields of version 1 or 2 join step 1 or step 2.
            if (v - 1 == s.size()) s << Schema::Step{QStringLiteral("增加资料字段"), false, {}};
            // Fields two or more versions past the steps would leave a step with nothing behind
            // it, e.g. fields of version 5 with only three steps, so the build stops.
            if (v - 1 >= s.size()) throw std::logic_error("a basic-data field comes in after a missing version");
            s[v - 1].statements << added;
        }
        return s;
    }();
    return steps;
}

// Applies the steps that take the file from `from` to `to`, each in its own transaction
// that also records the version it reached.
void applySteps(Database& db, int from, int to, const Schema::UpgradeProgress& progress)
{
    const auto& steps = allSteps();
    // v is the file's version before the step and steps[v] takes it to v + 1, so from = 2, to = 4
    // runs steps[2] and steps[3].
    for (int v = from; v < to; ++v) {
        const Schema::Step& step = steps[v];
        // One transaction per step: a failing statement rolls back only this step, and the earlier
        // steps stay committed with their versions.
        Transaction t(db);
        const int n = step.statements.size();
        for (int i = 0; i < n; ++i) {
            // Reported before each statement with i statements done, so the box shows 0 of n
            // before the first one runs.
            if (progress && step.slow) progress(v + 1, step.what, i, n);
            db.exec(step.statements[i]);
        }
        // Written inside the step's transaction, so the version moves only together with the
        // step's changes.
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
        t.commit();
        // The n of n report comes after the commit, once the step is in the file.
        if (progress && step.slow) progress(v + 1, step.what, n, n);
    }
}

}  // namespace

namespace Schema {

const QVector<Step>& steps() { return allSteps(); }

int currentVersion() { return int(allSteps().size()); }

int fileVersion(Database& db) { return db.scalar(QStringLiteral("PRAGMA user_version")).toInt(); }

FileCheck upgrade(Database& db, const UpgradeProgress& progress)
{
    int from = 0;
    try {
        // A failure to read the version is Busy when the file was busy, and Damaged otherwise.
        from = fileVersion(db);
    } catch (const DbError& e) {
        return {db.failureOfLastError() == OpenFailure::Busy ? OpenFailure::Busy : OpenFailure::Damaged, e.text()};
    }
    if (from > currentVersion()) return {OpenFailure::Newer, newerDetail(from)};
    if (from == currentVersion()) return {};
    // The file must have exactly the shape of its stated version before any step runs, since the
    // steps' statements assume those columns; a mismatch is refused with the file unchanged.
    if (FileCheck shape = checkColumns(db, from); !shape) return shape;
    try {
        applySteps(db, from, currentVersion(), progress);
    } catch (const DbError& e) {
        // Steps before the failed one are committed, so fileVersion + 1 names the failed step: a
        // file at 0 that passes step 0 and fails in step 1 reports version 2.
        const OpenFailure f = db.failureOfLastError();
        return {f == OpenFailure::Busy ? f : OpenFailure::Other,
                QStringLiteral("升级到版本 %1 时失败：%2").arg(fileVersion(db) + 1).arg(e.text())};
    }
    return {};
}

QString newerDetail(int fileVersion)
{
    return QStringLiteral("文件版本 %1，本软件只能打开到版本 %2").arg(fileVersion).arg(currentVersion());
}

QMap<QString, QVector<Column>> columns(Database& db)
{
    QMap<QString, QVector<Column>> out;
    for (const QString& t : tableNames()) {
        QVector<Column> cols;
        // The names are the program's own; the pragma takes no parameter.
        const RowSet info = db.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t));
        const int name = info.fields.indexOf(QStringLiteral("name"));
        const int type = info.fields.indexOf(QStringLiteral("type"));
        // Types are uppercased, so the comparison with columnsAt ignores the case the file's
        // CREATE TABLE used.
        for (const auto& row : info.rows) cols.push_back({row[name].toString(), row[type].toString().toUpper()});
        if (!cols.isEmpty()) out.insert(t, cols);
    }
    return out;
}

FileCheck checkColumns(Database& db, int version)
{
    QMap<QString, QVector<Column>> found;
    try {
        found = columns(db);
    } catch (const DbError& e) {
        // Columns that cannot be read mean a file that cannot be read, hence Damaged rather than
        // NotDatabase.
        return {OpenFailure::Damaged, e.text()};
    }
    const auto expected = columnsAt(version);
    // Only the program's tables are checked, and QMap keeps them in name order, so the first
    // difference reported is in the first table by name.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString& table = it.key();
        if (!found.contains(table)) return {OpenFailure::NotDatabase, QStringLiteral("缺少表 %1").arg(table)};
        const QVector<Column>& has = found[table];
        QStringList missing;
        for (const Column& c : it.value()) {
            // A column matches by name; a type difference is returned at once, before the table's
            // missing columns are listed.
            const auto same = std::find_if(has.cbegin(), has.cend(), [&](const Column& h) { return h.name == c.name; });
            if (same == has.cend())
                missing << c.name;
            else if (same->type != c.type)
                return {OpenFailure::NotDatabase,
                        QStringLiteral("表 %1 的列 %2 类型为 %3，应为 %4").arg(table, c.name, same->type, c.type)};
        }
        if (!missing.isEmpty())
            return {OpenFailure::NotDatabase, QStringLiteral("表 %1 缺少列 %2").arg(table, missing.join(u','))};
        // Columns beyond the version's list refuse the file too, so the names must match exactly.
        QStringList extra;
        for (const Column& h : has)
            if (std::none_of(it.value().cbegin(), it.value().cend(), [&](const Column& c) { return c.name == h.name; }))
                extra << h.name;
        if (!extra.isEmpty())
            return {OpenFailure::NotDatabase, QStringLiteral("表 %1 多出列 %2").arg(table, extra.join(u','))};
    }
    return {};
}

QMap<QString, QVector<Column>> columnsAt(int version)
{
    // Results kept for the life of the process, so each version's shape is built once.
    static QHash<int, QMap<QString, QVector<Column>>> known;
    if (auto it = known.constFind(version); it != known.constEnd()) return *it;
    Database db;
    // The version-0 tables plus the steps up to version, as createDatabaseAt builds a real file,
    // so expected and created shapes agree.
    if (!db.openInMemory()) throw DbError(QStringLiteral("cannot open a database in memory"));
    for (const auto& tb : tables()) db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tb.name, tb.columns));
    applySteps(db, 0, version, {});
    // columnsAt(1) lacks xtglc.xsid and columnsAt(2) has it, since the second step adds that
    // column.
    return known[version] = columns(db);
}

QStringList tableNames()
{
    QStringList names;
    for (const auto& t : tables()) names << t.name;
    return names;
}

QStringList permissionKeys()
{
    // createDatabaseAt inserts one administrator permission row for each key, in this order.
    return {"系统设置", "基本资料", "采购入库", "采购退货", "采购查询",     "销售出库",
            "销售退货", "销售查询", "库存查询", "财务管理", "显示销售利润", "显示库存价格"};
}

bool createDatabase(const QString& path, const QByteArray& key, const QString& adminPassword, QString* error)
{
    return createDatabaseAt(path, key, adminPassword, currentVersion(), error);
}

bool createDatabaseAt(const QString& path, const QByteArray& key, const QString& adminPassword, int version,
                      QString* error)
{
    // An existing file is never opened or overwritten here; the caller gets the reason instead.
    if (QFile::exists(path)) {
        if (error) *error = QStringLiteral("%1 already exists").arg(path);
        return false;
    }
    if (key.isEmpty()) {
        if (error) *error = QStringLiteral("no database password");
        return false;
    }
    {
        // The empty file is made first with owner-only permissions, so the database that open and
        // the transaction write into it keeps them.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (error) *error = f.errorString();
            return false;
        }
    }
    Database db;
    // The empty file made above is removed when it cannot be opened with the key, so a retry does
    // not find it existing.
    if (!db.open(path, key, error)) {
        QFile::remove(path);
        return false;
    }
    try {
        // Tables, starting rows and upgrade steps go into one transaction; on any DbError the file
        // is closed and removed.
        Transaction t(db);
        for (const auto& tb : tables()) db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tb.name, tb.columns));
        db.exec(
            QStringLiteral("insert into danwei (mczc, mcdy, lxr, dh, cz, dz, bz1, bz2, bz3, bz4) "
                           "values ('手机专卖店', '手机专卖店', '', '', '', '', '', '', "
                           "'谢谢惠顾，欢迎再次光临！', '手机售出七日内非人为质量问题包退换。')"));
        db.exec(QStringLiteral("insert into yhsz (yhmc, yhmm) values (:n, :p)"), {{"n", kAdmin}, {"p", adminPassword}});
        for (const QString& k : permissionKeys())
            db.exec(QStringLiteral("insert into quanxian (yh, qx) values (:n, :k)"), {{"n", kAdmin}, {"k", k}});
        // The tables start at version 0 and are taken to `version` by the same steps an upgrade
        // runs, so a new file and an upgraded one end with the same columns; version 0 runs no
        // step and leaves user_version at SQLite's 0.
        applySteps(db, 0, version, {});
        t.commit();
    } catch (const DbError& e) {
        if (error) *error = e.text();
        db.close();
        QFile::remove(path);
        return false;
    }
    db.close();
    return true;
}

}  // namespace Schema
