#pragma once
// What the backup, restore, compaction and clearing tests share.
#include "support/AppFixture.h"

#include "data/Maintenance.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <filesystem>

namespace MaintenanceTest {

inline QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Permission bits of a file (0600: its owner reads and writes, nobody else).
inline int mode(const QString& path)
{
    return int(std::filesystem::status(QFileInfo(path).filesystemAbsoluteFilePath()).permissions() &
               std::filesystem::perms::all);
}

inline QByteArray randomBytes(int n)
{
    QByteArray b(n, 0);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(b.data()), n / 4);
    return b;
}

// A copy of the file cut to `size` bytes.
inline void writeTruncated(const QString& from, const QString& to, qint64 size)
{
    QFile in(from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    ASSERT_NO_FATAL_FAILURE(writeFile(to, in.read(size)));
}

// Every row of every table, in table and row order.
inline QStringList everyRow(Database& db)
{
    QStringList out;
    for (const QString& t : Schema::tableNames()) {
        for (const auto& row : db.query(QStringLiteral("select * from %1 order by rowid").arg(t)).rows) {
            QStringList cells{t};
            for (const QVariant& v : row) cells << v.toString();
            out << cells.join(u'|');
        }
    }
    return out;
}

// A second program folder with its own database password, some data and a backup of it.
struct OtherInstallation {
    static inline const QByteArray kKey = "Zx8Qw2Lm";
    QTemporaryDir dir;
    QString bak() const { return dir.filePath("数据备份库/VKRSJ20240301.bak"); }
    QStringList rows;

    void make()
    {
        const QString path = dir.filePath(Settings::kDatabaseFile);
        QString error;
        ASSERT_TRUE(Schema::createDatabase(path, kKey, "888", &error)) << error.toStdString();
        Database db;
        ASSERT_TRUE(db.open(path, kKey));
        db.exec("update danwei set mczc = '老店'");
        db.exec("insert into yhsz (yhmc, yhmm) values ('店员', '123')");
        db.exec("insert into ghs (mc, lxr) values ('华强供应', '王经理')");
        db.exec("insert into kh (mc) values ('张先生')");
        db.exec(
            "insert into cgglz (dh, ghs, hjsl, hjje, shbj) values ('CGD20240301001', '华强供应', 1, 1200, '已审核')");
        db.exec(
            "insert into cgglc (dh, bj, txm, cgsl, cgjg, cgje) values ('CGD20240301001', 'yz', '860001', 1, 1200, "
            "1200)");
        db.exec("insert into kcfx (ck, pp, txm, jj) values ('一号库', '华为', '860001', 1200)");
        db.exec("insert into fkfx (dh, rq, je) values ('CGD20240301001', '2024-03-01', 1200)");
        rows = everyRow(db);
        db.close();
        ASSERT_TRUE(QDir().mkpath(dir.filePath("数据备份库")));
        ASSERT_TRUE(Maintenance::backup(path, bak(), &error)) << error.toStdString();
    }
};

inline int rows(Database& db, const QString& table)
{
    return db.scalar(QStringLiteral("select count(*) from ") + table).toInt();
}

// One row in every table that clearing may empty.
inline void seedClearable(Database& db)
{
    for (const auto& g : Maintenance::clearGroups())
        for (const QString& t : g.tables) db.exec(QStringLiteral("insert into %1 default values").arg(t));
}

// A row in every table of a file of `version`, each column given a value of its type
// that names the table and the column.
inline void fillEveryTable(Database& db, int version)
{
    const auto tables = Schema::columnsAt(version);
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        QStringList names, marks;
        QVector<QVariant> values;
        int n = 1;
        for (const Schema::Column& c : it.value()) {
            if (c.name == QLatin1String("id")) continue;
            names << c.name;
            marks << QStringLiteral("?");
            if (c.type == QLatin1String("TEXT"))
                values << QVariant(it.key() + u'.' + c.name);
            else
                values << QVariant(qint64(n++));
        }
        db.execValues(
            QStringLiteral("insert into %1 (%2) values (%3)").arg(it.key(), names.join(u','), marks.join(u',')),
            values);
    }
}

// Every row of every table, the columns of a file of `version` only, in table and row order.
inline QStringList everyRowAt(Database& db, int version)
{
    QStringList out;
    const auto tables = Schema::columnsAt(version);
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        QStringList names;
        for (const Schema::Column& c : it.value()) names << c.name;
        const QString sql = QStringLiteral("select %1 from %2 order by rowid").arg(names.join(u','), it.key());
        for (const auto& row : db.query(sql).rows) {
            QStringList cells{it.key()};
            for (const QVariant& v : row) cells << v.toString();
            out << cells.join(u'|');
        }
    }
    return out;
}

// The names of the file's indexes, sorted.
inline QStringList indexNames(Database& db)
{
    QStringList out;
    for (const auto& row :
         db.query("select name from sqlite_master where type = 'index' and sql is not null order by name").rows)
        out << row[0].toString();
    return out;
}

// A keyed file of `version` whose tables have the given columns, and no rows.
inline void makeShape(const QString& path, const QByteArray& key, const QMap<QString, QVector<Schema::Column>>& tables,
                      int version)
{
    ASSERT_NO_FATAL_FAILURE(writeFile(path, {}));
    Database db;
    ASSERT_TRUE(db.open(path, key));
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        QStringList cols;
        for (const Schema::Column& c : it.value()) cols << c.name + u' ' + c.type;
        db.exec(QStringLiteral("create table %1 (%2)").arg(it.key(), cols.join(u',')));
    }
    db.exec(QStringLiteral("pragma user_version = %1").arg(version));
}

}  // namespace MaintenanceTest
