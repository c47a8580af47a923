/*
 * Builds the printed purchase and purchase-return document from a trade-document base and the
 * shared trade bands, with the "ghs" column captioned 厂商. It then adds a ruled summary line with
 * 经办 and 制单 labels. previewPurchaseDocument fills the global Fdycgd1 from a document's kind,
 * header and lines, writes the session's operator as maker, and opens the preview.
 */
#include "documents/Udycgd1.h"

#include "documents/DocumentLayout.h"
#include "tools/ReportForms.h"
#include "base/Session.h"

QPointer<TFdycgd1> Fdycgd1;

TFdycgd1::TFdycgd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdycgd1"), parent)
{
    using namespace DocumentLayout;
    ReportForms::tradeDocument(*this, 12.7);
    DocumentLayout::addTradeBands(*this, QStringLiteral("ghs"), QStringLiteral("厂商"));
    ReportBand& s = band(BandType::Summary);
    s.addRule(0, 6.9, kRuledWidth, 6.9);
    s.addLabel(QStringLiteral("QRLjsr1"), QStringLiteral("经办:"), QRectF(kMiddleStop.caption, 7.4, 10, 4.8));
    s.addLabel(QStringLiteral("QRLjsr2"), QString(), QRectF(kMiddleStop.value, 7.4, 21, 4.8));
    s.addLabel(QStringLiteral("QRLyhm1"), QStringLiteral("制单:"), QRectF(kRightStop.caption, 7.4, 10, 4.8));
    s.addLabel(QStringLiteral("QRLyhm2"), QString(), QRectF(kRightStop.value, 7.4, 25, 4.8));
}

// Fdycgd1 must already hold a report when this runs, because the QPointer is dereferenced without
// a check.
void previewPurchaseDocument(const DocumentKind& kind, const DocumentHeader& h, Dataset* lines)
{
    DocumentLayout::fill(*Fdycgd1, kind, h, lines);
    Fdycgd1->setText(QStringLiteral("QRLyhm2"), Session::instance().operatorName());
    Fdycgd1->preview();
}
