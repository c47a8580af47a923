#include "documents/Udyxsd1.h"

#include "data/TDM1.h"
#include "documents/DocumentLayout.h"
#include "tools/MoneyToChinese.h"
#include "tools/ReportForms.h"

QPointer<TFdyxsd1> Fdyxsd1;

TFdyxsd1::TFdyxsd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdyxsd1"), parent)
{
    ReportForms::tradeDocument(*this, 23.8);
    DocumentLayout::addTradeBands(*this, QStringLiteral("kh"), QStringLiteral("客户"));
    ReportBand& s = band(BandType::Summary);
    s.addRule(0, 6.9, 160, 6.9);
    s.addLabel(QStringLiteral("QRLqk1"), QStringLiteral("欠款:"), QRectF(2.6, 7.7, 10, 4.8));
    s.addLabel(QStringLiteral("QRLqk2"), QString(), QRectF(12.7, 7.7, 77, 4.8));
    s.addLabel(QStringLiteral("QRLys1"), QStringLiteral("应收:"), QRectF(92.6, 7.7, 10, 4.8));
    s.addLabel(QStringLiteral("QRLys2"), QString(), QRectF(102.7, 7.7, 21, 4.8));
    s.addLabel(QStringLiteral("QRLss1"), QStringLiteral("实收:"), QRectF(124.4, 7.7, 10, 4.8));
    s.addLabel(QStringLiteral("QRLss2"), QString(), QRectF(134.4, 7.7, 25, 4.8));
    s.addRule(0, 13.6, 160, 13.6);
    const QFont small = Report::printFont(12 * 72.0 / 96);
    ReportItem& xx1 = s.addLabel(QStringLiteral("xx1"), QString(), QRectF(0.5, 14.6, 90, 4.3));
    s.addLabel(QStringLiteral("QRLjsr1"), QStringLiteral("经办:"), QRectF(92.6, 14.6, 10, 4.3));
    s.addLabel(QStringLiteral("QRLjsr2"), QString(), QRectF(102.7, 14.6, 21, 4.3));
    s.addLabel(QStringLiteral("QRLyhm1"), QStringLiteral("客户签收:"), QRectF(124.4, 14.6, 16, 4.3));
    ReportItem& xx2 = s.addLabel(QStringLiteral("xx2"), QString(), QRectF(0.5, 19.1, 160, 4.3));
    for (ReportItem* it : {&xx1, &xx2}) {
        it->font = small;
        it->hasFont = true;
    }
}

void TFdyxsd1::fillDocument(const DocumentKind& kind, const DocumentHeader& h, Dataset* lines)
{
    DocumentLayout::fill(*this, kind, h, lines);
    Dataset* shop = DM1->ATdanwei1;
    if (!shop->active()) shop->open();
    shop->first();
    setText(QStringLiteral("xx1"), shop->text(QStringLiteral("bz3")));
    setText(QStringLiteral("xx2"), shop->text(QStringLiteral("bz4")));
    setText(QStringLiteral("QRLys2"), QStringLiteral("￥") + h.due);
    setText(QStringLiteral("QRLss2"), QStringLiteral("￥") + h.paid);
    const Money due = Money::parse(h.due).value_or(Money());
    const Money paid = Money::parse(h.paid).value_or(Money());
    const bool owing = paid < due;
    setText(QStringLiteral("QRLqk1"), owing ? QStringLiteral("欠款:") : QString());
    setText(QStringLiteral("QRLqk2"), owing ? QStringLiteral("(大写)") + MoneyToChinese(due - paid) : QString());
}
