#include "tools/GuiDBGrid.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(rowNumberWidth());
    // Widths follow the titles and the first rows, not every row of a long result (the
    // column hints read the horizontal header's limit).
    horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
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
        setColumnHidden(c, !cols[c].visible);
        if (cols[c].visible) setColumnWidth(c, fittedWidth(c));
    }
    if (dataset() && dataset()->recNo() >= 0 && source_->rowCount() > 0)
        selectionModel()->setCurrentIndex(source_->index(dataset()->recNo(), 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TDBGrid::rowNumberWidth() const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader());
    return verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 2 * margin + 4;
}

int TDBGrid::fittedWidth(int column) const
{
    int w = std::max(source_->columns()[column].width, horizontalHeader()->sectionSizeHint(column));
    w = std::max(w, sizeHintForColumn(column));
    if (isSerialField(source_->fieldAt(column))) {
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        w = std::max(w, fontMetrics().horizontalAdvance(QString(kSerialDigits, u'8')) + 2 * margin + 4);
    }
    return w;
}

bool TDBGrid::isSerialField(const QString& field) { return field == QLatin1String("txm"); }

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
