#pragma once
#include "data/Dataset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <functional>

// How a grid shows one field: its title, width, and number format.
struct GridColumn {
    QString field;
    QString title;
    int width = 80;
    bool visible = true;
    int decimals = -1;         // >= 0: numbers shown fixed with this many decimals ("0.00" is 2)
    Qt::Alignment align = {};  // empty: numbers with decimals right, the rest left
    QColor background = {};    // invalid: the grid's own
};

// How one row is drawn: its text colour and background (invalid: the default).
struct RowLook {
    QColor text;
    QColor background;
};

// A data source: the item model that grids bind to, over one dataset.
// Without columns it shows every field of the dataset under its own name.
class DataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSource(Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return dataset_; }
    void setColumns(const QVector<GridColumn>& columns);
    const QVector<GridColumn>& columns() const { return columns_; }
    QString fieldAt(int column) const;
    int columnOf(const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // The text a cell shows (also what export writes and reports print).
    static QString display(const QVariant& value, int decimals);
    QString cellText(int row, int column) const;

    // Colours rows by a rule over the dataset's rows; a row's background goes over the column's.
    void setRowLook(std::function<RowLook(const Dataset&, int row)> look) { look_ = std::move(look); }
    // Red text on the rows whose field is below 0.
    void setRedWhenNegative(const QString& field);

    void setBoldColumn(int column);  // the sorted column's title is bold
    int boldColumn() const { return bold_; }

private:
    QPointer<Dataset> dataset_;
    QVector<GridColumn> columns_;
    QVector<int> map_;  // grid column -> dataset field index, -1 when absent
    int bold_ = -1;
    std::function<RowLook(const Dataset&, int)> look_;
    void remap();
};
