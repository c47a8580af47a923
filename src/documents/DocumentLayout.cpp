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
    r.setText(QStringLiteral("e1"), QString::number(h.hjsl));
    r.setText(QStringLiteral("e2"), QStringLiteral("￥") + h.hjje.toString());
    r.setText(QStringLiteral("QRLdx"), QStringLiteral("(大写)") + MoneyToChinese(h.hjje));
    r.setReportTitle(QStringLiteral("打印预览"));
}

}  // namespace DocumentLayout
