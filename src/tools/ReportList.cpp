#include "tools/ReportList.h"

#include "data/DataSource.h"
#include "data/Dataset.h"
#include "base/Money.h"
#include "tools/ReportFit.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {
constexpr double kHeaderHeight = 14;
constexpr double kColumnHeaderHeight = 8;
constexpr double kDetailHeight = 6.5;
constexpr double kSummaryHeight = 8;
constexpr double kFooterHeight = 8;
constexpr double kPad = 1;         // text inset inside a cell
constexpr double kMinColumn = 10;  // narrowest open column
constexpr double kSlack = 0.5;     // spare width of a column sized to its content

// The width of the widest of a column's texts, at least `least`. Only the texts whose
// quick bound passes the widest found so far are shaped, the likeliest first, a batch at
// a time so that the candidates stay few.
double widestText(const Dataset& rows, int field, int decimals, const QFont& font, double least)
{
    constexpr size_t kBatch = 4096;
    double w = least;
    auto textOf = [&](int r) { return DataSource::display(rows.value(r, field), decimals); };
    std::vector<std::pair<double, int>> open;  // rows whose text may be the widest, by bound
    auto shapeOpen = [&] {
        std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [bound, r] : open) {
            if (bound <= w) break;
            w = std::max(w, ReportFit::widthMm(textOf(r), font));
        }
        open.clear();
    };
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QString text = textOf(r);
        const double bound = ReportFit::boundMm(text, font);
        if (bound > 0 && bound <= w) continue;  // cannot be the widest
        if (bound > 0) {
            open.emplace_back(bound, r);
            if (open.size() == kBatch) shapeOpen();
        } else {
            w = std::max(w, ReportFit::widthMm(text, font));
        }
    }
    shapeOpen();
    return w;
}

// The width an open column's content asks for: its title or its widest text, with the
// cell's insets; 0 for a column of fixed width.
QVector<double> contentWidths(const QVector<ListColumn>& columns, const Dataset* rows, const QFont& font)
{
    QVector<double> out;
    for (const ListColumn& c : columns) {
        double w = 0;
        if (c.width <= 0) {
            w = ReportFit::widthMm(c.title, font);
            const int f = rows && rows->active() ? rows->fieldIndex(c.field) : -1;
            if (f >= 0) w = widestText(*rows, f, c.decimals, font, w);
            w = std::max(kMinColumn, w + 2 * kPad + kSlack);
        }
        out.append(w);
    }
    return out;
}

// Column widths on a page of width `page`: fixed columns keep their width; open ones get
// what their content asks for and share out the rest of the page in proportion to it.
// Where the contents ask for more than there is, the narrower keep their width and the
// wider share what is left equally (their texts then shrink or wrap). A table still
// wider than the page is scaled down onto it.
QVector<double> widthsOn(const QVector<ListColumn>& columns, const QVector<double>& content, double page)
{
    QVector<double> w(columns.size());
    QVector<int> open;
    double left = page;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].width > 0) {
            w[i] = columns[i].width;
            left -= w[i];
        } else {
            open.append(i);
        }
    }
    double wanted = 0;
    for (int i : open) wanted += content[i];
    if (wanted <= left) {
        for (int i : open) w[i] = content[i] * left / wanted;
    } else {
        std::sort(open.begin(), open.end(), [&](int a, int b) { return content[a] < content[b]; });
        for (int k = 0; k < open.size(); ++k) {
            const double share = std::max(kMinColumn, left / (open.size() - k));
            w[open[k]] = std::min(content[open[k]], share);
            left -= w[open[k]];
        }
    }
    const double total = std::accumulate(w.cbegin(), w.cend(), 0.0);
    if (total > page)
        for (double& x : w) x *= page / total;
    return w;
}
}  // namespace

ListReport::ListReport(const QString& name, bool withSummary, QObject* parent) : Report(name, parent)
{
    band(BandType::PageHeader).height = kHeaderHeight;
    addHeading(BandType::PageHeader, 0, kHeaderHeight - 2, printFont(14, true, QStringLiteral("SimHei")));
    band(BandType::ColumnHeader).height = kColumnHeaderHeight;
    band(BandType::Detail).height = kDetailHeight;
    if (withSummary) band(BandType::Summary).height = kSummaryHeight;
    ReportBand& footer = band(BandType::PageFooter);
    footer.height = kFooterHeight;
    footer.addPageNumber(QStringLiteral("QRSysData1"), QStringLiteral("（"),
                         QRectF(0, 2, contentWidth(), kFooterHeight - 2));
}

