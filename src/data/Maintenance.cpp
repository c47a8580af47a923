/*
 * Copies, checks, restores, compacts and partly clears the encrypted database file. Work on the
 * file goes through working copies beside the resolved file, which replace it by one rename only
 * after a byte-verified copy, an integrity, version and column check and, for restores, re-keying
 * and upgrading. Failures come back as a reason string or a FileCheck, and the working copies are
 * removed. clear() empties ticked groups of tables in one transaction, with statements before and
 * after that keep payment rows and document balances consistent.
 */
#include "data/Maintenance.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

namespace Maintenance {
namespace {

// Backups and working copies hold the whole database, so only the owner may read or write them.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool fail(QString* error, const QString& reason)
{
    if (error) *error = reason;
    return false;
}

// An empty result means the file could not be opened or read; copyVerified treats it as a
// mismatch.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return h.result();
}

// Copies through a temporary file that replaces `to` only when complete, then
// reads both files back and compares them.
bool copyVerified(const QString& from, const QString& to, QString* error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return fail(error, from + QStringLiteral(": ") + in.errorString());
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return fail(error, to + QStringLiteral(": ") + out.errorString());
    out.setPermissions(kOwnerOnly);
    while (!in.atEnd()) {
        // Reads 1 MiB at a time; an empty chunk before the end is a read error and cancels the
        // save, leaving `to` as it was.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return fail(error, QStringLiteral("copy to %1 failed").arg(to));
        }
    }
    // Only commit() puts the new file in place of `to`; until then the old `to` is untouched.
    if (!out.commit()) return fail(error, to + QStringLiteral(": ") + out.errorString());
    const QByteArray expected = fileHash(from);
    // Both files are hashed again from disk after the commit, and a copy that differs is removed.
    if (expected.isEmpty() || expected != fileHash(to)) {
        QFile::remove(to);
        return fail(error, QStringLiteral("the copy %1 differs from %2").arg(to, from));
    }
    return true;
}

bool removeIfExists(const QString& path, QString* error)
{
    // A file that does not exist counts as removed.
    if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
    return fail(error, QStringLiteral("cannot remove %1").arg(path));
}

// Renames `from` to `to`, replacing `to` in one step.
bool replaceFile(const QString& from, const QString& to, QString* error)
{
    std::error_code ec;
    // std::filesystem::rename overwrites an existing target, which QFile::rename refuses to do.
    std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(), QFileInfo(to).filesystemAbsoluteFilePath(),
                            ec);
    if (ec) return fail(error, QStringLiteral("cannot replace %1: %2").arg(to, QString::fromLocal8Bit(ec.message())));
    return true;
}

// Writes a compacted copy of the open database into `target` under the same key and
// checks that every table arrived whole.
bool exportTo(Database& db, const QString& target, const QByteArray& key, QString* error)
{
    // The connection cannot create files: attach an empty one, which is an empty database.
    if (!QFile(target).open(QIODevice::WriteOnly) || !QFile::setPermissions(target, kOwnerOnly))
        return fail(error, QStringLiteral("cannot create %1").arg(target));
    try {
        // The attached file takes the key `key`, which may differ from the open database's key, so
        // the export also re-keys.
        db.exec(QStringLiteral("attach database :file as compact key :key"), {{"file", target}, {"key", key}});
        db.scalar(QStringLiteral("select sqlcipher_export('compact')"));
        // The export copies the schema and rows, not the file's version.
        db.exec(QStringLiteral("PRAGMA compact.user_version = %1").arg(Schema::fileVersion(db)));
        const RowSet tables = db.query(QStringLiteral("select name from main.sqlite_master where type = 'table'"));
        for (const auto& row : tables.rows) {
            const QString t = row[0].toString();
            const QString count = QStringLiteral("select count(*) from %1.\"%2\"");
            // Each table's row count in main is compared with its copy's; the first mismatch fails
            // the export.
            if (db.scalar(count.arg(QStringLiteral("main"), t)) != db.scalar(count.arg(QStringLiteral("compact"), t)))
                return fail(error, QStringLiteral("table %1 was not copied whole").arg(t));
        }
        db.exec(QStringLiteral("detach database compact"));
    } catch (const DbError& e) {
        // A failure of any statement becomes the reason text.
        return fail(error, e.text());
    }
    return true;
}

}  // namespace

// The day as yyyyMMdd follows the fixed prefix, so one day gives one default name.
QString backupBaseName(const QDate& day) { return QStringLiteral("VKRSJ") + day.toString(QStringLiteral("yyyyMMdd")); }

QString defaultBackupPath(const QDate& day)
{
    return QDir(Settings::backupDir()).filePath(backupBaseName(day) + QStringLiteral(".bak"));
}

