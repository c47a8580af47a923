/*
 * Wraps one SQLCipher connection. Opening keys the file and sorts any refusal into an OpenFailure,
 * keeping the engine's words alongside. Statements run through a cache of prepared statements
 * keyed by their SQL text. Each public statement method makes a Run, which takes the cached
 * statement (or a private copy when that one is already running), binds QVariant parameters by
 * name or position, steps it, and resets it on leaving, even by exception. Errors are thrown as
 * DbError. Transaction nests savepoints through the depth counter the connection keeps, and
 * close() sets that counter back to zero.
 */
#include "data/Database.h"
#include "data/Settings.h"
#include "data/StorageClass.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

Database::~Database() { close(); }

bool Database::open(const QString& path, const QByteArray& key, QString* error)
{
    // Any earlier connection and its cached statements go first. path_ and key_ are replaced only
    // on success, so after a failed open reopen() still tries the last file that did open.
    close();
    opened_.detail.clear();
    opened_.failure = openKeyed(path, key, &opened_.detail);
    if (!opened_) {
        // openKeyed can leave a handle behind on any failure after sqlite3_open_v2, so it is
        // closed here and isOpen() reports false.
        if (db_) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
        if (error) *error = opened_.reason(path);
        return false;
    }
    path_ = path;
    key_ = key;
    return true;
}

bool Database::openInMemory()
{
    close();
    // An in-memory database leaves path_ and key_ as they were, so reopen() afterwards goes back
    // to the last opened file.
    opened_ = {};
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
        return true;
    // sqlite3_open_v2 can hand back a handle even when it fails; it is closed so db_ stays null.
    sqlite3_close(db_);
    db_ = nullptr;
    opened_ = {OpenFailure::Other, QStringLiteral("out of memory")};
    return false;
}

namespace {

OpenFailure failureOfCode(int rc)
{
    // Extended codes carry the primary code in their low byte, so masking maps every SQLITE_BUSY
    // variant to Busy, and likewise for the others.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenFailure::Busy;
    case SQLITE_CORRUPT: return OpenFailure::Damaged;
    case SQLITE_NOTADB: return OpenFailure::WrongKey;
    default: return OpenFailure::Other;
    }
}

// Whether a file that the key does not open could be one of ours under another key:
// whole pages, and not a plain SQLite file (ours are always encrypted).
bool mayBeEncryptedDatabase(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    // An encrypted file has no readable header, so its size is the only shape test: 4096 bytes
    // passes, 1000 does not. A file that starts with the plain SQLite header is unencrypted and
    // therefore not one of ours.
    if (size < 512 || size % 512 != 0) return false;
    return !f.read(16).startsWith("SQLite format 3");
}

}  // namespace

OpenFailure Database::openKeyed(const QString& path, const QByteArray& key, QString* detail)
{
    // An absent path, or a directory, is reported as Missing without involving the engine.
    if (!QFileInfo(path).isFile()) return OpenFailure::Missing;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Before the first statement, so that a file that another program is writing is waited for.
    if (db_) sqlite3_busy_timeout(db_, Settings::busyTimeoutMs());
    if (rc != SQLITE_OK) {
        *detail = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        return OpenFailure::Other;
    }
    // Keying has to come before anything reads the file. A wrong key does not fail here; it fails
    // at the first read below.
    if (sqlite3_key(db_, key.constData(), key.size()) != SQLITE_OK) {
        *detail = QStringLiteral("cannot key the connection");
        return OpenFailure::Other;
    }
    // 64 MB of decrypted pages: reads in an index's order do not decrypt a page again
    // for every row.
    sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    // Without a cipher the key above is ignored silently; refuse to go on then.
    sqlite3_stmt* st = nullptr;
    bool cipher = false;
    // cipher_version yields a text row only when the cipher is built in, so a failed prepare or an
    // empty result leaves cipher false. sqlite3_finalize accepts the null left by a failed
    // prepare.
    if (sqlite3_prepare_v2(db_, "PRAGMA cipher_version", -1, &st, nullptr) == SQLITE_OK) {
        cipher = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr;
    }
    sqlite3_finalize(st);
    if (!cipher) {
        *detail = QStringLiteral("the database engine has no cipher");
        return OpenFailure::Other;
    }
    // Reading the schema forces the first page to be decrypted, which is where a wrong key shows
    // up, as SQLITE_NOTADB.
    rc = sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return OpenFailure::None;
    *detail = QString::fromUtf8(sqlite3_errmsg(db_));
    const OpenFailure f = failureOfCode(rc);
    // SQLITE_NOTADB alone cannot tell a wrong key from a foreign file. A file that fails the shape
    // test cannot be ours under any key, so it is reported as NotDatabase.
    if (f == OpenFailure::WrongKey && !mayBeEncryptedDatabase(path)) return OpenFailure::NotDatabase;
    return f;
}