void ListReport::setColumns(const QVector<ListColumn>& columns)
{
    columns_ = columns;
    ReportBand& head = band(BandType::ColumnHeader);
    ReportBand& detail = band(BandType::Detail);
    head.items.clear();
    head.rules.clear();
    detail.items.clear();
    detail.rules.clear();
    ReportBand* summary = hasSummary() ? &band(BandType::Summary) : nullptr;
    if (summary) {
        summary->items.clear();
        summary->rules.clear();
    }

    const QVector<double> widths = widthsOn(columns, contentWidths(columns, dataSet(), font()), contentWidth());
    double x = 0;
    int totals = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const ListColumn& c = columns[i];
        const double w = widths[i];
        const QString n = QString::number(i + 1);
        const Qt::Alignment align = (c.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        head.addLabel(QStringLiteral("QRL") + n, c.title, QRectF(x + kPad, 0, w - 2 * kPad, head.height),
                      Qt::AlignCenter);
        detail.addField(QStringLiteral("QRD") + n, c.field, QRectF(x + kPad, 0, w - 2 * kPad, detail.height), align)
            .decimals = c.decimals;
        if (summary && c.total)
            summary
                ->addLabel(QStringLiteral("e") + QString::number(++totals), QString(),
                           QRectF(x + kPad, 0, w - 2 * kPad, summary->height), align)
                .decimals = c.decimals;
        head.addRule(x, 0, x, head.height);
        detail.addRule(x, 0, x, detail.height);
        x += w;
    }
    head.addRule(x, 0, x, head.height);
    detail.addRule(x, 0, x, detail.height);
    head.addRule(0, 0, x, 0);
    head.addRule(0, head.height, x, head.height);
    detail.addRule(0, detail.height, x, detail.height);
    if (summary) {
        const double first = widths.isEmpty() ? 20 : widths.first();
        summary->items.prepend(ReportItem{});
        ReportItem& label = summary->items.first();
        label.name = QStringLiteral("QRLzj");
        label.text = QStringLiteral("总计");
        label.rect = QRectF(kPad, 0, first - 2 * kPad, summary->height);
        label.align = Qt::AlignCenter;
        summary->addRule(0, summary->height, x, summary->height);
    }
}

void ListReport::setTotals(const QStringList& totals)
{
    if (!hasSummary()) return;
    for (auto& it : band(BandType::Summary).items) {
        if (!it.name.startsWith(QLatin1Char('e'))) continue;
        const QString total = totals.value(it.name.mid(1).toInt() - 1);
        // An amount prints as the rows above it do, whatever form its window shows.
        it.text = it.decimals == 2 ? formatAmount(total) : total;
    }
}

void ListReport::fill(const QString& title, Dataset* rows, const QVector<ListColumn>& columns,
                      const QStringList& totals)
{
    setHeading(title);
    setDataSet(rows);
    setColumns(columns);
    setTotals(totals);
    setReportTitle(QStringLiteral("打印预览"));
}

QVector<ListColumn> ListReport::columnsOf(const DataSource& source)
{
    QVector<ListColumn> out;
    const Dataset* ds = source.dataset();
    auto numeric = [ds](const QString& field) {
        if (!ds || ds->isEmpty() || ds->fieldIndex(field) < 0) return false;
        const int t = ds->value(0, field).typeId();
        return t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Int;
    };
    double pixels = 0;
    if (source.columns().isEmpty()) {
        for (const QString& f : ds ? ds->fieldNames() : QStringList()) out.append({f, f, 0});
    } else {
        for (const GridColumn& g : source.columns()) {
            if (!g.visible) continue;
            out.append({g.title, g.field, double(std::max(g.width, 1)), Qt::AlignLeft, g.decimals});
            pixels += out.last().width;
        }
    }
    // Grid pixels onto the A4 width between 10 mm margins.
    const double page = 190;
    for (ListColumn& c : out) {
        if (pixels > 0) c.width = c.width * page / pixels;
        if (c.decimals >= 0 || numeric(c.field)) c.align = Qt::AlignRight;
    }
    return out;
}
