#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QHash>
#include <QVector>
#include <functional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// A failed statement. Thrown by the data module; the application catches it at the
// event loop and reports it, after the open transaction guards have rolled back.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int code = 0) : std::runtime_error(message.toStdString()), code_(code) {}
    QString text() const { return QString::fromStdString(what()); }
    // The engine's result code (SQLITE_BUSY …); 0 when the engine gave none.
    int code() const { return code_; }

private:
    int code_;
};

// Rows of a select, read once (a static cursor).
struct RowSet {
    QStringList fields;
    QVector<QVector<QVariant>> rows;
};

// Why a database file did not open or was refused.
enum class OpenFailure { None, Missing, Busy, WrongKey, NotDatabase, Damaged, Newer, Other };

// The reason in the user's words, naming the file ("找不到文件：…" and its twins); the
// engine's own words, where given, follow for a damaged file or another failure.
QString describeFailure(OpenFailure failure, const QString& path, const QString& detail = {});

// The outcome of opening or checking a database file: the case and the engine's words.
struct FileCheck {
    OpenFailure failure = OpenFailure::None;
    QString detail;
    explicit operator bool() const { return failure == OpenFailure::None; }
    QString reason(const QString& path) const { return describeFailure(failure, path, detail); }
};

// The one connection to the encrypted database file (SQLCipher, sqlite3 API).
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens and keys the file; checks that the key opens it. False with a reason on failure;
    // failure() then tells which case it is.
    bool open(const QString& path, const QByteArray& key, QString* error = nullptr);
    // An empty database in memory, without a key (a schema worked out, not stored).
    bool openInMemory();
    OpenFailure failure() const { return opened_.failure; }
    const FileCheck& openCheck() const { return opened_; }
    // The case of the error of the latest statement (a busy, damaged or foreign file).
    OpenFailure failureOfLastError() const;
    void close();
    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }
    QByteArray key() const { return key_; }
    // Reopens the file last opened (after a backup, restore or compaction).
    bool reopen(QString* error = nullptr);
    sqlite3* handle() const { return db_; }
    // True when the open file can only be read (the engine fell back to reading).
    bool readOnly() const;

    // Runs one statement with named (":name") parameters. Returns the rows of a select.
    RowSet query(const QString& sql, const QVariantMap& params = {});
    // Runs a statement without a result; returns the number of changed rows.
    int exec(const QString& sql, const QVariantMap& params = {});
    // The same with "?" parameters bound in order (rows written in a loop).
    int execValues(const QString& sql, const QVector<QVariant>& values);
    // True when the select returns at least one row (duplicate tests).
    bool exists(const QString& sql, const QVariantMap& params = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    qint64 lastInsertRowId() const;

    // Runs a statement and hands each row to the callback as raw statement access.
    // Returns the names of its columns.
    QStringList forEachRow(const QString& sql, const QVariantMap& params,
                           const std::function<void(sqlite3_stmt*)>& onRow);

    static QVariant columnValue(sqlite3_stmt* stmt, int col);

    // How long a statement waits for another program's lock before it fails.
    static constexpr int kBusyTimeoutMs = 5000;

    // How many prepared statements are kept for reuse (tests and benchmarks).
    int cachedStatements() const { return cache_.size(); }

private:
    OpenFailure openKeyed(const QString& path, const QByteArray& key, QString* detail);
    friend class Transaction;
    class Run;
    // A prepared statement kept for reuse, with its parameter names by position.
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        QStringList names;
        bool busy = false;
    };
    Cached* prepared(const QString& sql);
    void bindAll(Cached* c, const QString& sql, const QVariantMap& params);
    void bindValue(sqlite3_stmt* st, int i, const QVariant& v);
    void clearCache();
    [[noreturn]] void fail(const QString& what);

    sqlite3* db_ = nullptr;
    QString path_;
    QByteArray key_;
    FileCheck opened_;
    QHash<QString, Cached*> cache_;
    int savepoints_ = 0;
};

// One user action in one transaction: commits on commit(), rolls back when left
// without it (an error or an early return). Nests through savepoints.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    QString name_;
    bool done_ = false;
    void release();
};

// Escapes the wildcards of a LIKE pattern; use with "like :p escape '\'".
QString likeEscape(const QString& text);
// "%text%" with the wildcards of text escaped.
QString likeContains(const QString& text);
