#include "data/Database.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <memory>

Database::~Database() { close(); }

bool Database::open(const QString& path, const QByteArray& key, QString* error)
{
    close();
    auto setError = [&](const QString& e) {
        if (error) *error = e;
        if (db_) { sqlite3_close(db_); db_ = nullptr; }
        return false;
    };
    if (!QFileInfo(path).isFile()) return setError(QStringLiteral("file not found: %1").arg(path));
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return setError(QString::fromUtf8(sqlite3_errmsg(db_)));
    rc = sqlite3_key(db_, key.constData(), key.size());
    if (rc != SQLITE_OK) return setError(QStringLiteral("cannot key the connection"));
    // Without a cipher the key above is ignored silently; refuse to go on then.
    sqlite3_stmt* st = nullptr;
    bool cipher = false;
    if (sqlite3_prepare_v2(db_, "PRAGMA cipher_version", -1, &st, nullptr) == SQLITE_OK) {
        cipher = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr;
    }
    sqlite3_finalize(st);
    if (!cipher) return setError(QStringLiteral("the database engine has no cipher"));
    rc = sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return setError(QStringLiteral("wrong key or not a database"));
    sqlite3_busy_timeout(db_, 2000);
    path_ = path;
    key_ = key;
    return true;
}

bool Database::readOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void Database::close()
{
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
        if (error) *error = QStringLiteral("no database was opened");
        return false;
    }
    const QString p = path_;
    const QByteArray k = key_;
    return open(p, k, error);
}

void Database::fail(const QString& what)
{
    QString msg = what;
    if (db_) msg += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_));
    throw DbError(msg, db_ ? sqlite3_extended_errcode(db_) : 0);
}

namespace {
constexpr int kCacheLimit = 200;
}

void Database::clearCache()
{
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
    if (!db_) throw DbError(QStringLiteral("数据库未连接"));
    if (Cached* c = cache_.value(sql)) return c;
    if (cache_.size() >= kCacheLimit) {
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it.value()->busy) { ++it; continue; }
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
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        c->names << (raw ? QString::fromUtf8(raw + 1) : QString());
    }
    cache_.insert(sql, c);
    return c;
}

void Database::bindValue(sqlite3_stmt* st, int i, const QVariant& v)
{
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, i);
    } else {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(st, i, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(st, i, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i, s.constData(), s.size(), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK) fail(QStringLiteral("bind"));
}

void Database::bindAll(Cached* c, const QString& sql, const QVariantMap& params)
{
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
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(st, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                   sqlite3_column_bytes(st, c)));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                          sqlite3_column_bytes(st, c)));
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
    while ((rc = sqlite3_step(run.stmt())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return sqlite3_changes(db_);
}

int Database::execValues(const QString& sql, const QVector<QVariant>& values)
{
    Run run(*this, sql);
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
    if (rc == SQLITE_ROW) v = columnValue(run.stmt(), 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return v;
}

qint64 Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

// Savepoints are named by their depth, so that the same few texts are prepared once.
Transaction::Transaction(Database& db) : db_(db)
{
    name_ = QStringLiteral("t%1").arg(db_.savepoints_ + 1);
    db_.exec(QStringLiteral("SAVEPOINT ") + name_);
    ++db_.savepoints_;
}

Transaction::~Transaction()
{
    if (done_) return;
    release();
    if (!db_.isOpen()) return;
    try {
        db_.exec(QStringLiteral("ROLLBACK TO ") + name_);
        db_.exec(QStringLiteral("RELEASE ") + name_);
    } catch (const DbError&) {
    }
}

void Transaction::commit()
{
    db_.exec(QStringLiteral("RELEASE ") + name_);
    done_ = true;
    release();
}

void Transaction::release()
{
    if (db_.savepoints_ > 0) --db_.savepoints_;
}
QString likeEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch == u'\\' || ch == u'%' || ch == u'_') out += u'\\';
        out += ch;
    }
    return out;
}

QString likeContains(const QString& text) { return u'%' + likeEscape(text) + u'%'; }
