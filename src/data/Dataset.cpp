/*
 * Holds the rows of a select in memory, column by column, and lets a view browse, sort and edit
 * them. Each HeldColumn stores one kind of value compactly: numbers as 64-bit patterns, texts as
 * entries in a shared byte arena, nulls as bits. It tracks per-cell kinds only once a second kind
 * appears. Dataset maps visible positions to stored rows through order_, so sorting, removing and
 * refreshing rows only rewrite that map; rowids_ follows the stored rows when the select reads a
 * single table. Edits collect in pending_ until post() writes them with insert or update and reads
 * the row back, and the signals bracket each change to order_.
 */
#include "data/Dataset.h"
#include "data/StorageClass.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {
// Past this many distinct texts, a column that is mostly distinct (serial numbers)
// stops looking for repeats.
constexpr qsizetype kInternProbe = 4096;
// Repeats are looked for from this row on: below it a result is too small for them to
// save what looking costs (a lookup per text, a copy per new one).
constexpr qsizetype kInternFrom = 1024;

// A double as the bits the numbers' array keeps.
qint64 bitsOf(double d)
{
    qint64 bits;
    // memcpy copies the bit pattern without the undefined behaviour of a pointer cast; value()
    // reverses it.
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}
}  // namespace

void HeldColumn::pushKind(Kind k)
{
    // A null never fixes the kind, so a column that starts with nulls stays kindless until its
    // first value.
    if (k == Null) return;
    if (kind_ == Null && !mixed_) {
        // The nulls before the first value get their slots in its array.
        kind_ = k;
        // For three nulls followed by a text, texts_ is sized to 3 and the text lands in slot 3.
        if (k == Int || k == Real)
            numbers_.resize(size_);
        else
            texts_.resize(size_);
    }
    if (!mixed_ && k != kind_) {
        // A second kind: from here on every cell says its own (the rare column of
        // numbers and texts).
        mixed_ = true;
        // Earlier cells all had the old kind except the nulls, which the bitset identifies. Both
        // arrays are padded to size_ so every cell has a slot in each.
        kinds_.fill(kind_, size_);
        for (qsizetype i = 0; i < size_; ++i)
            if (isNull(i)) kinds_[i] = Null;
        if (numbers_.size() < size_) numbers_.resize(size_);
        if (texts_.size() < size_) texts_.resize(size_);
    }
}

void HeldColumn::setNull(qsizetype i)
{
    // Cell i is bit i & 63 of word i >> 6, so cell 70 sets bit 6 of word 1. Words are added only
    // as far as the highest null.
    if (nulls_.size() <= (i >> 6)) nulls_.resize((i >> 6) + 1);
    nulls_[i >> 6] |= quint64(1) << (i & 63);
}

void HeldColumn::appendNumber(Kind k, qint64 bits)
{
    pushKind(k);
    if (mixed_) {
        // In mixed mode every array grows for every cell, so the text slot gets a placeholder.
        kinds_ << k;
        texts_ << 0;
    }
    numbers_ << bits;
    ++size_;
}

void HeldColumn::appendBytes(Kind k, const char* data, qsizetype size)
{
    pushKind(k);
    // Interning starts once 1024 cells are in, and never starts again once internable_ has been
    // cleared.
    if (!interning_ && internable_ && size_ >= kInternFrom) interning_ = true;
    quint32 entry;
    // fromRawData wraps the bytes for the lookup without copying them; only a new entry is copied
    // into seen_.
    const QByteArray key = interning_ ? QByteArray::fromRawData(data, size) : QByteArray();
    auto it = interning_ ? seen_.constFind(key) : seen_.constEnd();
    if (it != seen_.constEnd()) {
        entry = it.value();
    } else {
        // starts_ holds one more offset than there are entries, beginning with 0. After "ab" and
        // "cde" it is {0, 2, 5}, and entry 1 spans bytes 2 to 5.
        if (starts_.isEmpty()) starts_ << 0;
        entry = quint32(starts_.size() - 1);
        arena_.append(data, size);
        starts_ << quint32(arena_.size());
        if (interning_) {
            seen_.insert(QByteArray(data, size), entry);
            // At 5000 cells with 4097 distinct texts, both tests hold (8194 > 5000) and the table
            // is dropped. Entries already shared stay shared.
            if (seen_.size() > kInternProbe && seen_.size() * 2 > size_) {
                interning_ = internable_ = false;
                seen_.clear();
            }
        }
    }
    if (mixed_) {
        kinds_ << k;
        numbers_ << 0;
    }
    texts_ << entry;
    ++size_;
}

