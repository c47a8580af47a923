#pragma once
#include "data/Database.h"

#include <QHash>
#include <QObject>

// One column of the rows a dataset holds, appended to and never changed in place:
// numbers in a typed array, texts in one UTF-8 arena (a repeated text is kept once),
// nulls in a bitmap. A QVariant is made only when a cell is read.
class HeldColumn {
public:
    void append(sqlite3_stmt* st, int col);
    void append(const QVariant& v);
    QVariant value(qsizetype i) const;
    // Drops what only the loading needed and the arrays' spare room.
    void finishLoading();
    qsizetype bytes() const;

private:
    enum Kind : quint8 { Null, Int, Real, Text, Blob };
    void appendNumber(Kind k, qint64 bits);
    void appendBytes(Kind k, const char* data, qsizetype size);
    void pushKind(Kind k);
    void setNull(qsizetype i);
    bool isNull(qsizetype i) const { return (nulls_.value(i >> 6) >> (i & 63)) & 1; }

    qsizetype size_ = 0;
    Kind kind_ = Null;    // the kind of every non-null cell, while they share one
    bool mixed_ = false;  // cells of several kinds: kinds_ says which
    QVector<quint8> kinds_;
    QVector<qint64> numbers_;  // Int cells, and Real ones as their bits
    QVector<quint32> texts_;   // Text and Blob cells: their entry in the arena
    QVector<quint64> nulls_;
    QByteArray arena_;
    QVector<quint32> starts_;          // entry i is arena_[starts_[i], starts_[i + 1])
    QHash<QByteArray, quint32> seen_;  // while loading: each text's entry
    bool interning_ = false;           // looking texts up in seen_
    bool internable_ = true;           // may start looking (loading, not given up)
};

// A query of the data module: SQL text with named parameters, opened into static rows.
// On a single-table "select * from T" result the current row can be appended,
// edited, posted and deleted (by rowid, kept in a hidden field).
class Dataset : public QObject {
    Q_OBJECT
public:
    Dataset(Database* db, const QString& name, QObject* parent = nullptr);

    QString name() const { return objectName(); }
    Database* database() const { return db_; }

    void setSQL(const QString& sql);
    QString sql() const { return sql_; }
    void setParam(const QString& name, const QVariant& value) { params_[name] = value; }
    void setParams(const QVariantMap& params) { params_.insert(params); }
    void clearParams() { params_.clear(); }
    QVariantMap params() const { return params_; }

    void open();     // runs the select and keeps its rows
    void execSQL();  // runs a statement without a result
    void close();
    bool active() const { return active_; }

    int recordCount() const { return order_.size(); }
    bool isEmpty() const { return order_.isEmpty(); }
    int recNo() const { return cur_; }  // 0-based; -1 when empty
    void setRecNo(int row);
    void first()
    {
        setRecNo(order_.isEmpty() ? -1 : 0);
        eof_ = order_.isEmpty();
    }
    void last()
    {
        setRecNo(order_.size() - 1);
        eof_ = order_.isEmpty();
    }
    void next();
    void prior();
    bool eof() const { return eof_; }

    QStringList fieldNames() const { return fields_; }  // without the hidden rowid
    int fieldIndex(const QString& field) const;         // -1 when unknown
    QVariant field(const QString& field) const;         // current row
    QString text(const QString& f) const { return field(f).toString(); }
    double number(const QString& f) const { return field(f).toDouble(); }
    QVariant value(int row, int col) const { return columns_.at(col).value(order_.at(row)); }
    QVariant value(int row, const QString& field) const;

    // Rows of the open result changed elsewhere, without running the whole select again.
    // `sql` selects them with the result's fields (a "select *" of an editable result).
    // Adds its rows at the end; the last added becomes current.
    void appendFrom(const QString& sql, const QVariantMap& params);
    // Row `row` takes the values of the one row of `sql`; without a row it is dropped.
    void refreshFrom(int row, const QString& sql, const QVariantMap& params);
    void removeRow(int row);

    // Editing the current row of a single-table result.
    bool editable() const { return !table_.isEmpty(); }
    QString tableName() const { return table_; }
    void append();
    void edit();
    void setField(const QString& field, const QVariant& value);
    void post();
    void cancel();
    void deleteRecord();
    enum class State { Browse, Insert, Edit };
    State state() const { return state_; }

    // Sorts the open rows by one field without re-querying.
    void sortBy(const QString& field, bool ascending);
    QString sortField() const { return sortField_; }
    bool sortAscending() const { return sortAsc_; }

    // Bytes that the held rows take (their columns and row order).
    qsizetype heldBytes() const;

Q_SIGNALS:
    void aboutToReset();
    void reset();  // opened, closed or sorted
    void aboutToInsert(int first, int last);
    void inserted();
    void aboutToRemove(int first, int last);
    void removed();
    void rowChanged(int row);  // values of one row changed
    void currentChanged(int row);

private:
    QString editTable(const QString& sql) const;
    QString withRowid(const QString& sql) const;
    // Runs `sql` and appends its rows to the columns; returns how many.
    int load(const QString& sql, const QVariantMap& params, QStringList* fields);
    QVector<quint32> fetch(const QString& sql, const QVariantMap& params);
    void clearRows();
    void reloadRow(int row, qint64 rowid);
    void requireEditable(const char* what) const;

    Database* db_;
    QString sql_;
    QVariantMap params_;
    QStringList fields_;
    QHash<QString, int> index_;
    QVector<HeldColumn> columns_;
    QVector<qint64> rowids_;  // by stored row, editable results only
    QVector<quint32> order_;  // row -> stored row
    quint32 stored_ = 0;      // rows in the columns (an edit stores its row anew)
    bool active_ = false;
    int cur_ = -1;
    bool eof_ = true;
    QString table_;
    State state_ = State::Browse;
    QVariantMap pending_;
    QString sortField_;
    bool sortAsc_ = true;
};