QString withBakSuffix(const QString& name)
{
    // ".bak" anywhere in the name, in any case, counts: "a.BAK" and "x.bak.old" stay as they are,
    // "data" becomes "data.bak".
    if (name.contains(QStringLiteral(".bak"), Qt::CaseInsensitive)) return name;
    return name + QStringLiteral(".bak");
}

bool backup(const QString& dbPath, const QString& target, QString* error)
{
    // canonicalFilePath is empty for a missing file, so a new target never matches; a link or
    // relative path to the database file itself is caught.
    const QString db = QFileInfo(dbPath).canonicalFilePath();
    if (!db.isEmpty() && db == QFileInfo(target).canonicalFilePath())
        return fail(error, QStringLiteral("the backup cannot be the database file itself"));
    return copyVerified(dbPath, target, error);
}

FileCheck checkDatabase(const QString& path, const QByteArray& key)
{
    Database db;
    // openCheck() gives the reason the open failed.
    if (!db.open(path, key)) return db.openCheck();
    try {
        // The first line of the check's findings says enough; a damaged page may also throw.
        const QString found = db.scalar(QStringLiteral("pragma integrity_check")).toString();
        // Only the first line of the check's output is kept as the reason.
        if (found != QLatin1String("ok")) return {OpenFailure::Damaged, found.section(u'\n', 0, 0)};
        const int version = Schema::fileVersion(db);
        // A newer file is refused before checkColumns, which is given the file's own version.
        if (version > Schema::currentVersion()) return {OpenFailure::Newer, Schema::newerDetail(version)};
        if (FileCheck shape = Schema::checkColumns(db, version); !shape) return shape;
    } catch (const DbError& e) {
        const OpenFailure f = db.failureOfLastError();
        // An error that is not classed otherwise is reported as damage, since it came from reading
        // the file.
        return {f == OpenFailure::Other ? OpenFailure::Damaged : f, e.text()};
    }
    return {};
}

QString realPath(const QString& dbPath)
{
    const QString real = QFileInfo(dbPath).canonicalFilePath();
    // An unresolvable path, such as a file not yet created, is used as given.
    return real.isEmpty() ? dbPath : real;
}

FileCheck restore(const QString& source, const QString& dbPath, const QByteArray& key, const QByteArray& sourceKey,
                  const Schema::UpgradeProgress& progress)
{
    // A missing source touches nothing.
    if (!QFileInfo(source).isFile()) return {OpenFailure::Missing, {}};
    // The working copies sit beside the real file and replace it, not a link to it.
    const QString real = realPath(dbPath);
    const QString side = real + QStringLiteral(".restore");
    const QString rekeyed = real + QStringLiteral(".rekey");
    // An empty sourceKey means the backup shares this installation's key; only a different
    // non-empty key needs re-keying.
    const bool otherKey = !sourceKey.isEmpty() && sourceKey != key;
    QString error;
    FileCheck check;
    // Leftover working copies are removed first, and the backup is copied to `side`, so only the
    // copy is opened, checked and upgraded, never the source.
    if (!removeIfExists(side, &error) || !removeIfExists(rekeyed, &error) || !copyVerified(source, side, &error))
        check = {OpenFailure::Other, error};
    else
        check = checkDatabase(side, otherKey ? sourceKey : key);
    // The checked copy is keyed with this installation's password in a new file, checked again.
    if (check && otherKey) {
        {
            Database copy;
            if (!copy.open(side, sourceKey, &error) || !exportTo(copy, rekeyed, key, &error))
                check = {OpenFailure::Other, error};
        }
        if (check) check = checkDatabase(rekeyed, key);
    }
    const QString ready = otherKey ? rekeyed : side;
    // An older backup goes in upgraded, so that the database is never left at an old version.
    if (check) {
        Database copy;
        // The ready copy is opened again with this installation's key, and the upgrade runs on it
        // rather than on the live file.
        if (!copy.open(ready, key, &error))
            check = copy.openCheck();
        else
            check = Schema::upgrade(copy, progress);
    }
    // Only a copy that passed every step replaces the real file; on any failure the live database
    // stays as it was.
    if (check && !replaceFile(ready, real, &error)) check = {OpenFailure::Other, error};
    // Both working copies are removed on every path; after a successful rename the ready one is
    // already gone.
    QFile::remove(side);
    QFile::remove(rekeyed);
    return check;
}

bool CompactDatabase(const QString& dbPath, const QByteArray& key, QString* error)
{
    const QString path = realPath(dbPath);
    const QString tmp = path + QStringLiteral(".tmp");
    if (!removeIfExists(tmp, error)) return false;
    bool ok;
    {
        Database db;
        // The block closes the connection to `path` before the checked copy replaces it.
        ok = db.open(path, key, error) && exportTo(db, tmp, key, error);
    }
    if (ok) {
        const FileCheck check = checkDatabase(tmp, key);
        // When the check fails, fail() records its reason and yields false.
        ok = check || fail(error, check.reason(tmp));
    }
    ok = ok && replaceFile(tmp, path, error);
    if (!ok) QFile::remove(tmp);
    return ok;
}

