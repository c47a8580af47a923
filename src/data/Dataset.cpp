#include "data/Dataset.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>

Dataset::Dataset(Database* db, const QString& name, QObject* parent) : QObject(parent), db_(db)
{
    setObjectName(name);
}

void Dataset::setSQL(const QString& sql)
{
    sql_ = sql;
    params_.clear();
}

QString Dataset::editTable(const QString& sql) const
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*select\s*\*\s*from\s+([A-Za-z_][A-Za-z0-9_]*)\b(.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(sql);
    if (!m.hasMatch()) return {};
    const QString rest = m.captured(2).trimmed();
    static const QRegularExpression joinRe(QStringLiteral(R"(\bjoin\b|\bunion\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (rest.startsWith(u',') || joinRe.match(rest).hasMatch()) return {};
    return m.captured(1);
}

void Dataset::open()
{
    Q_EMIT aboutToReset();
    table_ = editTable(sql_);
    QString text = sql_;
    if (!table_.isEmpty()) {
        static const QRegularExpression star(QStringLiteral(R"(^\s*select\s*\*)"),
                                             QRegularExpression::CaseInsensitiveOption);
        text.replace(star, QStringLiteral("select rowid as __rowid__, *"));
    }
    RowSet rs;
    try {
        rs = db_->query(text, params_);
    } catch (...) {
        active_ = false;
        rows_.clear();
        fields_.clear();
        index_.clear();
        cur_ = -1;
        eof_ = true;
        Q_EMIT reset();
        throw;
    }
    rowids_.clear();
    if (!table_.isEmpty()) {
        rs.fields.removeFirst();
        rowids_.reserve(rs.rows.size());
        for (auto& r : rs.rows) {
            rowids_.push_back(r.first().toLongLong());
            r.removeFirst();
        }
    }
    fields_ = rs.fields;
    index_.clear();
    for (int i = 0; i < fields_.size(); ++i) index_.insert(fields_[i].toLower(), i);
    rows_ = std::move(rs.rows);
    active_ = true;
    state_ = State::Browse;
    sortField_.clear();
    cur_ = rows_.isEmpty() ? -1 : 0;
    eof_ = rows_.isEmpty();
    Q_EMIT reset();
    Q_EMIT currentChanged(cur_);
}

void Dataset::execSQL() { db_->exec(sql_, params_); }

void Dataset::close()
{
    if (!active_) return;
    Q_EMIT aboutToReset();
    active_ = false;
    rows_.clear();
    rowids_.clear();
    cur_ = -1;
    eof_ = true;
    state_ = State::Browse;
    Q_EMIT reset();
}

void Dataset::setRecNo(int row)
{
    if (rows_.isEmpty()) row = -1;
    else row = std::clamp(row, 0, int(rows_.size()) - 1);
    eof_ = rows_.isEmpty();
    if (row == cur_) return;
    cur_ = row;
    Q_EMIT currentChanged(cur_);
}

void Dataset::next()
{
    if (cur_ + 1 >= rows_.size()) { eof_ = true; return; }
    setRecNo(cur_ + 1);
}

void Dataset::prior()
{
    if (cur_ > 0) setRecNo(cur_ - 1);
    eof_ = rows_.isEmpty();
}

int Dataset::fieldIndex(const QString& field) const { return index_.value(field.toLower(), -1); }

QVariant Dataset::field(const QString& field) const
{
    if (state_ != State::Browse) {
        auto it = pending_.constFind(field.toLower());
        if (it != pending_.constEnd()) return it.value();
        if (state_ == State::Insert) return {};
    }
    if (cur_ < 0) return {};
    return value(cur_, field);
}

QVariant Dataset::value(int row, const QString& field) const
{
    const int c = fieldIndex(field);
    if (c < 0) throw DbError(QStringLiteral("%1: no field %2").arg(name(), field));
    return rows_.at(row).at(c);
}

void Dataset::requireEditable(const char* what) const
{
    if (!active_ || table_.isEmpty())
        throw DbError(QStringLiteral("%1: %2 needs an open single-table result").arg(name(), QLatin1String(what)));
}

void Dataset::append()
{
    requireEditable("append");
    pending_.clear();
    state_ = State::Insert;
}

void Dataset::edit()
{
    requireEditable("edit");
    if (cur_ < 0) throw DbError(QStringLiteral("%1: no current row to edit").arg(name()));
    pending_.clear();
    state_ = State::Edit;
}

void Dataset::setField(const QString& field, const QVariant& value)
{
    if (state_ == State::Browse) edit();
    pending_[field.toLower()] = value;
}

void Dataset::cancel()
{
    pending_.clear();
    state_ = State::Browse;
}

void Dataset::reloadRow(int row, qint64 rowid)
{
    RowSet rs = db_->query(QStringLiteral("select * from %1 where rowid = :rid").arg(table_),
                           {{QStringLiteral("rid"), rowid}});
    if (rs.rows.isEmpty()) return;
    QVector<QVariant> values(fields_.size());
    for (int c = 0; c < rs.fields.size(); ++c) {
        const int i = fieldIndex(rs.fields[c]);
        if (i >= 0) values[i] = rs.rows[0][c];
    }
    if (row < rows_.size()) {
        rows_[row] = values;
        Q_EMIT rowChanged(row);
    } else {
        Q_EMIT aboutToReset();
        rows_.push_back(values);
        rowids_.push_back(rowid);
        Q_EMIT reset();
    }
}

void Dataset::post()
{
    if (state_ == State::Browse) return;
    requireEditable("post");
    QStringList cols, marks;
    QVariantMap params;
    int i = 0;
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it, ++i) {
        const QString p = QStringLiteral("p%1").arg(i);
        cols << it.key();
        marks << u':' + p;
        params[p] = it.value();
    }
    if (state_ == State::Insert) {
        const QString sql = cols.isEmpty()
            ? QStringLiteral("insert into %1 default values").arg(table_)
            : QStringLiteral("insert into %1 (%2) values (%3)").arg(table_, cols.join(u','), marks.join(u','));
        db_->exec(sql, params);
        const qint64 rowid = db_->lastInsertRowId();
        pending_.clear();
        state_ = State::Browse;
        reloadRow(rows_.size(), rowid);
        setRecNo(rows_.size() - 1);
    } else {
        if (!cols.isEmpty()) {
            QStringList sets;
            for (int k = 0; k < cols.size(); ++k) sets << cols[k] + u'=' + marks[k];
            params[QStringLiteral("rid")] = rowids_.at(cur_);
            db_->exec(QStringLiteral("update %1 set %2 where rowid = :rid").arg(table_, sets.join(u',')), params);
        }
        pending_.clear();
        state_ = State::Browse;
        reloadRow(cur_, rowids_.at(cur_));
    }
}

void Dataset::deleteRecord()
{
    requireEditable("delete");
    if (cur_ < 0) return;
    db_->exec(QStringLiteral("delete from %1 where rowid = :rid").arg(table_),
              {{QStringLiteral("rid"), rowids_.at(cur_)}});
    Q_EMIT aboutToReset();
    rows_.remove(cur_);
    rowids_.remove(cur_);
    const int keep = std::min(cur_, int(rows_.size()) - 1);
    cur_ = -2;
    Q_EMIT reset();
    setRecNo(keep);
}

static int compareValues(const QVariant& a, const QVariant& b)
{
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    const bool numA = ta == QMetaType::LongLong || ta == QMetaType::Double;
    const bool numB = tb == QMetaType::LongLong || tb == QMetaType::Double;
    if (numA && numB) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (numA != numB) return numA ? -1 : 1;
    return QString::compare(a.toString(), b.toString());
}

void Dataset::sortBy(const QString& field, bool ascending)
{
    const int c = fieldIndex(field);
    if (!active_ || c < 0) return;
    Q_EMIT aboutToReset();
    QVector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const int r = compareValues(rows_[x][c], rows_[y][c]);
        return ascending ? r < 0 : r > 0;
    });
    QVector<QVector<QVariant>> rows;
    rows.reserve(rows_.size());
    QVector<qint64> ids;
    ids.reserve(rowids_.size());
    for (int i : order) {
        rows.push_back(std::move(rows_[i]));
        if (!rowids_.isEmpty()) ids.push_back(rowids_[i]);
    }
    rows_ = std::move(rows);
    rowids_ = std::move(ids);
    sortField_ = field;
    sortAsc_ = ascending;
    cur_ = rows_.isEmpty() ? -1 : 0;
    eof_ = rows_.isEmpty();
    Q_EMIT reset();
    Q_EMIT currentChanged(cur_);
}
