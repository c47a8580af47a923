/*
 * Exposes a Dataset as a flat Qt table model. The dataset's reset, insert, remove and row-change
 * signals are forwarded as the matching model notifications, so views stay in step without
 * polling. map_ turns each grid column into a dataset field index, and it is rebuilt on each reset
 * and each column change. Cells are formatted by display, and colours come from an optional
 * per-row rule layered over each column's background.
 */
#include "data/DataSource.h"

#include "base/Money.h"

#include <QFont>

#include <charconv>
#include <cmath>

DataSource::DataSource(Dataset* dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset)
{
    connect(dataset, &Dataset::aboutToReset, this, [this] { beginResetModel(); });
    // remap must run before endResetModel, so that the views query the new field indices after a
    // reload.
    connect(dataset, &Dataset::reset, this, [this] {
        remap();
        endResetModel();
    });
    connect(dataset, &Dataset::aboutToInsert, this, [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(dataset, &Dataset::inserted, this, [this] { endInsertRows(); });
    connect(dataset, &Dataset::aboutToRemove, this, [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(dataset, &Dataset::removed, this, [this] { endRemoveRows(); });
    // A changed row repaints every one of its columns.
    connect(dataset, &Dataset::rowChanged, this,
            [this](int row) { Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1)); });
    remap();
}

void DataSource::setColumns(const QVector<GridColumn>& columns)
{
    beginResetModel();
    columns_ = columns;
    // A bold index from the old columns may not mean the same column any more, so the bold mark is
    // cleared.
    bold_ = -1;
    remap();
    endResetModel();
}

void DataSource::remap()
{
    map_.clear();
    if (!dataset_) return;
    if (columns_.isEmpty()) {
        for (int i = 0; i < dataset_->fieldNames().size(); ++i) map_ << i;
    } else {
        // A configured field that the dataset lacks maps to -1, and its cells stay empty.
        for (const auto& c : columns_) map_ << dataset_->fieldIndex(c.field);
    }
}

QString DataSource::fieldAt(int column) const
{
    // Past the last column, value returns an empty field name.
    if (!columns_.isEmpty()) return columns_.value(column).field;
    return dataset_ ? dataset_->fieldNames().value(column) : QString();
}

int DataSource::columnOf(const QString& field) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (fieldAt(c).compare(field, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

int DataSource::rowCount(const QModelIndex& parent) const
{
    // A valid parent or an inactive dataset gives 0 rows, so the table has no child levels and
    // shows nothing before the dataset opens.
    if (parent.isValid() || !dataset_ || !dataset_->active()) return 0;
    return dataset_->recordCount();
}

int DataSource::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    if (!columns_.isEmpty()) return columns_.size();
    return dataset_ ? dataset_->fieldNames().size() : 0;
}

namespace {
// QString::number(d, 'g', 15), sooner: where that prints plainly (no exponent) and the
// shortest form that reads back as `d` has at most 15 digits, it prints that form.
QString plainNumber(double d)
{
    const double a = std::abs(d);
    // Outside this range the fixed form would run long, so the number goes to the 'g' fallback
    // instead.
    if (a >= 1e-4 && a < 1e15) {
        char buf[48];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
        if (ec == std::errc()) {
            int digits = 0;
            bool leading = true;
            for (const char* c = buf; c < end; ++c) {
                if (*c < '0' || *c > '9') continue;
                // Leading zeros are not counted, so 0.00012 counts as two digits.
                if (leading && *c == '0') continue;
                leading = false;
                ++digits;
            }
            // For 0.1 + 0.2 the shortest fixed form is "0.30000000000000004", which has 17 digits;
            // that is over 15, so the fallback prints "0.3". For 1234.5 the fixed form "1234.5"
            // has 5 digits and is returned as it is.
            if (digits <= 15) return QString::fromLatin1(buf, end - buf);
        }
    }
    return QString::number(d, 'g', 15);
}
}  // namespace

QString DataSource::display(const QVariant& v, int decimals)
{
    if (v.isNull()) return {};
    const int t = v.typeId();
    // Fixed decimals apply only to numeric values; a text value falls through to toString even
    // when decimals is set.
    if (decimals >= 0 && (t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Int)) {
        // Amounts round as money does (half away from zero), not as the binary double falls.
        if (decimals == 2) return Money::fromVariant(v).toString();
        return QString::number(v.toDouble(), 'f', decimals);
    }
    // Without fixed decimals, a double is printed in its plain short form instead of with an
    // exponent.
    if (t == QMetaType::Double) return plainNumber(v.toDouble());
    return v.toString();
}

QString DataSource::cellText(int row, int column) const
{
    // A column outside map_ reads -1, so the cell text is empty.
    const int f = map_.value(column, -1);
    if (f < 0 || !dataset_ || row >= dataset_->recordCount()) return {};
    return display(dataset_->value(row, f), columns_.isEmpty() ? -1 : columns_[column].decimals);
}

QVariant DataSource::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !dataset_ || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return cellText(index.row(), index.column());
    // EditRole gives the raw value, not the formatted text, so editors and sorting see the number
    // itself.
    if (role == Qt::EditRole) {
        const int f = map_.value(index.column(), -1);
        return f < 0 ? QVariant() : dataset_->value(index.row(), f);
    }
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
        // The row rule runs once for each cell and each of the two colour roles.
        const RowLook look = look_ ? look_(*dataset_, index.row()) : RowLook{};
        if (role == Qt::ForegroundRole) return look.text.isValid() ? QVariant(look.text) : QVariant();
        // A row's background takes the place of the column's.
        if (look.background.isValid()) return look.background;
        const QColor column = columns_.value(index.column()).background;
        return column.isValid() ? QVariant(column) : QVariant();
    }
    if (role == Qt::TextAlignmentRole && !columns_.isEmpty()) {
        const GridColumn& c = columns_[index.column()];
        // An explicit alignment is kept and centred vertically. Otherwise numbers with decimals
        // are right-aligned and everything else uses the view's default.
        if (c.align) return int(c.align | Qt::AlignVCenter);
        if (c.decimals >= 0) return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant DataSource::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal) return QAbstractTableModel::headerData(section, o, role);
    if (role == Qt::DisplayRole) {
        if (!columns_.isEmpty()) return columns_.value(section).title;
        return fieldAt(section);
    }
    // Only the header of the section marked by setBoldColumn is drawn in bold.
    if (role == Qt::FontRole && section == bold_) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

void DataSource::setRedWhenNegative(const QString& field)
{
    // This replaces any row rule set earlier, because setRowLook assigns over it.
    setRowLook([field](const Dataset& ds, int row) {
        // The field index is looked up on each call, so the rule keeps working after the columns
        // are reloaded. A missing field or a null value is never red.
        const int f = ds.fieldIndex(field);
        const QVariant v = f < 0 ? QVariant() : ds.value(row, f);
        return RowLook{!v.isNull() && v.toDouble() < 0 ? QColor(Qt::red) : QColor(), {}};
    });
}

void DataSource::setBoldColumn(int column)
{
    const int old = bold_;
    bold_ = column;
    // Both the old header and the new header are refreshed, so the bold mark moves; passing -1
    // only clears it.
    if (old >= 0) Q_EMIT headerDataChanged(Qt::Horizontal, old, old);
    if (column >= 0) Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}