void HeldColumn::append(sqlite3_stmt* st, int col)
{
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: appendNumber(Int, sqlite3_column_int64(st, col)); break;
    case SQLITE_FLOAT: appendNumber(Real, bitsOf(sqlite3_column_double(st, col))); break;
    // NULL goes through the QVariant overload, which sets the null bit and keeps the arrays in
    // step.
    case SQLITE_NULL: append(QVariant()); break;
    case SQLITE_BLOB:
        appendBytes(Blob, static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
        break;
    default:
        appendBytes(Text, reinterpret_cast<const char*>(sqlite3_column_text(st, col)), sqlite3_column_bytes(st, col));
    }
}

void HeldColumn::append(const QVariant& v)
{
    switch (storageClass(v)) {
    case StorageClass::Null:
        // Before the first value no array exists yet, so no slot is added here; pushKind supplies
        // the missing slots later.
        setNull(size_);
        // The slot keeps the arrays in step; its value is never read.
        if (mixed_) {
            kinds_ << Null;
            numbers_ << 0;
            texts_ << 0;
        } else if (kind_ == Int || kind_ == Real) {
            numbers_ << 0;
        } else if (kind_ != Null) {
            texts_ << 0;
        }
        ++size_;
        return;
    case StorageClass::Integer: appendNumber(Int, v.toLongLong()); return;
    case StorageClass::Real: appendNumber(Real, bitsOf(v.toDouble())); return;
    case StorageClass::Blob: {
        const QByteArray b = v.toByteArray();
        appendBytes(Blob, b.constData(), b.size());
        return;
    }
    case StorageClass::Text: {
        const QByteArray s = v.toString().toUtf8();
        appendBytes(Text, s.constData(), s.size());
        return;
    }
    }
}

QVariant HeldColumn::value(qsizetype i) const
{
    // The null bit is checked first because a null cell's slot holds a placeholder.
    if (isNull(i)) return {};
    const Kind k = mixed_ ? Kind(kinds_.at(i)) : kind_;
    switch (k) {
    case Null: return {};
    case Int: return QVariant(qint64(numbers_.at(i)));
    case Real: {
        double d;
        const qint64 bits = numbers_.at(i);
        std::memcpy(&d, &bits, sizeof d);
        return QVariant(d);
    }
    case Text:
    case Blob: {
        const quint32 e = texts_.at(i);
        // Entry e spans starts_[e] to starts_[e + 1] in the arena; interned cells share one entry.
        const char* data = arena_.constData() + starts_.at(e);
        const qsizetype size = starts_.at(e + 1) - starts_.at(e);
        return k == Text ? QVariant(QString::fromUtf8(data, size)) : QVariant(QByteArray(data, size));
    }
    }
    return {};
}

void HeldColumn::finishLoading()
{
    // The intern table is needed only while loading. Later appends, such as rows from fetch(),
    // store every text anew.
    seen_.clear();
    seen_.squeeze();
    interning_ = internable_ = false;
    kinds_.squeeze();
    numbers_.squeeze();
    texts_.squeeze();
    nulls_.squeeze();
    arena_.squeeze();
    starts_.squeeze();
}

qsizetype HeldColumn::bytes() const
{
    // An estimate from capacities: 8 bytes per number and per null word, 4 per text entry and per
    // offset, and the kinds array and arena counted by capacity alone.
    return sizeof(*this) + kinds_.capacity() + numbers_.capacity() * 8 + texts_.capacity() * 4 + nulls_.capacity() * 8 +
           arena_.capacity() + starts_.capacity() * 4;
}

Dataset::Dataset(Database* db, const QString& name, QObject* parent) : QObject(parent), db_(db) { setObjectName(name); }

void Dataset::setSQL(const QString& sql)
{
    sql_ = sql;
    // Parameters belong to the old text, so they are dropped with it.
    params_.clear();
}

