#include "documents/DocumentLayout.h"

#include "tools/MoneyToChinese.h"

namespace DocumentLayout {
namespace {
// Column rules of the line table, in millimetres.
const double kRules[] = {0, 41, 75, 90, 110, 135, 160};
}  // namespace

void addTradeBands(Report& r, const QString& party, const QString& partyCaption)
{
    ReportBand& t = r.band(BandType::Title);
    const QString p = QStringLiteral("QRL") + party;
    t.addLabel(p + u'1', partyCaption + u':', QRectF(0.5, 7.1, 10, 4.3));
    t.addLabel(p + u'2', QString(), QRectF(10.6, 7.1, 110, 4.3));
    t.addLabel(QStringLiteral("QRLbz1"), QStringLiteral("备注:"), QRectF(0.5, 11.6, 11, 4.3));
    t.addLabel(QStringLiteral("QRLbz2"), QString(), QRectF(11.6, 11.6, 110, 4.3));
    t.addLabel(QStringLiteral("QRLdh1"), QStringLiteral("单号:"), QRectF(124.4, 7.1, 10, 4.3));
    t.addLabel(QStringLiteral("QRLdh2"), QString(), QRectF(134.4, 7.1, 40, 4.3));
    t.addLabel(QStringLiteral("QRLrq1"), QStringLiteral("日期:"), QRectF(124.4, 11.6, 10, 4.3));
    t.addLabel(QStringLiteral("QRLrq2"), QString(), QRectF(134.4, 11.6, 40, 4.3));

    ReportBand& h = r.band(BandType::ColumnHeader);
    const char* names[] = {"QRL1", "QRLtxm1", "QRL2", "QRL3", "QRL4", "QRL5"};
    const char* titles[] = {"品牌型号", "串码", "单位", "数  量", "单  价", "金  额"};
    for (int i = 0; i < 6; ++i)
        h.addLabel(QString::fromLatin1(names[i]), QString::fromUtf8(titles[i]),
                   QRectF(kRules[i], 0, kRules[i + 1] - kRules[i], h.height), Qt::AlignCenter);
    h.addRule(0, 0, 160, 0);
    h.addRule(0, h.height, 160, h.height);

    ReportBand& d = r.band(BandType::Detail);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    d.addField(QStringLiteral("QRD1"), QStringLiteral("pp"), QRectF(2.6, 0, 38, d.height));
    d.addField(QStringLiteral("QRDtxm1"), QStringLiteral("txm"), QRectF(42.9, 0, 31.5, d.height));
    d.addField(QStringLiteral("QRD2"), QStringLiteral("dw"), QRectF(75, 0, 15, d.height), Qt::AlignCenter);
    d.addField(QStringLiteral("QRD3"), QString(), QRectF(91, 0, 17.5, d.height), right);
    d.addField(QStringLiteral("QRD4"), QString(), QRectF(111, 0, 21.8, d.height), right).decimals = 2;
    d.addField(QStringLiteral("QRD5"), QString(), QRectF(136, 0, 22.5, d.height), right).decimals = 2;
    d.addRule(0, d.height, 160, d.height);
    for (double x : kRules) {
        h.addRule(x, 0, x, h.height);
        d.addRule(x, 0, x, d.height);
    }

    ReportBand& s = r.band(BandType::Summary);
    s.addLabel(QStringLiteral("QRLdx1"), QStringLiteral("合计:"), QRectF(2.6, 0.8, 10, 5.5));
    s.addLabel(QStringLiteral("QRLdx"), QString(), QRectF(12.7, 0.8, 77, 5.5));
}

void fill(Report& r, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines)
{
    r.setHeading(kind.printTitle);
    r.setDataSet(lines);
    r.setField(QStringLiteral("QRD3"), kind.qty);
    r.setField(QStringLiteral("QRD4"), kind.price);
    r.setField(QStringLiteral("QRD5"), kind.amount);
    r.setText(QStringLiteral("QRLrq2"), h.rq);
    r.setText(QStringLiteral("QRLdh2"), h.dh);
    r.setText(QStringLiteral("QRL") + kind.party + u'2', h.party);
    r.setText(QStringLiteral("QRLjsr2"), h.jsr);
    r.setText(QStringLiteral("QRLbz2"), h.bz);
    r.setText(QStringLiteral("e1"), h.hjsl);
    r.setText(QStringLiteral("e2"), QStringLiteral("￥") + h.hjje);
    r.setText(QStringLiteral("QRLdx"), QStringLiteral("(大写)") + MoneyToChinese(Money::parse(h.hjje).value_or(Money())));
    r.setReportTitle(QStringLiteral("打印预览"));
}

void addSalesRows(Report& r)
{
    ReportBand& s = r.band(BandType::Summary);
    const QFont small = Report::printFont(12 * 72.0 / 96);
    auto label = [&](const char* name, const char* text, const QRectF& at) -> ReportItem& {
        return s.addLabel(QString::fromLatin1(name), QString::fromUtf8(text), at);
    };
    s.addRule(0, 6.9, 160, 6.9);
    label("QRLqk1", "欠款:", QRectF(2.6, 7.7, 10, 4.8));
    label("QRLqk2", "", QRectF(12.7, 7.7, 78, 4.8));
    label("QRLys1", "应收:", QRectF(92.6, 7.7, 10, 4.8));
    label("QRLys2", "", QRectF(102.7, 7.7, 21, 4.8));
    label("QRLss1", "实收:", QRectF(124.4, 7.7, 10, 4.8));
    label("QRLss2", "", QRectF(134.4, 7.7, 25, 4.8));
    s.addRule(0, 13.8, 160, 13.8);
    for (ReportItem* x : {&label("xx1", "", QRectF(0.5, 14.6, 90, 4.3)), &label("xx2", "", QRectF(0.5, 19.1, 160, 4.3))}) {
        x->font = small;
        x->hasFont = true;
    }
    label("QRLjsr1", "经办:", QRectF(92.6, 14.6, 10, 4.8));
    label("QRLjsr2", "", QRectF(102.7, 14.6, 21, 4.8));
    label("QRLyhm1", "客户签收:", QRectF(124.4, 14.6, 20, 4.8));
}

void fillSales(Report& r, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines, const QString& footer1,
               const QString& footer2)
{
    fill(r, kind, h, lines);
    r.setText(QStringLiteral("xx1"), footer1);
    r.setText(QStringLiteral("xx2"), footer2);
    r.setText(QStringLiteral("QRLys2"), QStringLiteral("￥") + h.due);
    r.setText(QStringLiteral("QRLss2"), QStringLiteral("￥") + h.paid);
    const Money due = Money::parse(h.due).value_or(Money());
    const Money paid = Money::parse(h.paid).value_or(Money());
    const bool owing = paid < due;
    r.setText(QStringLiteral("QRLqk1"), owing ? QStringLiteral("欠款:") : QString());
    r.setText(QStringLiteral("QRLqk2"), owing ? QStringLiteral("(大写)") + MoneyToChinese(due - paid) : QString());
}

}  // namespace DocumentLayout