OpenFailure Database::failureOfLastError() const
{
    // sqlite3_errcode reports the latest call, so this is meaningful only right after a failed
    // statement.
    return db_ ? failureOfCode(sqlite3_errcode(db_)) : OpenFailure::Other;
}

QString describeFailure(OpenFailure failure, const QString& path, const QString& detail)
{
    const QString file = QDir::toNativeSeparators(path);
    QString text;
    switch (failure) {
    // None yields an empty text. Missing, Busy and WrongKey return at once without the engine's
    // detail; the other cases break out of the switch to have it appended in parentheses.
    case OpenFailure::None: return {};
    case OpenFailure::Missing: return QStringLiteral("找不到文件：%1").arg(file);
    case OpenFailure::Busy: return QStringLiteral("文件正被另一个程序使用：%1").arg(file);
    case OpenFailure::WrongKey: return QStringLiteral("数据库密码不对，打不开：%1").arg(file);
    case OpenFailure::NotDatabase: text = QStringLiteral("不是本软件的数据库文件：%1").arg(file); break;
    case OpenFailure::Damaged: text = QStringLiteral("数据库文件已损坏：%1").arg(file); break;
    case OpenFailure::Newer:
        text = QStringLiteral("数据库文件来自更新版本的本软件，请使用新版本打开：%1").arg(file);
        break;
    case OpenFailure::Other: text = QStringLiteral("打不开文件：%1").arg(file); break;
    }
    if (!detail.isEmpty()) text += QStringLiteral("（%1）").arg(detail);
    return text;
}

// sqlite3_db_readonly returns 1 for read-only, 0 for writable and -1 for no such database, so only
// 1 counts.
bool Database::readOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void Database::close()
{
    // Statements are finalized before the connection closes, since sqlite3_close_v2 would
    // otherwise keep the connection alive until they are. The savepoint depth starts again from
    // zero for the next connection.
    clearCache();
    savepoints_ = 0;
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool Database::reopen(QString* error)
{
    if (path_.isEmpty()) {
        opened_ = {OpenFailure::Other, QStringLiteral("no database was opened")};
        if (error) *error = QStringLiteral("no database was opened");
        return false;
    }
    // open() takes its arguments by reference and then closes and reassigns the members, so copies
    // are passed instead of path_ and key_ themselves.
    const QString p = path_;
    const QByteArray k = key_;
    return open(p, k, error);
}

void Database::fail(const QString& what)
{
    QString msg = what;
    if (db_) msg += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_));
    // The extended code lets callers tell, say, a busy file from a constraint failure; 0 means
    // there was no connection to ask.
    throw DbError(msg, db_ ? sqlite3_extended_errcode(db_) : 0);
}

namespace {
constexpr int kCacheLimit = 200;
}

void Database::clearCache()
{
    // Each entry is heap-allocated and owns its statement, so both are freed before the hash is
    // emptied.
    for (Cached* c : std::as_const(cache_)) {
        sqlite3_finalize(c->stmt);
        delete c;
    }
    cache_.clear();
}

