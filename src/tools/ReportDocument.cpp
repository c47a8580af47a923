/*
 * Lays a Report out into pages of placed bands, then paints, prints or writes those pages to PDF
 * and answers queries about their texts. ReportRun copies the report's bands and settings when
 * constructed and maps each detail field to a dataset column. nextPage fills one page per call:
 * the title on page 1, the page header, the column header, as many detail rows as fit above the
 * footer, then the summary and the footer. Each placed band keeps its texts and, per item, a
 * FittedText sized to the free room below that item; repeated texts reuse the cell from the band
 * above or from a per-item cache. paintedTexts turns these cells into device rectangles and fonts,
 * and paintPage and print draw them.
 */
#include "tools/ReportDocument.h"

#include "data/DataSource.h"
#include "data/Dataset.h"
#include "data/TDM1.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {
// Tolerance for millimetre comparisons, so that edges which only touch do not count as overlapping
// and rounding does not push a band past the page limit.
constexpr double kEpsilon = 1e-6;

bool overlapX(double left1, double right1, double left2, double right2)
{
    // True only when the spans share more than kEpsilon: [0,50] and [50,80] touch but do not
    // overlap.
    return std::min(right1, right2) - std::max(left1, left2) > kEpsilon;
}

// The height free below each item's top: down to the next item with a text or the next
// rule under it, or to the bottom of the band; never less than the item's own height.
QVector<double> roomsOf(const ReportBand& band, const QStringList& texts)
{
    QVector<double> rooms;
    rooms.reserve(band.items.size());
    for (const ReportItem& it : band.items) {
        const QRectF& r = it.rect;
        double bottom = band.height;
        for (int j = 0; j < band.items.size(); ++j) {
            const QRectF& o = band.items[j].rect;
            // Only items with a non-empty text in this row limit the room, so an empty field below
            // leaves its space to the text above it; items starting at the same top are ignored.
            if (j < texts.size() && !texts[j].isEmpty() && o.top() > r.top() + kEpsilon &&
                overlapX(r.left(), r.right(), o.left(), o.right()))
                bottom = std::min(bottom, o.top());
        }
        // Only horizontal rules (y1 == y2) lying below the item's top limit it.
        for (const QLineF& l : band.rules)
            if (l.y1() == l.y2() && l.y1() > r.top() + kEpsilon &&
                overlapX(r.left(), r.right(), std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2())))
                bottom = std::min(bottom, l.y1());
        // Example: an item at top 2 with height 5, in a 20 mm band, gets room 10 when the next
        // text below starts at 12, and room 18 when nothing lies below it.
        rooms.append(std::max(bottom - r.top(), r.height()));
    }
    return rooms;
}

// The heading QRLdw is the shop's print heading followed by a title (Report::setHeading):
// the length of that title, or 0.
int headingTitleLength(const ReportItem& it, const QString& text)
{
    // A title is found only for the item named QRLdw, and only while DM1 exists.
    if (it.name != QLatin1String("QRLdw") || !DM1) return 0;
    const QString shop = DM1->printHeading();
    // Example: with the shop prefix "Shop", the text "ShopSales" gives 5. A text that does not
    // start with the prefix gives 0.
    return !shop.isEmpty() && text.startsWith(shop) ? int(text.size() - shop.size()) : 0;
}

// The text's beginning, cut at a whole character and ended by "…", no wider than `width`.
QString cutTo(QString text, const QFont& font, double width)
{
    const QString dots = QStringLiteral("…");
    while (!text.isEmpty() && ReportFit::widthMm(text + dots, font) > width) text.chop(1);
    return text + dots;
}

