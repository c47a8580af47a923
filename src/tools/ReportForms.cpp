/*
 * Shapes a Report into one of two fixed forms: a trade document with title, column header, detail
 * and summary bands on a page of its own size, or a voucher with only a title band. Both switch
 * the report to the printer's paper before setting bands.
 */
#include "tools/ReportForms.h"

#include <QPageSize>

namespace ReportForms {

namespace {
// Type sizes of the documents: 13 and 19 pixels of a 96 dpi screen, in points.
constexpr double kBodyPoints = 13 * 72.0 / 96;
// These work out to 9.75 pt for the body and 14.25 pt for the heading.
constexpr double kHeadingPoints = 19 * 72.0 / 96;
}  // namespace

void tradeDocument(Report& report, double summaryHeight)
{
    report.setPrinterPaper(true);
    // Margins run left, top, right, bottom, leaving 201 mm across and 73 mm down for the bands.
    report.setPageLayout(QPageLayout(QPageSize(QSizeF(241, 93), QPageSize::Millimeter), QPageLayout::Portrait,
                                     QMarginsF(40, 10, 0, 10), QPageLayout::Millimeter));
    report.setFont(Report::printFont(kBodyPoints));
    report.band(BandType::Title).height = 15.9;
    report.addHeading(BandType::Title, 0, 7, Report::printFont(kHeadingPoints, true, QStringLiteral("SimHei"))).rect =
        QRectF(0, 0, 160, 7);
    report.band(BandType::ColumnHeader).height = 7.9;
    report.band(BandType::Detail).height = 6.1;
    ReportBand& summary = report.band(BandType::Summary);
    summary.height = summaryHeight;
    // Both totals sit within the heading's 160 mm: e1 spans 91 to 108.5 mm, e2 136 to 158.5 mm.
    summary.addLabel(QStringLiteral("e1"), QString(), QRectF(91, 0.8, 17.5, 5.5), Qt::AlignRight | Qt::AlignVCenter);
    summary.addLabel(QStringLiteral("e2"), QString(), QRectF(136, 0.8, 22.5, 5.5), Qt::AlignRight | Qt::AlignVCenter);
}

void voucher(Report& report)
{
    report.setPrinterPaper(true);
    report.band(BandType::Title).height = 12;
    report.addHeading(BandType::Title, 0, 10, Report::printFont(14, true, QStringLiteral("SimHei")));
}

}  // namespace ReportForms