// One run of a prepared statement. A cached one is reset and handed back when the run
// ends (so it holds no read lock); one prepared while its cached twin is still running
// (a statement run from inside its own row callback) is finalized instead.
class Database::Run {
public:
    Run(Database& db, const QString& sql)
    {
        // The cached entry is marked busy for the whole run. A nested run of the same SQL
        // therefore finds it busy and prepares its own statement, reusing the recorded parameter
        // names.
        Cached* c = db.prepared(sql);
        if (c->busy) {
            owned_.reset(new Cached{nullptr, c->names, true});
            const QByteArray text = sql.toUtf8();
            if (sqlite3_prepare_v2(db.db_, text.constData(), text.size(), &owned_->stmt, nullptr) != SQLITE_OK)
                db.fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
            c = owned_.get();
        }
        c->busy = true;
        c_ = c;
    }
    ~Run()
    {
        // A private statement is finalized. The cached one is reset so it drops its read lock, and
        // its bindings are cleared so old values cannot carry into the next run.
        if (owned_) {
            sqlite3_finalize(owned_->stmt);
            return;
        }
        sqlite3_reset(c_->stmt);
        sqlite3_clear_bindings(c_->stmt);
        c_->busy = false;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    Cached* entry() const { return c_; }
    sqlite3_stmt* stmt() const { return c_->stmt; }

private:
    Cached* c_ = nullptr;
    std::unique_ptr<Cached> owned_;
};

Database::Cached* Database::prepared(const QString& sql)
{
    // Lookups use the exact SQL text, so texts that differ only in spacing are prepared and cached
    // separately.
    if (!db_) throw DbError(QStringLiteral("数据库未连接"));
    if (Cached* c = cache_.value(sql)) return c;
    // At 200 entries every idle statement is dropped at once. Running ones stay, so the Cached
    // pointers held by active Runs remain valid.
    if (cache_.size() >= kCacheLimit) {
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it.value()->busy) {
                ++it;
                continue;
            }
            sqlite3_finalize(it.value()->stmt);
            delete it.value();
            it = cache_.erase(it);
        }
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), text.size(), &st, nullptr) != SQLITE_OK)
        fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    auto* c = new Cached{st, {}, false};
    // sqlite3_bind_parameter_name includes the prefix, so raw + 1 drops the ':'. A '?' parameter
    // has no name and is stored as an empty string: "where a = :a and b = ?" gives names {"a",
    // ""}.
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        c->names << (raw ? QString::fromUtf8(raw + 1) : QString());
    }
    cache_.insert(sql, c);
    return c;
}

StorageClass storageClass(const QVariant& v)
{
    // An invalid or null QVariant binds NULL and bool goes in as 0 or 1. Any type not listed is
    // bound as text through toString().
    if (!v.isValid() || v.isNull()) return StorageClass::Null;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool: return StorageClass::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return StorageClass::Real;
    case QMetaType::QByteArray: return StorageClass::Blob;
    default: return StorageClass::Text;
    }
}

void Database::bindValue(sqlite3_stmt* st, int i, const QVariant& v)
{
    int rc = SQLITE_OK;
    switch (storageClass(v)) {
    case StorageClass::Null: rc = sqlite3_bind_null(st, i); break;
    case StorageClass::Integer: rc = sqlite3_bind_int64(st, i, v.toLongLong()); break;
    case StorageClass::Real: rc = sqlite3_bind_double(st, i, v.toDouble()); break;
    case StorageClass::Blob: {
        const QByteArray b = v.toByteArray();
        // The bytes live only in this block, so SQLITE_TRANSIENT makes the engine take its own
        // copy before binding returns.
        rc = sqlite3_bind_blob(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case StorageClass::Text: {
        const QByteArray s = v.toString().toUtf8();
        rc = sqlite3_bind_text(st, i, s.constData(), s.size(), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK) fail(QStringLiteral("bind"));
}

void Database::bindAll(Cached* c, const QString& sql, const QVariantMap& params)
{
    // Parameters bind by position from the names prepared() recorded. Keys in params that the
    // statement does not use are ignored, but a missing key or a '?' parameter throws before
    // anything runs.
    for (int i = 0; i < c->names.size(); ++i) {
        const QString& name = c->names[i];
        if (name.isEmpty()) throw DbError(QStringLiteral("unnamed parameter in \"%1\"").arg(sql));
        auto it = params.constFind(name);
        if (it == params.constEnd()) throw DbError(QStringLiteral("parameter :%1 not set in \"%2\"").arg(name, sql));
        bindValue(c->stmt, i + 1, it.value());
    }
}

QVariant Database::columnValue(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    // Integers come back as qint64 whatever their size. Text is decoded from UTF-8 with its byte
    // count, so embedded zero bytes survive.
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(st, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c)));
    default:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)));
    }
}

QStringList Database::forEachRow(const QString& sql, const QVariantMap& params,
                                 const std::function<void(sqlite3_stmt*)>& onRow)
{
    // The run ends (its statement reset) also when the callback throws.
    Run run(*this, sql);
    bindAll(run.entry(), sql, params);
    int rc;
    while ((rc = sqlite3_step(run.stmt())) == SQLITE_ROW) onRow(run.stmt());
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    QStringList names;
    for (int c = 0; c < sqlite3_column_count(run.stmt()); ++c)
        names << QString::fromUtf8(sqlite3_column_name(run.stmt(), c));
    return names;
}