QString Dataset::editTable(const QString& sql) const
{
    // Only "select * from name ..." qualifies. "select * from items where x = 1" yields items; a
    // column list, a comma after the table, or any join or union yields empty, which leaves the
    // result read-only.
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

QString Dataset::withRowid(const QString& sql) const
{
    if (table_.isEmpty()) return sql;
    static const QRegularExpression star(QStringLiteral(R"(^\s*select\s*\*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = sql;
    // The rowid becomes column 0 under its own alias, which load() then skips when it fills the
    // columns.
    return text.replace(star, QStringLiteral("select rowid as __rowid__, *"));
}

int Dataset::load(const QString& sql, const QVariantMap& params, QStringList* fields)
{
    const int skip = table_.isEmpty() ? 0 : 1;
    int added = 0;
    const QStringList names = db_->forEachRow(withRowid(sql), params, [&](sqlite3_stmt* st) {
        // skip is 1 when the rowid column leads, so the cells of column c come from statement
        // column c + 1. columns_ grows on the first row because the column count is known only
        // from the statement.
        const int n = sqlite3_column_count(st) - skip;
        if (columns_.size() < n) columns_.resize(n);
        if (skip) rowids_ << sqlite3_column_int64(st, 0);
        for (int c = 0; c < n; ++c) columns_[c].append(st, c + skip);
        // stored_ numbers rows across every load, so rows added by fetch() continue after those of
        // open().
        order_ << stored_++;
        ++added;
    });
    // The rowid alias is dropped from the names the caller sees.
    if (fields) *fields = names.mid(skip);
    return added;
}

void Dataset::clearRows()
{
    columns_.clear();
    rowids_.clear();
    order_.clear();
    stored_ = 0;
}

void Dataset::open()
{
    Q_EMIT aboutToReset();
    // The table must be known before load(), because withRowid() and the rowid skip depend on it.
    table_ = editTable(sql_);
    clearRows();
    QStringList fields;
    try {
        load(sql_, params_, &fields);
    } catch (...) {
        // On failure the result is left closed and empty. reset pairs the aboutToReset already
        // sent, and then the error is rethrown.
        active_ = false;
        clearRows();
        fields_.clear();
        index_.clear();
        cur_ = -1;
        eof_ = true;
        Q_EMIT reset();
        throw;
    }
    // With no rows no column was created, so the columns are sized from the field names here.
    columns_.resize(fields.size());
    for (HeldColumn& c : columns_) c.finishLoading();
    rowids_.squeeze();
    order_.squeeze();
    fields_ = fields;
    index_.clear();
    // Names are keyed in lower case, which makes fieldIndex() case-insensitive; a repeated name
    // maps to its last column.
    for (int i = 0; i < fields_.size(); ++i) index_.insert(fields_[i].toLower(), i);
    active_ = true;
    state_ = State::Browse;
    sortField_.clear();
    cur_ = order_.isEmpty() ? -1 : 0;
    eof_ = order_.isEmpty();
    Q_EMIT reset();
    Q_EMIT currentChanged(cur_);
}

void Dataset::execSQL() { db_->exec(sql_, params_); }

void Dataset::close()
{
    if (!active_) return;
    Q_EMIT aboutToReset();
    active_ = false;
    clearRows();
    cur_ = -1;
    eof_ = true;
    state_ = State::Browse;
    Q_EMIT reset();
}

void Dataset::setRecNo(int row)
{
    // Clamps into range: with 10 rows, 15 becomes 9 and -3 becomes 0, and an empty result forces
    // -1. currentChanged fires only when the row actually moves.
    if (order_.isEmpty())
        row = -1;
    else
        row = std::clamp(row, 0, int(order_.size()) - 1);
    eof_ = order_.isEmpty();
    if (row == cur_) return;
    cur_ = row;
    Q_EMIT currentChanged(cur_);
}

void Dataset::next()
{
    // Stepping past the last row sets eof_ and leaves the current row where it is.
    if (cur_ + 1 >= order_.size()) {
        eof_ = true;
        return;
    }
    setRecNo(cur_ + 1);
}

void Dataset::prior()
{
    if (cur_ > 0) setRecNo(cur_ - 1);
    // Moving back clears eof_ unless there are no rows.
    eof_ = order_.isEmpty();
}

int Dataset::fieldIndex(const QString& field) const { return index_.value(field.toLower(), -1); }

QVariant Dataset::field(const QString& field) const
{
    // While editing, a pending value wins. A new row has nothing stored, so its unset fields read
    // as null; an edited row falls back to its stored value.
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
    // An unknown field throws rather than reading as null.
    if (c < 0) throw DbError(QStringLiteral("%1: no field %2").arg(name(), field));
    return value(row, c);
}

// Reads the rows of `sql` into the columns; returns their rows, which the order does
// not hold yet.
QVector<quint32> Dataset::fetch(const QString& sql, const QVariantMap& params)
{
    if (!active_) throw DbError(QStringLiteral("%1: rows read into a closed result").arg(name()));
    const int before = order_.size();
    try {
        load(sql, params, nullptr);
    } catch (...) {
        // order_ is cut back to its size before the call, so the view never sees a partial read.
        order_.resize(before);
        throw;
    }
    // The new positions are taken back out of order_, leaving the caller to place them.
    QVector<quint32> fresh = order_.mid(before);
    order_.resize(before);
    return fresh;
}

void Dataset::appendFrom(const QString& sql, const QVariantMap& params)
{
    const QVector<quint32> fresh = fetch(sql, params);
    if (fresh.isEmpty()) return;
    const int before = order_.size();
    // The range is inclusive: two new rows after five existing ones give 5 to 6. The last new row
    // becomes current.
    Q_EMIT aboutToInsert(before, before + fresh.size() - 1);
    order_ += fresh;
    Q_EMIT inserted();
    setRecNo(order_.size() - 1);
}

void Dataset::refreshFrom(int row, const QString& sql, const QVariantMap& params)
{
    const QVector<quint32> fresh = fetch(sql, params);
    // A row that no longer matches its select is dropped from view.
    if (fresh.isEmpty()) {
        removeRow(row);
        return;
    }
    // Only the position is repointed at the newly read stored row; the old cells stay in the
    // columns, unreferenced.
    order_[row] = fresh.first();
    Q_EMIT rowChanged(row);
}

void Dataset::removeRow(int row)
{
    if (row < 0 || row >= order_.size()) return;
    Q_EMIT aboutToRemove(row, row);
    order_.remove(row);
    Q_EMIT removed();
    // The row after the removed one (or the new last) becomes current.
    const int keep = std::min(row, int(order_.size()) - 1);
    if (cur_ == row || cur_ >= order_.size()) {
        // -2 differs from any value setRecNo can settle on, even -1 for an empty result, so
        // currentChanged is always emitted.
        cur_ = -2;
        setRecNo(keep);
    } else if (cur_ > row) {
        // A current row after the removed one keeps the same record, at one position less.
        --cur_;
        Q_EMIT currentChanged(cur_);
    }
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
    // Setting a field while browsing starts an edit of the current row, with all of edit()'s
    // checks.
    if (state_ == State::Browse) edit();
    pending_[field.toLower()] = value;
}

void Dataset::cancel()
{
    pending_.clear();
    state_ = State::Browse;
}

// The stored row of `rowid` read again into row `row` (a new row past the end).
void Dataset::reloadRow(int row, qint64 rowid)
{
    const QString sql = QStringLiteral("select * from %1 where rowid = :rid").arg(table_);
    const QVariantMap p = {{QStringLiteral("rid"), rowid}};
    // A row index equal to order_'s size marks a new row, which is appended and made current.
    if (row < order_.size())
        refreshFrom(row, sql, p);
    else
        appendFrom(sql, p);
}

void Dataset::post()
{
    if (state_ == State::Browse) return;
    requireEditable("post");
    QStringList cols, marks;
    QVariantMap params;
    int i = 0;
    // Values bind as :p0, :p1, ... in pending_'s key order, while the lower-cased keys go into the
    // SQL as column names.
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it, ++i) {
        const QString p = QStringLiteral("p%1").arg(i);
        cols << it.key();
        marks << u':' + p;
        params[p] = it.value();
    }
    if (state_ == State::Insert) {
        // With no fields set, the row is inserted with the table's defaults.
        const QString sql =
            cols.isEmpty()
                ? QStringLiteral("insert into %1 default values").arg(table_)
                : QStringLiteral("insert into %1 (%2) values (%3)").arg(table_, cols.join(u','), marks.join(u','));
        db_->exec(sql, params);
        const qint64 rowid = db_->lastInsertRowId();
        // The state returns to browse only after the write succeeds. If exec throws, pending_ and
        // the state stay for another post() or cancel().
        pending_.clear();
        state_ = State::Browse;
        reloadRow(order_.size(), rowid);
    } else {
        // The position maps to a stored row through order_, and the stored row to its rowid.
        const qint64 rowid = rowids_.at(order_.at(cur_));
        // With nothing pending there is no update, but the row is still read back.
        if (!cols.isEmpty()) {
            QStringList sets;
            for (int k = 0; k < cols.size(); ++k) sets << cols[k] + u'=' + marks[k];
            params[QStringLiteral("rid")] = rowid;
            db_->exec(QStringLiteral("update %1 set %2 where rowid = :rid").arg(table_, sets.join(u',')), params);
        }
        pending_.clear();
        state_ = State::Browse;
        reloadRow(cur_, rowid);
    }
}

void Dataset::deleteRecord()
{
    requireEditable("delete");
    // Without a current row there is nothing to delete.
    if (cur_ < 0) return;
    db_->exec(QStringLiteral("delete from %1 where rowid = :rid").arg(table_),
              {{QStringLiteral("rid"), rowids_.at(order_.at(cur_))}});
    removeRow(cur_);
}

namespace {
// A cell as the sort compares it, made once per row: nulls first, then numbers by value,
// then the rest by their text.
struct SortKey {
    int rank = 0;
    double number = 0;
    QString text;

    explicit SortKey(const QVariant& v)
    {
        // Nulls rank 0, LongLong and Double values (the types HeldColumn::value returns for
        // numbers) rank 1, and anything else ranks 2 and compares by text. Ascending, NULL, 10, 2
        // and "abc" sort as NULL, 2, 10, "abc".
        if (v.isNull()) return;
        const int t = v.typeId();
        if (t == QMetaType::LongLong || t == QMetaType::Double) {
            rank = 1;
            number = v.toDouble();
        } else {
            rank = 2;
            text = v.toString();
        }
    }
    int compare(const SortKey& o) const
    {
        if (rank != o.rank) return rank < o.rank ? -1 : 1;
        if (rank == 1) return number < o.number ? -1 : (number > o.number ? 1 : 0);
        // Texts compare by UTF-16 code units, so case matters: "B" comes before "a".
        return rank == 2 ? QString::compare(text, o.text) : 0;
    }
};
}  // namespace

void Dataset::sortBy(const QString& field, bool ascending)
{
    const int c = fieldIndex(field);
    if (!active_ || c < 0) return;
    Q_EMIT aboutToReset();
    std::vector<SortKey> keys;
    keys.reserve(order_.size());
    // Each key is computed once per position instead of at every comparison.
    for (int r = 0; r < order_.size(); ++r) keys.emplace_back(value(r, c));
    QVector<int> order(order_.size());
    std::iota(order.begin(), order.end(), 0);
    // Positions are sorted, not rows. stable_sort keeps tied rows in their previous order, and
    // descending reverses the ranks too, so nulls come last.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const int r = keys[x].compare(keys[y]);
        return ascending ? r < 0 : r > 0;
    });
    QVector<quint32> sorted;
    sorted.reserve(order_.size());
    // Only order_ is permuted; the stored columns and rowids are untouched.
    for (int i : order) sorted << order_[i];
    order_ = std::move(sorted);
    sortField_ = field;
    sortAsc_ = ascending;
    cur_ = order_.isEmpty() ? -1 : 0;
    eof_ = order_.isEmpty();
    Q_EMIT reset();
    Q_EMIT currentChanged(cur_);
}

qsizetype Dataset::heldBytes() const
{
    // rowids_ entries count 8 bytes each and order_ entries 4.
    qsizetype n = rowids_.capacity() * 8 + order_.capacity() * 4;
    for (const HeldColumn& c : columns_) n += c.bytes();
    return n;
}
