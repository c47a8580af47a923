#include "tools/GuiDBGrid.h"

#include <QHeaderView>
#include <algorithm>

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(14);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGrid::clickTitle);
}

void TDBGrid::setDataSource(DataSource* source)
{
    source_ = source;
    setModel(source);
    connect(source, &QAbstractItemModel::modelReset, this, &TDBGrid::applyColumns);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && dataset()) dataset()->setRecNo(i.row());
    });
    // The grid follows the dataset's current row (after an append or a delete too).
    connect(source->dataset(), &Dataset::currentChanged, this, [this](int row) {
        if (row < 0 || row >= source_->rowCount() || currentIndex().row() == row) return;
        selectionModel()->setCurrentIndex(source_->index(row, std::max(0, currentIndex().column())),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    applyColumns();
}

void TDBGrid::applyColumns()
{
    if (!source_) return;
    const auto& cols = source_->columns();
    for (int c = 0; c < cols.size(); ++c) {
        setColumnWidth(c, cols[c].width);
        setColumnHidden(c, !cols[c].visible);
    }
    if (dataset() && dataset()->recNo() >= 0 && source_->rowCount() > 0)
        selectionModel()->setCurrentIndex(source_->index(dataset()->recNo(), 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TDBGrid::clickTitle(int column)
{
    Dataset* ds = dataset();
    if (!ds || !ds->active()) return;
    const QString field = source_->fieldAt(column);
    const bool ascending = !(ds->sortField() == field && ds->sortAscending());
    ds->sortBy(field, ascending);
    source_->setBoldColumn(column);
    Q_EMIT sorted(column, ascending);
}
