#include "data/Schema.h"

#include "data/Database.h"

#include <sqlite3.h>

#include <QFile>

namespace {

const char* kItem = "ck TEXT, pp TEXT, txm TEXT, dw TEXT, jj REAL, xjpf REAL, xjls REAL, slt REAL, jet REAL, "
                    "yspz TEXT, bzsm TEXT";

QString header(const char* party, const char* due, const char* paid)
{
    return QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT, dh TEXT, rq TEXT, kdrq TEXT, %1 TEXT, "
                          "hjsl INTEGER, hjje REAL, yhe REAL, %2 REAL, %3 REAL, qk REAL, jsr TEXT, bz TEXT, "
                          "shbj TEXT, zhidan TEXT")
        .arg(QLatin1String(party), QLatin1String(due), QLatin1String(paid));
}

QString lines(const char* p, bool cost)
{
    QString s = QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT, dh TEXT, bj TEXT, %1, %2sl INTEGER, "
                               "%2jg REAL, %2je REAL")
                    .arg(QLatin1String(kItem), QLatin1String(p));
    if (cost) s += QStringLiteral(", cbje REAL, maoli REAL");
    return s;
}

struct Table {
    QString name;
    QString columns;
};

QVector<Table> tables()
{
    const QString id = QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT, ");
    const QString item = QLatin1String(kItem);
    const QString party = QStringLiteral("mc TEXT, lxr TEXT, lxdh TEXT, lxcz TEXT, lxdz TEXT, yb TEXT, "
                                         "yhmc TEXT, yhzh TEXT, bz TEXT");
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
        {"yg", id + "xm TEXT, xb TEXT, zw TEXT, bm TEXT, dh TEXT, dz TEXT, jbgz REAL, sfz TEXT, bz TEXT"},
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
        {"xsfx", id + item + ", xssl INTEGER, xsjg REAL, xsje REAL, cbje REAL, maoli REAL, kh TEXT, jsr TEXT, "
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

const char* kIndexes[] = {
    "CREATE INDEX ix_kcfx_txm ON kcfx(txm)",   "CREATE INDEX ix_kcfx_pp ON kcfx(pp, txm)",
    "CREATE INDEX ix_cgfx_txm ON cgfx(txm)",   "CREATE INDEX ix_cgfx_dh ON cgfx(dh)",
    "CREATE INDEX ix_cgfx_rq ON cgfx(rq)",     "CREATE INDEX ix_xsfx_txm ON xsfx(txm)",
    "CREATE INDEX ix_xsfx_dh ON xsfx(dh)",     "CREATE INDEX ix_xsfx_rq ON xsfx(rq)",
    "CREATE INDEX ix_cgglz_dh ON cgglz(dh)",   "CREATE INDEX ix_ctglz_dh ON ctglz(dh)",
    "CREATE INDEX ix_xsglz_dh ON xsglz(dh)",   "CREATE INDEX ix_xtglz_dh ON xtglz(dh)",
    "CREATE INDEX ix_cgglz_kdrq ON cgglz(kdrq)", "CREATE INDEX ix_ctglz_kdrq ON ctglz(kdrq)",
    "CREATE INDEX ix_xsglz_kdrq ON xsglz(kdrq)", "CREATE INDEX ix_xtglz_kdrq ON xtglz(kdrq)",
    "CREATE INDEX ix_cgglc_dh ON cgglc(dh)",   "CREATE INDEX ix_cgglc_txm ON cgglc(txm)",
    "CREATE INDEX ix_ctglc_dh ON ctglc(dh)",   "CREATE INDEX ix_ctglc_txm ON ctglc(txm)",
    "CREATE INDEX ix_xsglc_dh ON xsglc(dh)",   "CREATE INDEX ix_xsglc_txm ON xsglc(txm)",
    "CREATE INDEX ix_xtglc_dh ON xtglc(dh)",   "CREATE INDEX ix_xtglc_txm ON xtglc(txm)",
    "CREATE INDEX ix_fkfx_dh ON fkfx(dh)",     "CREATE INDEX ix_fkfx_rq ON fkfx(rq)",
    "CREATE INDEX ix_skfx_dh ON skfx(dh)",     "CREATE INDEX ix_skfx_rq ON skfx(rq)",
    "CREATE INDEX ix_szfx_rq ON szfx(rq)",     "CREATE INDEX ix_quanxian_yh ON quanxian(yh, qx)",
    // Lines by state, then number: the abandon and a document's own lines. A plain (bj)
    // would take the planner away from the number.
    "CREATE INDEX ix_cgglc_bj ON cgglc(bj, dh)", "CREATE INDEX ix_ctglc_bj ON ctglc(bj, dh)",
    "CREATE INDEX ix_xsglc_bj ON xsglc(bj, dh)", "CREATE INDEX ix_xtglc_bj ON xtglc(bj, dh)",
    // Held documents, and the lists by date.
    "CREATE INDEX ix_cgglz_shbj ON cgglz(shbj, rq)", "CREATE INDEX ix_ctglz_shbj ON ctglz(shbj, rq)",
    "CREATE INDEX ix_xsglz_shbj ON xsglz(shbj, rq)", "CREATE INDEX ix_xtglz_shbj ON xtglz(shbj, rq)",
    "CREATE INDEX ix_cgglz_rq ON cgglz(rq)",   "CREATE INDEX ix_ctglz_rq ON ctglz(rq)",
    "CREATE INDEX ix_xsglz_rq ON xsglz(rq)",   "CREATE INDEX ix_xtglz_rq ON xtglz(rq)",
    // The return pickers: a customer's sales; a supplier's purchases with the serial, which
    // keeps the return's serial lookup on this index.
    "CREATE INDEX ix_xsfx_kh ON xsfx(kh)",     "CREATE INDEX ix_cgfx_ghs ON cgfx(ghs, txm)",
};

QString ifNotExists(const char* ix)
{
    return QString::fromLatin1(ix).replace(QStringLiteral("CREATE INDEX "), QStringLiteral("CREATE INDEX IF NOT EXISTS "));
}

// An upgrade: a few statements run in one transaction.
struct Step {
    QString what;
    QStringList statements;
};

// The upgrades, in their order: steps()[i] takes a file from version i (PRAGMA
// user_version) to version i + 1. A new file is the tables above taken through them all.
const QVector<Step>& steps()
{
    static const QVector<Step> steps = {
        // 1: a sales return line names the sale it takes back (its xsfx row). A posted line
        // written before names the sale that moved its handset last before its return row;
        // a held one the sale that moves it last now, when that sale was to the return's
        // customer or is the handset's only sales row (as the picker and the serial lookup
        // found sales), else none (0), so that posting it is refused.
        {QStringLiteral("退货明细关联销售"),
         {QStringLiteral("ALTER TABLE xtglc ADD COLUMN xsid INTEGER"),
          QStringLiteral("UPDATE xtglc SET xsid = (SELECT s.id FROM xsfx r JOIN xsfx s ON s.txm = r.txm AND s.xssl > 0"
                         " WHERE r.dh = xtglc.dh AND r.txm = xtglc.txm AND r.xssl < 0"
                         " AND s.id = (SELECT max(id) FROM xsfx WHERE txm = r.txm AND id < r.id)"
                         " AND s.id > coalesce((SELECT max(id) FROM cgfx WHERE txm = r.txm AND id < r.id), 0))"
                         " WHERE dh IN (SELECT dh FROM xtglz WHERE shbj = '已审核')"),
          QStringLiteral("UPDATE xtglc SET xsid = coalesce((SELECT s.id FROM xsfx s WHERE s.txm = xtglc.txm"
                         " AND s.xssl > 0 AND s.id = (SELECT max(id) FROM xsfx WHERE txm = xtglc.txm)"
                         " AND s.id > coalesce((SELECT max(id) FROM cgfx WHERE txm = xtglc.txm), 0)"
                         " AND (s.kh = (SELECT kh FROM xtglz WHERE dh = xtglc.dh)"
                         " OR (SELECT count(*) FROM xsfx WHERE txm = xtglc.txm) = 1)), 0)"
                         " WHERE dh IN (SELECT dh FROM xtglz WHERE shbj <> '已审核')")}},
    };
    return steps;
}

// Takes the file through the steps after its version, each in its own transaction that
// records the version reached. A file newer than the steps is left as it is.
void applySteps(Database& db)
{
    for (int v = db.scalar(QStringLiteral("PRAGMA user_version")).toInt(); v < steps().size(); ++v) {
        Transaction t(db);
        for (const QString& sql : steps()[v].statements) db.exec(sql);
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
        t.commit();
    }
}

}  // namespace

namespace Schema {

void ensureIndexes(Database& db)
{
    Transaction t(db);
    for (const char* ix : kIndexes) db.exec(ifNotExists(ix));
    t.commit();
    applySteps(db);
}

QStringList tableNames()
{
    QStringList names;
    for (const auto& t : tables()) names << t.name;
    return names;
}

QStringList permissionKeys()
{
    return {"系统设置", "基本资料", "采购入库", "采购退货", "采购查询", "销售出库",
            "销售退货", "销售查询", "库存查询", "财务管理", "显示销售利润", "显示库存价格"};
}

bool createDatabase(const QString& path, const QByteArray& key, const QString& adminPassword, QString* error)
{
    if (QFile::exists(path)) {
        if (error) *error = QStringLiteral("%1 already exists").arg(path);
        return false;
    }
    if (key.isEmpty()) {
        if (error) *error = QStringLiteral("no database password");
        return false;
    }
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (error) *error = f.errorString();
            return false;
        }
    }
    Database db;
    if (!db.open(path, key, error)) {
        QFile::remove(path);
        return false;
    }
    try {
        Transaction t(db);
        for (const auto& tb : tables())
            db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tb.name, tb.columns));
        for (const char* ix : kIndexes) db.exec(QString::fromLatin1(ix));
        db.exec(QStringLiteral("insert into danwei (mczc, mcdy, lxr, dh, cz, dz, bz1, bz2, bz3, bz4) "
                               "values ('手机专卖店', '手机专卖店', '', '', '', '', '', '', "
                               "'谢谢惠顾，欢迎再次光临！', '手机售出七日内非人为质量问题包退换。')"));
        db.exec(QStringLiteral("insert into yhsz (yhmc, yhmm) values (:n, :p)"),
                {{"n", kAdmin}, {"p", adminPassword}});
        for (const QString& k : permissionKeys())
            db.exec(QStringLiteral("insert into quanxian (yh, qx) values (:n, :k)"), {{"n", kAdmin}, {"k", k}});
        t.commit();
        applySteps(db);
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
