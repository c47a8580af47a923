#include "tools/ReportDocument.h"

#include "data/DataSource.h"
#include "data/Dataset.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr double kEpsilon = 1e-6;
}

// ---- inspection ----

QStringList ReportDocument::texts(int page, BandType type) const
{
    QStringList out;
    for (const auto& r : rows(page, type)) out += r;
    return out;
}

QVector<QStringList> ReportDocument::rows(int page, BandType type) const
{
    QVector<QStringList> out;
    for (const PlacedBand& pb : pages.value(page).bands)
        if (bandOf(pb).type == type) out.append(pb.texts);
    return out;
}

QString ReportDocument::text(int page, const QString& itemName) const
{
    for (const PlacedBand& pb : pages.value(page).bands) {
        const auto& items = bandOf(pb).items;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].name == itemName) return pb.texts.value(i);
    }
    return {};
}

QVector<BandType> ReportDocument::bandTypes(int page) const
{
    QVector<BandType> out;
    for (const PlacedBand& pb : pages.value(page).bands) out.append(bandOf(pb).type);
    return out;
}

// ---- output ----

QSizeF ReportDocument::pageSizeMm() const { return page.fullRect(QPageLayout::Millimeter).size(); }

void ReportDocument::paintPage(QPainter& p, int index, double pxPerMm) const
{
    if (index < 0 || index >= pages.size()) return;
    const double dpi = p.device() ? p.device()->logicalDpiY() : 96.0;
    const QPointF origin = page.paintRect(QPageLayout::Millimeter).topLeft();
    auto px = [pxPerMm](const QPointF& mm) { return mm * pxPerMm; };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, 0.2 * pxPerMm));
    p.setPen(pen);
    QFont current;
    bool haveFont = false;
    for (const PlacedBand& pb : pages[index].bands) {
        const ReportBand& b = bandOf(pb);
        const QPointF at(origin.x(), pb.top);
        for (const QLineF& l : b.rules) p.drawLine(QLineF(px(l.p1() + at), px(l.p2() + at)));
        for (int i = 0; i < b.items.size(); ++i) {
            const QString& t = pb.texts.value(i);
            if (t.isEmpty()) continue;
            const ReportItem& it = b.items[i];
            QFont f = it.hasFont ? it.font : font;
            f.setPointSizeF(f.pointSizeF() * 25.4 * pxPerMm / dpi);
            if (!haveFont || f != current) {
                p.setFont(f);
                current = f;
                haveFont = true;
            }
            const QRectF r(px(it.rect.topLeft() + at), px(it.rect.bottomRight() + at));
            p.drawText(r, int(it.align) | Qt::TextSingleLine, t);
        }
    }
    p.restore();
}

bool ReportDocument::print(QPagedPaintDevice& device, int from, int to) const
{
    if (to <= 0 || to > pages.size()) to = pages.size();
    from = std::max(1, from);
    QPainter p;
    if (!p.begin(&device)) return false;
    const int dpi = device.logicalDpiX();
    // The device paints from its margins; our pages are drawn from the paper's corner.
    p.translate(-QPointF(device.pageLayout().paintRectPixels(dpi).topLeft()));
    for (int i = from; i <= to; ++i) {
        if (i > from) device.newPage();
        paintPage(p, i - 1, dpi / 25.4);
    }
    return p.end();
}

bool ReportDocument::writePdf(const QString& path) const
{
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setPageLayout(page);
    return print(writer);
}

// ---- laying out ----

ReportRun::ReportRun(const Report& report, const QPageLayout* page)
{
    doc_.title = report.reportTitle();
    doc_.page = page ? *page : report.pageLayout();
    doc_.design = std::make_shared<const QVector<ReportBand>>(report.bands());
    doc_.font = report.font();
    headerFirstOnly_ = report.headerOnFirstPageOnly();
    footerLastOnly_ = report.footerOnLastPageOnly();
    dataset_ = report.dataSet();
    const int detail = bandIndex(BandType::Detail);
    if (detail >= 0 && dataset_ && dataset_->active()) {
        rowCount_ = dataset_->recordCount();
        for (const ReportItem& it : doc_.design->at(detail).items)
            fieldIndex_.append(it.kind == ReportItem::Kind::Field ? dataset_->fieldIndex(it.field) : -1);
    }
}

int ReportRun::bandIndex(BandType type) const
{
    for (int i = 0; i < doc_.design->size(); ++i)
        if (doc_.design->at(i).type == type) return i;
    return -1;
}

QStringList ReportRun::textsOf(int band, int row, int pageNo) const
{
    const auto& items = doc_.design->at(band).items;
    QStringList out;
    out.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const ReportItem& it = items[i];
        switch (it.kind) {
        case ReportItem::Kind::Label: out.append(it.text); break;
        case ReportItem::Kind::PageNumber: out.append(it.text + QString::number(pageNo)); break;
        case ReportItem::Kind::Field: {
            const int f = row >= 0 ? fieldIndex_.value(i, -1) : -1;
            out.append(f >= 0 ? DataSource::display(dataset_->value(row, f), it.decimals) : QString());
            break;
        }
        }
    }
    return out;
}

void ReportRun::place(ReportPage& page, int band, double& y, int row)
{
    page.bands.append(PlacedBand{band, y, row, textsOf(band, row, doc_.pages.size() + 1)});
    y += doc_.design->at(band).height;
}

void ReportRun::nextPage()
{
    if (done_) return;
    if (rowCount_ > 0 && (!dataset_ || dataset_->recordCount() != rowCount_)) {
        rowCount_ = row_;   // the rows went away under us: stop at what was laid out
    }
    const int pageNo = doc_.pages.size() + 1;
    const QRectF area = doc_.page.paintRect(QPageLayout::Millimeter);
    const int title = bandIndex(BandType::Title);
    const int header = bandIndex(BandType::PageHeader);
    const int columns = bandIndex(BandType::ColumnHeader);
    const int detail = bandIndex(BandType::Detail);
    const int summary = bandIndex(BandType::Summary);
    const int footer = bandIndex(BandType::PageFooter);
    const double limit = area.bottom() - (footer >= 0 ? doc_.design->at(footer).height : 0);
    auto fits = [&](int band, double y) { return y + doc_.design->at(band).height <= limit + kEpsilon; };

    ReportPage page;
    double y = area.top();
    if (title >= 0 && pageNo == 1) place(page, title, y, -1);
    if (header >= 0 && (pageNo == 1 || !headerFirstOnly_)) place(page, header, y, -1);
    if (columns >= 0) place(page, columns, y, -1);
    bool placedAny = false;
    while (detail >= 0 && row_ < rowCount_ && (fits(detail, y) || !placedAny)) {
        place(page, detail, y, row_++);
        placedAny = true;
    }
    if (row_ >= rowCount_ && !summaryDone_) {
        if (summary < 0) {
            summaryDone_ = true;
        } else if (fits(summary, y) || !placedAny) {
            place(page, summary, y, -1);
            summaryDone_ = true;
        }
    }
    const bool last = row_ >= rowCount_ && summaryDone_;
    if (footer >= 0 && (last || !footerLastOnly_)) {
        double fy = limit;
        place(page, footer, fy, -1);
    }
    doc_.pages.append(page);
    done_ = last;
}

void ReportRun::finish()
{
    while (!done_) nextPage();
}

ReportDocument layOut(const Report& report, const QPageLayout* page)
{
    ReportRun run(report, page);
    run.finish();
    return run.take();
}
