/*
 * Lays out and fills the printed sales summary. build adds the shared trade bands, then the
 * summary's rules, captions and empty value labels at the shared stops. fill runs the shared
 * filling, then writes the shop footer, the due and paid amounts and any unpaid rest. fill finds
 * its labels by the names build gives them, so build must have run on the same report.
 */
#include "documents/SalesLayout.h"

#include "data/TDM1.h"
#include "tools/MoneyToChinese.h"

namespace SalesLayout {

void build(Report& r)
{
    using namespace DocumentLayout;
    // The party column is kh, captioned as the customer.
    DocumentLayout::addTradeBands(r, QStringLiteral("kh"), QStringLiteral("客户"));
    ReportBand& s = r.band(BandType::Summary);
    // The rules at 6.9 and 13.8 frame the money row that sits at 7.7.
    s.addRule(0, 6.9, kRuledWidth, 6.9);
    s.addLabel(QStringLiteral("QRLqk1"), QStringLiteral("欠款:"), QRectF(kLeftStop.caption, 7.7, 10, 5));
    // The value labels start empty, and fill writes them.
    s.addLabel(QStringLiteral("QRLqk2"), QString(), QRectF(kLeftStop.value, 7.7, 79, 5));
    s.addLabel(QStringLiteral("QRLys1"), QStringLiteral("应收:"), QRectF(kMiddleStop.caption, 7.7, 10, 5));
    s.addLabel(QStringLiteral("QRLys2"), QString(), QRectF(kMiddleStop.value, 7.7, 21, 5));
    s.addLabel(QStringLiteral("QRLss1"), QStringLiteral("实收:"), QRectF(kRightStop.caption, 7.7, 10, 5));
    s.addLabel(QStringLiteral("QRLss2"), QString(), QRectF(kRightStop.value, 7.7, 25, 5));
    s.addRule(0, 13.8, kRuledWidth, 13.8);
    const QFont small = Report::printFont(9);
    // xx1 and xx2 hold the shop's two footer lines, printed in the 9-point font.
    s.addLabel(QStringLiteral("xx1"), QString(), QRectF(kEdge, 14.6, 91, 4.3));
    s.addLabel(QStringLiteral("QRLjsr1"), QStringLiteral("经办:"), QRectF(kMiddleStop.caption, 14.6, 10, 4.3));
    s.addLabel(QStringLiteral("QRLjsr2"), QString(), QRectF(kMiddleStop.value, 14.6, 21, 4.3));
    s.addLabel(QStringLiteral("QRLyhm1"), QStringLiteral("客户签收:"), QRectF(kRightStop.caption, 14.6, 35, 4.3));
    s.addLabel(QStringLiteral("xx2"), QString(), QRectF(kEdge, 19.1, 159, 4.3));
    // The font is set after the labels exist, by looking each one up by name; hasFont marks the
    // font as the item's own.
    for (const char* name : {"xx1", "xx2"}) {
        ReportItem* x = r.item(QString::fromLatin1(name));
        x->font = small;
        x->hasFont = true;
    }
}

void fill(Report& r, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines)
{
    DocumentLayout::fill(r, kind, h, lines);
    // Must come before the two ATdanwei1 reads below.
    DM1->printHeading();  // opens the shop's row
    r.setText(QStringLiteral("xx1"), DM1->ATdanwei1->text(QStringLiteral("bz3")));
    r.setText(QStringLiteral("xx2"), DM1->ATdanwei1->text(QStringLiteral("bz4")));
    r.setText(QStringLiteral("QRLys2"), QStringLiteral("￥") + h.due.toString());
    r.setText(QStringLiteral("QRLss2"), QStringLiteral("￥") + h.paid.toString());
    // With due 100.00 and paid 60.00, owed is true: qk1 shows the caption and qk2 shows the 40.00
    // rest in capitals. When paid is at least due, both labels are blanked, including the caption
    // build set.
    const bool owed = h.paid < h.due;
    r.setText(QStringLiteral("QRLqk1"), owed ? QStringLiteral("欠款:") : QString());
    r.setText(QStringLiteral("QRLqk2"), owed ? QStringLiteral("(大写)") + MoneyToChinese(h.due - h.paid) : QString());
}

}  // namespace SalesLayout
