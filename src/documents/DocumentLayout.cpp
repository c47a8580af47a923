/*
 * Builds and fills the printed trade document's shared bands. lineColumns holds one static
 * six-column table, and addTradeBands reads it twice. The first pass lays out the header labels,
 * each spanning from its column's left to the next column's left. The second pass places the
 * detail fields at each column's own textLeft and textWidth, and vertical rules are drawn at every
 * left and at kRuledWidth. fill then gives the heading, the dataset, the kind's quantity, price
 * and amount field names and the header texts to labels by name. For that reason the party name
 * given to fill's kind should match the one passed to addTradeBands.
 */
#include "documents/DocumentLayout.h"

#include "tools/MoneyToChinese.h"

namespace DocumentLayout {

const QVector<LineColumn>& lineColumns()
{
    // These alignments are evaluated on every call, but the static table below takes them only on
    // its first initialization.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Decimals -1 marks the text and quantity columns, and 2 marks price and amount. An empty
    // field name leaves the column to fill, which sets the kind's own field.
    static const QVector<LineColumn> columns = {
        {"QRL1", "品牌型号", "QRD1", "pp", 0, 2.6, 38, left, -1},
        {"QRLtxm1", "串码", "QRDtxm1", "txm", 41, 42.9, 31.5, left, -1},
        {"QRL2", "单位", "QRD2", "dw", 75, 75, 15, Qt::AlignCenter, -1},
        {"QRL3", "数  量", "QRD3", "", 90, 91, 17.5, right, -1},
        {"QRL4", "单  价", "QRD4", "", 110, 111, 21.8, right, 2},
        {"QRL5", "金  额", "QRD5", "", 135, 136, 22.5, right, 2},
    };
    return columns;
}

void addTradeBands(Report& r, const QString& party, const QString& partyCaption)
{
    ReportBand& t = r.band(BandType::Title);
    const QString p = QStringLiteral("QRL") + party;
    t.addLabel(p + u'1', partyCaption + u':', QRectF(kEdge, 7.1, 10, 4.3));
    t.addLabel(p + u'2', QString(), QRectF(10.6, 7.1, 110, 4.3));
    t.addLabel(QStringLiteral("QRLbz1"), QStringLiteral("备注:"), QRectF(kEdge, 11.6, 11, 4.3));
    t.addLabel(QStringLiteral("QRLbz2"), QString(), QRectF(11.6, 11.6, 110, 4.3));
    t.addLabel(QStringLiteral("QRLdh1"), QStringLiteral("单号:"), QRectF(kRightStop.caption, 7.1, 10, 4.3));
    t.addLabel(QStringLiteral("QRLdh2"), QString(), QRectF(kRightStop.value, 7.1, 40, 4.3));
    t.addLabel(QStringLiteral("QRLrq1"), QStringLiteral("日期:"), QRectF(kRightStop.caption, 11.6, 10, 4.3));
    t.addLabel(QStringLiteral("QRLrq2"), QString(), QRectF(kRightStop.value, 11.6, 40, 4.3));

    const QVector<LineColumn>& columns = lineColumns();
    // A column's right edge is the next column's left, and the last one ends at kRuledWidth. For
    // example, 串码 spans 41..75 (34 wide) and 金额 spans 135..160 (25 wide).
    const auto rightOf = [&](int i) { return i + 1 < columns.size() ? columns[i + 1].left : kRuledWidth; };
    ReportBand& h = r.band(BandType::ColumnHeader);
    for (int i = 0; i < columns.size(); ++i)
        h.addLabel(QString::fromLatin1(columns[i].label), QString::fromUtf8(columns[i].title),
                   QRectF(columns[i].left, 0, rightOf(i) - columns[i].left, h.height), Qt::AlignCenter);
    // Horizontal rules along the header's top and bottom edges.
    h.addRule(0, 0, kRuledWidth, 0);
    h.addRule(0, h.height, kRuledWidth, h.height);

    ReportBand& d = r.band(BandType::Detail);
    for (const LineColumn& c : columns) {
        ReportItem& f = d.addField(QString::fromLatin1(c.item), QString::fromLatin1(c.field),
                                   QRectF(c.textLeft, 0, c.textWidth, d.height), c.align);
        f.decimals = c.decimals;
    }
    d.addRule(0, d.height, kRuledWidth, d.height);
    // The loop runs to size() inclusive, giving seven vertical rules at 0, 41, 75, 90, 110, 135
    // and 160, so the table is closed on both sides.
    for (int i = 0; i <= columns.size(); ++i) {
        const double x = i < columns.size() ? columns[i].left : kRuledWidth;
        h.addRule(x, 0, x, h.height);
        d.addRule(x, 0, x, d.height);
    }

    ReportBand& s = r.band(BandType::Summary);
    s.addLabel(QStringLiteral("QRLdx1"), QStringLiteral("合计:"), QRectF(kLeftStop.caption, 0.8, 10, 5.5));
    s.addLabel(QStringLiteral("QRLdx"), QString(), QRectF(kLeftStop.value, 0.8, 77, 5.5));
}

void fill(Report& r, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines)
{
    r.setHeading(kind.printTitle);
    r.setDataSet(lines);
    // QRD3 to QRD5 were added with empty field names, so the kind decides which line columns feed
    // quantity, price and amount.
    r.setField(QStringLiteral("QRD3"), kind.qty);
    r.setField(QStringLiteral("QRD4"), kind.price);
    r.setField(QStringLiteral("QRD5"), kind.amount);
    r.setText(QStringLiteral("QRLrq2"), h.rq);
    r.setText(QStringLiteral("QRLdh2"), h.dh);
    // The label name is built the same way as in addTradeBands. For example, party "ghs" gives
    // "QRLghs2".
    r.setText(QStringLiteral("QRL") + kind.party + u'2', h.party);
    r.setText(QStringLiteral("QRLjsr2"), h.jsr);
    r.setText(QStringLiteral("QRLbz2"), h.bz);
    r.setText(QStringLiteral("e1"), QString::number(h.hjsl));
    r.setText(QStringLiteral("e2"), QStringLiteral("￥") + h.hjje.toString());
    // The amount in capitals is derived from the same hjje that e2 shows in figures.
    r.setText(QStringLiteral("QRLdx"), QStringLiteral("(大写)") + MoneyToChinese(h.hjje));
    r.setReportTitle(QStringLiteral("打印预览"));
}

}  // namespace DocumentLayout