RowSet Database::query(const QString& sql, const QVariantMap& params)
{
    RowSet rs;
    Run run(*this, sql);
    bindAll(run.entry(), sql, params);
    sqlite3_stmt* st = run.stmt();
    // Column names are read before stepping, so a select that returns no rows still reports its
    // fields.
    const int n = sqlite3_column_count(st);
    rs.fields.reserve(n);
    for (int c = 0; c < n; ++c) rs.fields << QString::fromUtf8(sqlite3_column_name(st, c));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> row(n);
        for (int c = 0; c < n; ++c) row[c] = columnValue(st, c);
        rs.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return rs;
}

int Database::exec(const QString& sql, const QVariantMap& params)
{
    Run run(*this, sql);
    bindAll(run.entry(), sql, params);
    int rc;
    // Any rows the statement yields are stepped through and dropped; sqlite3_changes then counts
    // the rows changed by this statement alone.
    while ((rc = sqlite3_step(run.stmt())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return sqlite3_changes(db_);
}

int Database::execValues(const QString& sql, const QVector<QVariant>& values)
{
    Run run(*this, sql);
    // names counts every parameter, '?' or named, so the value count must match it exactly; the
    // first value binds to parameter 1.
    if (run.entry()->names.size() != values.size())
        throw DbError(QStringLiteral("%1 values for \"%2\"").arg(values.size()).arg(sql));
    for (int i = 0; i < values.size(); ++i) bindValue(run.stmt(), i + 1, values[i]);
    int rc;
    while ((rc = sqlite3_step(run.stmt())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return sqlite3_changes(db_);
}

bool Database::exists(const QString& sql, const QVariantMap& params)
{
    Run run(*this, sql);
    bindAll(run.entry(), sql, params);
    // A single step is enough. The Run's destructor resets the statement, so the rest of the
    // result is never read.
    const int rc = sqlite3_step(run.stmt());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return rc == SQLITE_ROW;
}

QVariant Database::scalar(const QString& sql, const QVariantMap& params)
{
    Run run(*this, sql);
    bindAll(run.entry(), sql, params);
    const int rc = sqlite3_step(run.stmt());
    QVariant v;
    // A NULL in the first column gives the same invalid QVariant as no row at all.
    if (rc == SQLITE_ROW) v = columnValue(run.stmt(), 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return v;
}

qint64 Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

// Savepoints are named by their depth, so that the same few texts are prepared once.
Transaction::Transaction(Database& db) : db_(db)
{
    // Depth 0 opens t1, a nested guard opens t2, and so on. The counter grows only after SAVEPOINT
    // succeeds, so a failed one leaves the depth unchanged.
    name_ = QStringLiteral("t%1").arg(db_.savepoints_ + 1);
    db_.exec(QStringLiteral("SAVEPOINT ") + name_);
    ++db_.savepoints_;
}

Transaction::~Transaction()
{
    // A committed transaction has already given back its depth.
    if (done_) return;
    release();
    if (!db_.isOpen()) return;
    // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE must follow to drop
    // it. Errors are swallowed because this can run during unwinding, where a second exception
    // would end the program.
    try {
        db_.exec(QStringLiteral("ROLLBACK TO ") + name_);
        db_.exec(QStringLiteral("RELEASE ") + name_);
    } catch (const DbError&) {}
}

void Transaction::commit()
{
    // If RELEASE throws, done_ stays false and the destructor rolls back instead.
    db_.exec(QStringLiteral("RELEASE ") + name_);
    done_ = true;
    release();
}

void Transaction::release()
{
    // close() can set the depth to zero while guards still exist, so the depth is never taken
    // below zero.
    if (db_.savepoints_ > 0) --db_.savepoints_;
}
QString likeEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        // Each wildcard, and the escape character itself, gets a backslash: 50%_a becomes 50\%\_a.
        if (ch == u'\\' || ch == u'%' || ch == u'_') out += u'\\';
        out += ch;
    }
    return out;
}

// a_b becomes %a\_b%, which matches any text containing a_b literally.
QString likeContains(const QString& text) { return u'%' + likeEscape(text) + u'%'; }
