#pragma once
#include "data/Database.h"

#include <QHash>
#include <QObject>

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
    void clearParams() { params_.clear(); }
    QVariantMap params() const { return params_; }

    void open();             // runs the select and keeps its rows
    void execSQL();          // runs a statement without a result
    void close();
    bool active() const { return active_; }

    int recordCount() const { return rows_.size(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    int recNo() const { return cur_; }   // 0-based; -1 when empty
    void setRecNo(int row);
    void first() { setRecNo(rows_.isEmpty() ? -1 : 0); eof_ = rows_.isEmpty(); }
    void last() { setRecNo(rows_.size() - 1); eof_ = rows_.isEmpty(); }
    void next();
    void prior();
    bool eof() const { return eof_; }

    QStringList fieldNames() const { return fields_; }   // without the hidden rowid
    int fieldIndex(const QString& field) const;           // -1 when unknown
    QVariant field(const QString& field) const;           // current row
    QString text(const QString& f) const { return field(f).toString(); }
    double number(const QString& f) const { return field(f).toDouble(); }
    QVariant value(int row, int col) const { return rows_.at(row).at(col); }
    QVariant value(int row, const QString& field) const;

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

Q_SIGNALS:
    void aboutToReset();
    void reset();                 // opened, closed, sorted or rows added/removed
    void rowChanged(int row);     // values of one row changed
    void currentChanged(int row);

private:
    QString editTable(const QString& sql) const;
    void reloadRow(int row, qint64 rowid);
    void requireEditable(const char* what) const;

    Database* db_;
    QString sql_;
    QVariantMap params_;
    QStringList fields_;
    QHash<QString, int> index_;
    QVector<QVector<QVariant>> rows_;
    QVector<qint64> rowids_;
    bool active_ = false;
    int cur_ = -1;
    bool eof_ = true;
    QString table_;
    State state_ = State::Browse;
    QVariantMap pending_;
    QString sortField_;
    bool sortAsc_ = true;
};
