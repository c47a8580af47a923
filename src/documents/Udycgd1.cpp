#include "documents/Udycgd1.h"

#include "documents/DocumentLayout.h"
#include "tools/ReportForms.h"
#include "base/Session.h"

QPointer<TFdycgd1> Fdycgd1;

TFdycgd1::TFdycgd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdycgd1"), parent)
{
    ReportForms::tradeDocument(*this, 12.7);
    DocumentLayout::addTradeBands(*this, QStringLiteral("ghs"), QStringLiteral("厂商"));
    ReportBand& s = band(BandType::Summary);
    s.addRule(0, 6.9, 160, 6.9);
    s.addLabel(QStringLiteral("QRLjsr1"), QStringLiteral("经办:"), QRectF(92.6, 7.4, 10, 4.8));
    s.addLabel(QStringLiteral("QRLjsr2"), QString(), QRectF(102.7, 7.4, 21, 4.8));
    s.addLabel(QStringLiteral("QRLyhm1"), QStringLiteral("制单:"), QRectF(124.4, 7.4, 10, 4.8));
    s.addLabel(QStringLiteral("QRLyhm2"), QString(), QRectF(134.4, 7.4, 25, 4.8));
}

void previewPurchaseDocument(const DocumentKind& kind, const DocumentHeader& h, Dataset* lines)
{
    DocumentLayout::fill(*Fdycgd1, kind, h, lines);
    Fdycgd1->setText(QStringLiteral("QRLyhm2"), Session::instance().operatorName());
    Fdycgd1->preview();
}
