#pragma once
#include "tools/Report.h"

#include <QStringList>

class DataSource;

// One column of a printed list: its title (QRLn), its field (QRDn), width in
// millimetres (0: sized from its title and the rows' texts on what the other columns
// leave of the page), alignment, number format (2: an amount), and whether the summary
// has a total label (e1, e2 ...) under it.
struct ListColumn {
    QString title;
    QString field;
    double width = 0;
    Qt::Alignment align = Qt::AlignLeft;
    int decimals = -1;
    bool total = false;
};

// The list layout: page header with the heading QRLdw, a ruled column header with
// QRL1..n, a ruled detail row with QRD1..n, a summary with "总计" and the total
// labels (where the layout has one) and a page footer with the page number.
class ListReport : public Report {
    Q_OBJECT
public:
    ListReport(const QString& name, bool withSummary, QObject* parent = nullptr);

    bool hasSummary() const { return hasBand(BandType::Summary); }

    // Replaces the columns, sized on the rows of the dataset set before; column n gets
    // QRLn and QRDn, the k-th column with a total gets ek. Totals are emptied.
    void setColumns(const QVector<ListColumn>& columns);
    const QVector<ListColumn>& columns() const { return columns_; }
    // e1, e2 ... in order; under an amount column ("0.00" rows) a total that reads as an
    // amount prints in that form.
    void setTotals(const QStringList& totals);

    // Everything a printing list window sets, in one call: heading (print heading
    // + title), rows, columns, totals, report title.
    void fill(const QString& title, Dataset* rows, const QVector<ListColumn>& columns, const QStringList& totals = {});

    // The visible columns of a grid's data source with their titles, fields, number
    // formats and widths (pixels scaled onto the page); numbers right-aligned.
    static QVector<ListColumn> columnsOf(const DataSource& source);

private:
    QVector<ListColumn> columns_;
};
