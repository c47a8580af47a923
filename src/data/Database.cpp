#include "data/Database.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <atomic>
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
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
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

sqlite3_stmt* Database::prepare(const QString& sql, const QVariantMap& params)
{
    if (!db_) throw DbError(QStringLiteral("数据库未连接"));
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), text.size(), &st, nullptr) != SQLITE_OK)
        fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        if (!raw) { sqlite3_finalize(st); throw DbError(QStringLiteral("unnamed parameter in \"%1\"").arg(sql)); }
        const QString name = QString::fromUtf8(raw + 1);
        auto it = params.constFind(name);
        if (it == params.constEnd()) {
            sqlite3_finalize(st);
            throw DbError(QStringLiteral("parameter :%1 not set in \"%2\"").arg(name, sql));
        }
        const QVariant& v = it.value();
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
        if (rc != SQLITE_OK) { sqlite3_finalize(st); fail(QStringLiteral("bind")); }
    }
    return st;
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

void Database::forEachRow(const QString& sql, const QVariantMap& params,
                          const std::function<void(sqlite3_stmt*)>& onRow)
{
    sqlite3_stmt* st = prepare(sql, params);
    // Finalized also when the callback throws, so that a close really closes the file.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) onRow(st);
    guard.reset();
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
}

RowSet Database::query(const QString& sql, const QVariantMap& params)
{
    RowSet rs;
    sqlite3_stmt* st = prepare(sql, params);
    const int n = sqlite3_column_count(st);
    rs.fields.reserve(n);
    for (int c = 0; c < n; ++c) rs.fields << QString::fromUtf8(sqlite3_column_name(st, c));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> row(n);
        for (int c = 0; c < n; ++c) row[c] = columnValue(st, c);
        rs.rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return rs;
}

int Database::exec(const QString& sql, const QVariantMap& params)
{
    sqlite3_stmt* st = prepare(sql, params);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return sqlite3_changes(db_);
}

bool Database::exists(const QString& sql, const QVariantMap& params)
{
    sqlite3_stmt* st = prepare(sql, params);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return rc == SQLITE_ROW;
}

QVariant Database::scalar(const QString& sql, const QVariantMap& params)
{
    sqlite3_stmt* st = prepare(sql, params);
    const int rc = sqlite3_step(st);
    QVariant v;
    if (rc == SQLITE_ROW) v = columnValue(st, 0);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(QStringLiteral("SQL error in \"%1\"").arg(sql));
    return v;
}

qint64 Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

Transaction::Transaction(Database& db) : db_(db)
{
    static std::atomic<int> counter{0};
    name_ = QStringLiteral("t%1").arg(++counter);
    db_.exec(QStringLiteral("SAVEPOINT ") + name_);
}

Transaction::~Transaction()
{
    if (done_ || !db_.isOpen()) return;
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