// A heading that ReportFit::fit would cut, or break inside its title: the shop's print
// heading on a first line and the title whole on a second, both at the size at which
// the room holds two lines (the first shrunk further, else cut); where the room is too
// low for that, one line whose beginning alone is cut.
FittedText fitHeading(const QString& text, int title, const QFont& font, double width, double room)
{
    // Scales are fractions of the font size; kLinesPad takes 0.4 mm off the room before the room
    // is split into two lines.
    constexpr double kSmallest = 0.4, kStep = 0.02, kLinesPad = 0.4;
    const QString head = text.left(text.size() - title);
    const QString end = text.right(title);
    // The scale at which two lines fill the room: room 10.4 mm with a 5 mm line gives 1.0, and
    // room 4.4 mm gives 0.4.
    const double twoLines = (room - kLinesPad) / (2 * ReportFit::lineHeightMm(font));
    if (twoLines >= kSmallest) {
        double s = std::min(1.0, twoLines);
        while (s > kSmallest && ReportFit::widthMm(end, ReportFit::scaled(font, s)) > width) s -= kStep;
        const QFont large = ReportFit::scaled(font, s);
        if (ReportFit::widthMm(end, large) <= width) {
            // The shop line starts at the title's scale and shrinks further until its trimmed text
            // fits. The cell has a single scale, so t also applies to the title when painted.
            for (double t = s; t >= kSmallest - 1e-9; t -= kStep)
                if (ReportFit::widthMm(head.trimmed(), ReportFit::scaled(font, t)) <= width)
                    return {{head, end}, t, false};
            // No scale down to kSmallest fits the shop line, so it is cut with an ellipsis at the
            // title's scale and the cell is marked elided.
            return {{cutTo(head, large, width), end}, s, true};
        }
    }
    // Either the room is too low for two lines or the title is too wide even at kSmallest. One
    // line is then printed at kMinScale with the title whole, and the shop part is cut into the
    // width that remains; if the title alone takes the whole width, the shop part is dropped.
    const QFont small = ReportFit::scaled(font, ReportFit::kMinScale);
    const double left = width - ReportFit::widthMm(end, small);
    return {{(left > 0 ? cutTo(head, small, left) : QString()) + end}, ReportFit::kMinScale, true};
}
}  // namespace

// ---- inspection ----

QStringList ReportDocument::texts(int pageNo, BandType type) const
{
    QStringList out;
    for (const auto& r : rows(pageNo, type)) out += r;
    return out;
}

QVector<QStringList> ReportDocument::rows(int pageNo, BandType type) const
{
    QVector<QStringList> out;
    // Pages count from 0. For an out-of-range number, pages.value gives an empty page, so these
    // queries return empty results.
    for (const PlacedBand& pb : pages.value(pageNo).bands)
        if (bandOf(pb).type == type) out.append(pb.texts);
    return out;
}

QString ReportDocument::text(int pageNo, const QString& itemName) const
{
    for (const PlacedBand& pb : pages.value(pageNo).bands) {
        const auto& items = bandOf(pb).items;
        // Returns the text from the first placed band on the page that holds the item, so a detail
        // item's name gives the first row's text.
        for (int i = 0; i < items.size(); ++i)
            if (items[i].name == itemName) return pb.texts.value(i);
    }
    return {};
}

const FittedText* ReportDocument::cell(int pageNo, const QString& itemName) const
{
    if (pageNo < 0 || pageNo >= pages.size()) return nullptr;
    for (const PlacedBand& pb : pages[pageNo].bands) {
        const auto& items = bandOf(pb).items;
        // Bounded by both lists; the pointer points into pages and stays valid only while the
        // document is unchanged.
        for (int i = 0; i < items.size() && i < pb.cells.size(); ++i)
            if (items[i].name == itemName) return &pb.cells[i];
    }
    return nullptr;
}

QVector<BandType> ReportDocument::bandTypes(int pageNo) const
{
    QVector<BandType> out;
    for (const PlacedBand& pb : pages.value(pageNo).bands) out.append(bandOf(pb).type);
    return out;
}

// ---- output ----

QSizeF ReportDocument::pageSizeMm() const { return page.fullRect(QPageLayout::Millimeter).size(); }

