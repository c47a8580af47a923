#include "tools/ReportList.h"

#include "data/DataSource.h"
#include "data/Dataset.h"

namespace {
constexpr double kHeaderHeight = 14;
constexpr double kColumnHeaderHeight = 8;
constexpr double kDetailHeight = 6.5;
constexpr double kSummaryHeight = 8;
constexpr double kFooterHeight = 8;
constexpr double kPad = 1;            // text inset inside a cell
constexpr double kMinColumn = 10;     // narrowest shared column

// Column widths on a page of width `page`: shared columns split what the fixed ones
// leave; a table wider than the page is scaled down onto it.
QVector<double> widthsOn(const QVector<ListColumn>& columns, double page)
{
    double fixed = 0;
    int shared = 0;
    for (const auto& c : columns) c.width > 0 ? fixed += c.width : ++shared;
    const double share = shared ? std::max(kMinColumn, (page - fixed) / shared) : 0;
    QVector<double> w;
    double total = 0;
    for (const auto& c : columns) total += w.emplace_back(c.width > 0 ? c.width : share);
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

    const QVector<double> widths = widthsOn(columns, contentWidth());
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
            summary->addLabel(QStringLiteral("e") + QString::number(++totals), QString(),
                              QRectF(x + kPad, 0, w - 2 * kPad, summary->height), align);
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
        it.text = totals.value(it.name.mid(1).toInt() - 1);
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
