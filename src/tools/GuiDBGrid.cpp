#include "tools/GuiDBGrid.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QHash>
#include <QStyle>
#include <QtMath>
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
    // column hints read the horizontal header's limit; fittedWidth measures as many).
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
    Advances advances{QFontMetricsF(font()), {}};
    for (int c = 0; c < cols.size(); ++c) {
        setColumnHidden(c, !cols[c].visible);
        if (cols[c].visible) setColumnWidth(c, fittedWidth(c, advances));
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

namespace {
// Characters that shaping sets one after the other at their own advance (Latin without
// combining marks, CJK and full-width forms): a text of them is as wide as the sum of its
// characters, or a little narrower where a pair is kerned.
bool setApart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x300) || (u >= 0x3000 && u < 0xA000) || (u >= 0xFF00 && u < 0xFFF0);
}
}  // namespace

// The width of a text in the grid's font: of plain characters from their advances, each
// character measured once for all columns; any other text shaped whole.
qreal TDBGrid::Advances::width(const QString& text)
{
    qreal sum = 0;
    for (QChar c : text) {
        if (!setApart(c)) return metrics.horizontalAdvance(text);
        auto it = of.constFind(c.unicode());
        if (it == of.constEnd()) it = of.insert(c.unicode(), metrics.horizontalAdvance(c));
        sum += *it;
    }
    return sum;
}

// What the item delegate asks of a cell of plain text (its width and the style's
// margins), without laying each cell out.
int TDBGrid::widestCell(int column, Advances& advances) const
{
    const int rows = std::min(source_->rowCount(), kMeasuredRows);
    if (rows == 0) return 0;
    qreal widest = 0;
    for (int r = 0; r < rows; ++r) widest = std::max(widest, advances.width(source_->cellText(r, column)));
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return qCeil(widest) + 2 * margin + (showGrid() ? 1 : 0);
}

int TDBGrid::fittedWidth(int column, Advances& advances) const
{
    int w = std::max(source_->columns()[column].width, horizontalHeader()->sectionSizeHint(column));
    w = std::max(w, widestCell(column, advances));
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
