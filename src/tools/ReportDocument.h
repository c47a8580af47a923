#pragma once
#include "tools/Report.h"
#include "tools/ReportFit.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;

// One band as placed on a page: which band of the design, its top in page
// millimetres, the dataset row (detail bands), the text of each of its items and how
// each text sits in its item's cell.
struct PlacedBand {
    int band = 0;
    double top = 0;
    int row = -1;
    QStringList texts;          // parallel to the band's items
    QVector<FittedText> cells;  // parallel to the band's items
};

// One line of text as a page paints it on a device: its font for that device, the box
// of the line and the cell of its item (device pixels), its alignment, and the
// horizontal squeeze that keeps a run whose hinted glyphs came out wider inside its cell.
struct PaintedText {
    QString item;
    QString text;
    QFont font;
    QRectF box;
    QRectF cell;
    Qt::Alignment align;
    double squeeze = 1;
};

struct ReportPage {
    QVector<PlacedBand> bands;
};

// The laid-out pages of a report: what the preview shows, the printer prints and a
// PDF file holds. The design is a copy taken when laying out began.
class ReportDocument {
public:
    QString title;
    QPageLayout page;
    std::shared_ptr<const QVector<ReportBand>> design;
    QFont font;
    QVector<ReportPage> pages;

    int pageCount() const { return pages.size(); }
    const ReportBand& bandOf(const PlacedBand& placed) const { return design->at(placed.band); }

    // Inspection (pages counted from 0).
    // Every text of the bands of a type on a page, in printing order.
    QStringList texts(int page, BandType type) const;
    // One list of texts per placed band of a type on a page (detail: one per row).
    QVector<QStringList> rows(int page, BandType type) const;
    // The text of the first item of that name on a page; null when it is not there.
    QString text(int page, const QString& itemName) const;
    // The bands placed on a page, in printing order.
    QVector<BandType> bandTypes(int page) const;
    // How the first item of that name sits on a page; null when it is not there.
    const FittedText* cell(int page, const QString& itemName) const;

    // Output. The page size in millimetres, margins included.
    QSizeF pageSizeMm() const;
    // Paints one page with its top-left corner at the painter's origin, at the given
    // number of device pixels per millimetre.
    void paintPage(QPainter& painter, int page, double pxPerMm) const;
    // The lines of text that paintPage paints on a device at that scale.
    QVector<PaintedText> paintedTexts(int page, const QPaintDevice& device, double pxPerMm) const;
    // Prints pages from..to (1-based; to 0: the last) on a printer or PDF writer whose
    // page layout has already been set; false when painting could not start.
    bool print(QPagedPaintDevice& device, int from = 1, int to = 0) const;
    bool writePdf(const QString& path) const;
};

// Lays a report out page by page, so that a window can show the first pages and a
// progress bar while the rest are made.
class ReportRun {
public:
    // page: the page to lay out on (null: the report's own).
    explicit ReportRun(const Report& report, const QPageLayout* page = nullptr);

    bool done() const { return done_; }
    void nextPage();  // lays out one more page (nothing when done)
    void finish();    // lays out the rest
    int rowsDone() const { return row_; }
    int rowCount() const { return rowCount_; }
    const ReportDocument& document() const { return doc_; }
    ReportDocument take() { return std::move(doc_); }

private:
    void place(ReportPage& page, int band, double& y, int row);
    QStringList textsOf(int band, int row, int pageNo) const;
    int bandIndex(BandType type) const;

    // How each item's texts sat that took two lines or were cut: per band and item, by
    // text, with the room it had. Rows repeat their texts.
    struct Fitted {
        double room;
        FittedText cell;
    };
    QVector<QVector<QHash<QString, Fitted>>> fitted_;
    // Each band as last placed, with the room each of its items had.
    struct Above {
        PlacedBand placed;
        QVector<double> rooms;
    };
    QVector<Above> above_;

    ReportDocument doc_;
    QPointer<Dataset> dataset_;
    QVector<int> fieldIndex_;  // per detail item: its dataset field, -1 when none
    int rowCount_ = 0;
    int row_ = 0;
    bool summaryDone_ = false;
    bool done_ = false;
    bool headerFirstOnly_ = true;
    bool footerLastOnly_ = true;
};

// Lays out the whole report at once.
ReportDocument layOut(const Report& report, const QPageLayout* page = nullptr);
