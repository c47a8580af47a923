#pragma once
#include <QFont>
#include <QLineF>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include "data/Dataset.h"

// The bands of a report, in the order a page prints them.
enum class BandType { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

// One printed element of a band. Positions are millimetres from the band's top-left.
struct ReportItem {
    enum class Kind { Label, Field, PageNumber };
    Kind kind = Kind::Label;
    QString name;       // QRLdw, QRL1, QRD1, e1 ...
    QString text;       // a label's text; the text before a page number
    QString field;      // a data field's column
    int decimals = -1;  // >= 0: numbers printed fixed with this many decimals
    QRectF rect;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font;  // empty family: the report's font
    bool hasFont = false;
};

// A band: a fixed height, its items and its rules (lines, in band millimetres).
struct ReportBand {
    BandType type = BandType::Detail;
    double height = 6;
    QVector<ReportItem> items;
    QVector<QLineF> rules;

    ReportItem& addLabel(const QString& name, const QString& text, const QRectF& rect,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    ReportItem& addField(const QString& name, const QString& field, const QRectF& rect,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    ReportItem& addPageNumber(const QString& name, const QString& prefix, const QRectF& rect,
                              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
    void addRule(double x1, double y1, double x2, double y2) { rules.append(QLineF(x1, y1, x2, y2)); }
    ReportItem* item(const QString& name);
    const ReportItem* item(const QString& name) const;
};

// A report layout: page, bands and the dataset its detail band runs over.
// Laying out (ReportRun, ReportDocument.h) reads the rows without moving the
// dataset's current row.
class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(const QString& name, QObject* parent = nullptr);

    // Page: A4 portrait with 10 mm margins unless set. With printer paper the page
    // size becomes the default printer's paper when one is installed.
    void setPageLayout(const QPageLayout& page) { page_ = page; }
    QPageLayout pageLayout() const { return page_; }
    void setPrinterPaper(bool on) { printerPaper_ = on; }
    bool printerPaper() const { return printerPaper_; }
    double contentWidth() const;  // mm between the margins

    // The page header prints on the first page only, the page footer on the last only
    // (both on every page when false).
    void setHeaderOnFirstPageOnly(bool on) { headerFirstOnly_ = on; }
    bool headerOnFirstPageOnly() const { return headerFirstOnly_; }
    void setFooterOnLastPageOnly(bool on) { footerLastOnly_ = on; }
    bool footerOnLastPageOnly() const { return footerLastOnly_; }

    void setFont(const QFont& font) { font_ = font; }
    QFont font() const { return font_; }
    // A font for print: the family with fallbacks that carry Chinese, size in points.
    static QFont printFont(double pointSize, bool bold = false, const QString& family = QString());

    // Bands: at most one of each type; band() adds a missing one.
    ReportBand& band(BandType type);
    bool hasBand(BandType type) const;
    void removeBand(BandType type);
    const QVector<ReportBand>& bands() const { return bands_; }

    // Items by name, across all bands.
    ReportItem* item(const QString& name);
    const ReportItem* item(const QString& name) const;
    void setText(const QString& name, const QString& text);  // a label; throws on an unknown name
    QString text(const QString& name) const;
    void setField(const QString& name, const QString& field);  // a data field; throws on an unknown name

    // The detail band runs once per row of this dataset (none: no detail rows).
    void setDataSet(Dataset* dataset) { dataset_ = dataset; }
    Dataset* dataSet() const { return dataset_; }

    // Adds the heading label QRLdw, centred across the page, to a band.
    ReportItem& addHeading(BandType type, double top, double height, const QFont& font);
    // QRLdw := the shop's print heading (danwei.mcdy) followed by the title.
    void setHeading(const QString& title);
    // The title of the print job.
    void setReportTitle(const QString& title) { reportTitle_ = title; }
    QString reportTitle() const { return reportTitle_; }

private:
    QPageLayout page_;
    bool printerPaper_ = false;
    bool headerFirstOnly_ = true;
    bool footerLastOnly_ = true;
    QFont font_;
    QVector<ReportBand> bands_;
    QPointer<Dataset> dataset_;
    QString reportTitle_ = QStringLiteral("打印预览");
};