QVector<PaintedText> ReportDocument::paintedTexts(int index, const QPaintDevice& device, double pxPerMm) const
{
    QVector<PaintedText> out;
    if (index < 0 || index >= pages.size()) return out;
    // Scales point sizes for the device. When pxPerMm is the device's own dpi/25.4 the factor is
    // 1; a preview at twice that size gives 2.
    const double toDevice = 25.4 * pxPerMm / device.logicalDpiY();
    // Item rects are relative to the band; x is shifted by the margin, while pb.top is already a
    // page position in mm.
    const QPointF origin = page.paintRect(QPageLayout::Millimeter).topLeft();
    auto px = [pxPerMm](const QRectF& mm) { return QRectF(mm.topLeft() * pxPerMm, mm.size() * pxPerMm); };
    for (const PlacedBand& pb : pages[index].bands) {
        const ReportBand& b = bandOf(pb);
        for (int i = 0; i < b.items.size() && i < pb.cells.size(); ++i) {
            const FittedText& c = pb.cells[i];
            // A cell without lines, such as one for an empty text, paints nothing.
            if (c.lines.isEmpty()) continue;
            const ReportItem& it = b.items[i];
            const QFont mmFont = ReportFit::scaled(it.hasFont ? it.font : font, c.scale);
            QFont f = mmFont;
            f.setPointSizeF(mmFont.pointSizeF() * toDevice);
            const QFontMetricsF fm(f, &device);
            const QRectF cell = it.rect.translated(origin.x(), pb.top);

            // One line fills its cell; two stand in the cell where it holds them, or run
            // down from its top into the room under it.
            const int n = c.lines.size();
            // A single line takes the whole cell height and the item's own alignment; several
            // lines each take the font's line height.
            const double lineHeight = n == 1 ? cell.height() : ReportFit::lineHeightMm(mmFont);
            double top = cell.top();
            // A block of lines that fits inside the cell is centred or bottom-aligned as the item
            // asks; a taller block starts at the cell top and runs into the room below.
            if (n > 1 && n * lineHeight <= cell.height()) {
                if (it.align & Qt::AlignVCenter) top += (cell.height() - n * lineHeight) / 2;
                if (it.align & Qt::AlignBottom) top = cell.bottom() - n * lineHeight;
            }
            // Each line box is then centred vertically, keeping only the item's horizontal
            // alignment.
            const Qt::Alignment align = n == 1 ? it.align : (it.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
            for (int k = 0; k < n; ++k) {
                PaintedText t{it.name,  n == 1 ? c.lines[k] : c.lines[k].trimmed(),
                              f,        px(QRectF(cell.left(), top + k * lineHeight, cell.width(), lineHeight)),
                              px(cell), align};
                const double w = fm.horizontalAdvance(t.text);
                // A line still wider than its box is squeezed horizontally: 120 px of text in a
                // 100 px box gets squeeze 0.833.
                if (w > t.box.width()) t.squeeze = t.box.width() / w;
                out.append(t);
            }
        }
    }
    return out;
}

void ReportDocument::paintPage(QPainter& p, int index, double pxPerMm) const
{
    if (index < 0 || index >= pages.size() || !p.device()) return;
    const QPointF origin = page.paintRect(QPageLayout::Millimeter).topLeft();
    auto px = [pxPerMm](const QPointF& mm) { return mm * pxPerMm; };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    // Rules are 0.2 mm wide, but at least one device pixel.
    pen.setWidthF(std::max(1.0, 0.2 * pxPerMm));
    p.setPen(pen);
    for (const PlacedBand& pb : pages[index].bands) {
        const QPointF at(origin.x(), pb.top);
        // Rules are stored in band millimetres; they are shifted to the band's page position, then
        // scaled to pixels.
        for (const QLineF& l : bandOf(pb).rules) p.drawLine(QLineF(px(l.p1() + at), px(l.p2() + at)));
    }
    for (const PaintedText& t : paintedTexts(index, *p.device(), pxPerMm)) {
        if (p.font() != t.font) p.setFont(t.font);
        const int flags = int(t.align) | Qt::TextSingleLine | Qt::TextDontClip;
        if (t.squeeze == 1) {
            p.drawText(t.box, flags, t.text);
            continue;
        }
        p.save();
        // Scales x only, about the box's left edge. The drawing box is widened by 1/squeeze, so
        // after scaling it covers the original width.
        p.translate(t.box.left(), 0);
        p.scale(t.squeeze, 1);
        p.drawText(QRectF(0, t.box.top(), t.box.width() / t.squeeze, t.box.height()), flags, t.text);
        p.restore();
    }
    p.restore();
}

bool ReportDocument::print(QPagedPaintDevice& device, int from, int to) const
{
    // A to of 0 or less, or past the end, means the last page; from is 1-based and at least 1. A
    // range with from > to paints nothing, but the painter still begins and ends.
    if (to <= 0 || to > pages.size()) to = pages.size();
    from = std::max(1, from);
    QPainter p;
    if (!p.begin(&device)) return false;
    const int dpi = device.logicalDpiX();
    // The device paints from its margins; our pages are drawn from the paper's corner.
    p.translate(-QPointF(device.pageLayout().paintRectPixels(dpi).topLeft()));
    for (int i = from; i <= to; ++i) {
        // newPage only runs between pages, because the device already starts on a page.
        if (i > from) device.newPage();
        // Pages are 1-based here but 0-based in paintPage; dpi/25.4 maps one mm to the device's
        // pixels.
        paintPage(p, i - 1, dpi / 25.4);
    }
    return p.end();
}

bool ReportDocument::writePdf(const QString& path) const
{
    QPdfWriter writer(path);
    // At 600 dpi, pxPerMm in print is about 23.6.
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
    // The bands are copied into a shared immutable vector, so later edits to the Report do not
    // change this run or the document it builds.
    doc_.design = std::make_shared<const QVector<ReportBand>>(report.bands());
    // One cache per item of each band, keyed by text; above_ holds each band's last placement.
    for (const ReportBand& b : *doc_.design) fitted_.append(QVector<QHash<QString, Fitted>>(b.items.size()));
    above_.resize(doc_.design->size());
    doc_.font = report.font();
    headerFirstOnly_ = report.headerOnFirstPageOnly();
    footerLastOnly_ = report.footerOnLastPageOnly();
    dataset_ = report.dataSet();
    const int detail = bandIndex(BandType::Detail);
    // Rows and field columns are set up only when a Detail band exists and the dataset is open.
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
            // Bands placed with row -1 (title, headers, summary, footer) print their fields empty.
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
    const ReportBand& b = doc_.design->at(band);
    // The page under construction is not yet in pages, so its 1-based number is pages.size() + 1.
    PlacedBand placed{band, y, row, textsOf(band, row, doc_.pages.size() + 1), {}};
    const QVector<double> rooms = roomsOf(b, placed.texts);
    placed.cells.reserve(b.items.size());
    QVector<QHash<QString, Fitted>>& fitted = fitted_[band];
    const Above& above = above_[band];
    // The band's previous placement, on this page or an earlier one, can be reused only when its
    // cell count matches the band's items.
    const bool hasAbove = above.placed.cells.size() == b.items.size();
    for (int i = 0; i < b.items.size(); ++i) {
        QString& text = placed.texts[i];
        // Columns repeat their texts down the rows: the cell above serves, and shares its text.
        if (hasAbove && above.rooms[i] == rooms[i] && above.placed.texts[i] == text) {
            // Assigning the earlier string lets QString's implicit sharing keep one copy of a
            // repeated column text.
            text = above.placed.texts[i];
            placed.cells.append(above.placed.cells[i]);
            continue;
        }
        // A cached fit is reused only when the room is the same, because a different room can wrap
        // or cut differently.
        const auto known = fitted[i].constFind(text);
        if (known != fitted[i].cend() && known->room == rooms[i]) {
            placed.cells.append(known->cell);
            continue;
        }
        const ReportItem& it = b.items[i];
        const QFont& font = it.hasFont ? it.font : doc_.font;
        FittedText cell = ReportFit::fit(text, font, it.rect.width(), rooms[i]);
        // A heading's title prints whole, on one line.
        if (cell.elided || cell.lines.size() > 1) {
            const int title = headingTitleLength(it, text);
            // Applies only when the text was cut, or when its last line is shorter than the title,
            // meaning the title was broken across lines.
            if (title > 0 && title < text.size() && (cell.elided || cell.lines.last().size() < title))
                cell = fitHeading(text, title, font, it.rect.width(), rooms[i]);
        }
        // A text on one line is soon fitted again from its measured width.
        if (cell.elided || cell.lines.size() > 1) fitted[i].insert(text, {rooms[i], cell});
        placed.cells.append(cell);
    }
    // Becomes the "above" placement for this band's next use, even on a later page.
    above_[band] = {placed, rooms};
    page.bands.append(std::move(placed));
    // y advances by the band's fixed height, whatever the height its texts take.
    y += b.height;
}

void ReportRun::nextPage()
{
    if (done_) return;
    // If the dataset is gone or its row count changed since construction, laying out stops after
    // the rows already placed.
    if (rowCount_ > 0 && (!dataset_ || dataset_->recordCount() != rowCount_)) {
        rowCount_ = row_;  // the rows went away under us: stop at what was laid out
    }
    const int pageNo = doc_.pages.size() + 1;
    const QRectF area = doc_.page.paintRect(QPageLayout::Millimeter);
    const int title = bandIndex(BandType::Title);
    const int header = bandIndex(BandType::PageHeader);
    const int columns = bandIndex(BandType::ColumnHeader);
    const int detail = bandIndex(BandType::Detail);
    const int summary = bandIndex(BandType::Summary);
    const int footer = bandIndex(BandType::PageFooter);
    // Bands above the footer must end by this limit; the footer itself is placed at the limit.
    const double limit = area.bottom() - (footer >= 0 ? doc_.design->at(footer).height : 0);
    auto fits = [&](int band, double y) { return y + doc_.design->at(band).height <= limit + kEpsilon; };

    ReportPage page;
    if (!doc_.pages.isEmpty()) page.bands.reserve(doc_.pages.last().bands.size() + 1);
    double y = area.top();
    if (title >= 0 && pageNo == 1) place(page, title, y, -1);
    if (header >= 0 && (pageNo == 1 || !headerFirstOnly_)) place(page, header, y, -1);
    if (columns >= 0) place(page, columns, y, -1);
    bool placedAny = false;
    // Each page takes at least one detail row even when it overflows, so a band taller than the
    // page still moves the run forward.
    while (detail >= 0 && row_ < rowCount_ && (fits(detail, y) || !placedAny)) {
        place(page, detail, y, row_++);
        placedAny = true;
    }
    // The summary follows the last row: on this page when it fits or the page has no rows,
    // otherwise on the next page, where no detail rows precede it.
    if (row_ >= rowCount_ && !summaryDone_) {
        if (summary < 0) {
            summaryDone_ = true;
        } else if (fits(summary, y) || !placedAny) {
            place(page, summary, y, -1);
            summaryDone_ = true;
        }
    }
    // The page is the last once all rows and the summary are placed; this decides a last-page-only
    // footer and stops the run.
    const bool last = row_ >= rowCount_ && summaryDone_;
    if (footer >= 0 && (last || !footerLastOnly_)) {
        // A separate y is used so the footer's placement does not move the body's y.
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
    // The run holds the only document; take() hands it to the caller once every page is laid out.
    ReportRun run(report, page);
    run.finish();
    return run.take();
}