QStringList removeWorkingCopies(const QString& dbPath)
{
    QStringList removed;
    QStringList beside{dbPath};
    // Copies beside the given path and, when it resolves elsewhere, beside the resolved file are
    // both removed.
    if (realPath(dbPath) != dbPath) beside << realPath(dbPath);
    for (const QString& db : std::as_const(beside)) {
        for (const char* copy : {".restore", ".rekey", ".tmp"}) {
            // Each copy's journal, WAL and shared-memory files go with it; only files that existed
            // and were removed are returned.
            for (const char* journal : {"", "-journal", "-wal", "-shm"}) {
                const QString path = db + QLatin1String(copy) + QLatin1String(journal);
                if (QFileInfo(path).isFile() && QFile::remove(path)) removed << path;
            }
        }
    }
    return removed;
}

namespace {

// The payment rows of the documents in `headers`, run before the documents go.
QString paymentsOf(const QString& payments, const QStringList& headers)
{
    QStringList numbers;
    // paymentsOf("fkfx", {"cgglz", "ctglz"}) gives "delete from fkfx where dh in (select dh from
    // cgglz union all select dh from ctglz)".
    for (const QString& h : headers) numbers << QStringLiteral("select dh from ") + h;
    return QStringLiteral("delete from %1 where dh in (%2)").arg(payments, numbers.join(QStringLiteral(" union all ")));
}

// With no payment rows left, a posted document has paid nothing and owes its due amount;
// a held one keeps what it is to pay when posted.
QString unpaid(const QString& header, const QString& paid, const QString& due)
{
    // unpaid("cgglz", "sfe", "yfe") sets sfe to 0 and qk to yfe on rows whose shbj is '已审核'; other
    // rows keep their values.
    return QStringLiteral("update %1 set %2 = 0, qk = %3 where shbj = '已审核'").arg(header, paid, due);
}

}  // namespace

const QVector<ClearGroup>& clearGroups()
{
    // By position each group gives its checkbox name, caption, the tables it empties, tables it
    // changes without emptying, and statements run before and after emptying.
    static const QVector<ClearGroup> groups = {
        {"CB1", "清除所有基本数据（厂商、客户、员工等）", {"ck", "pp", "ys", "pz", "ghs", "kh", "yg"}, {}, {}, {}},
        {"CB2",
         "清除所有采购数据（采购、退货、统计等）",
         {"cgglz", "cgglc", "ctglz", "ctglc", "cgfx", "cghz"},
         {"fkfx"},
         {paymentsOf("fkfx", {"cgglz", "ctglz"})},
         {}},
        {"CB3",
         "清除所有销售数据（销售、退货、统计等）",
         {"xsglz", "xsglc", "xtglz", "xtglc", "xsfx", "xshz", "xstj3"},
         {"skfx"},
         {paymentsOf("skfx", {"xsglz", "xtglz"})},
         {}},
        {"CB4", "清除所有库存数据（库存、统计等）", {"kcfx", "kchz"}, {}, {}, {}},
        {"CB5",
         "清除所有财务数据（应付、付款、收支等）",
         {"fkfx", "skfx", "szxm", "szfx"},
         {"cgglz", "ctglz", "xsglz", "xtglz"},
         {},
         {unpaid("cgglz", "sfe", "yfe"), unpaid("ctglz", "ste", "yte"), unpaid("xsglz", "sse", "yse"),
          unpaid("xtglz", "ste", "yte")}},
    };
    return groups;
}

QStringList clear(Database& db, const QVector<int>& ticked)
{
    QStringList changed;
    // commit() is reached only when every statement of every ticked group succeeded, so the groups
    // take effect together.
    Transaction t(db);
    // Groups run in list order whatever the order of `ticked`; indices outside the list are
    // ignored.
    for (int i = 0; i < clearGroups().size(); ++i) {
        if (!ticked.contains(i)) continue;
        const ClearGroup& g = clearGroups()[i];
        // The payment deletes run first because they select document numbers from header tables
        // this group then empties.
        for (const QString& sql : g.before) db.exec(sql);
        for (const QString& table : g.tables) db.exec(QStringLiteral("delete from ") + table);
        for (const QString& sql : g.after) db.exec(sql);
        // Each emptied or changed table is listed once, even when several ticked groups touch it.
        for (const QString& table : g.tables + g.settled)
            if (!changed.contains(table)) changed << table;
    }
    t.commit();
    return changed;
}

}  // namespace Maintenance
