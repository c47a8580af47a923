#pragma once
#include "documents/DocumentChecks.h"
#include "tools/Report.h"
#include "tools/UdyPreview1.h"

// One printed purchase or purchase-return document.
class TFdycgd1 : public TQuickRep<Report> {
public:
    explicit TFdycgd1(QObject* parent = nullptr);
};

extern QPointer<TFdycgd1> Fdycgd1;

// Fills Fdycgd1 with a purchase or purchase-return document, the operator who prints it
// as its maker, and opens its preview.
void previewPurchaseDocument(const DocumentKind& kind, const DocumentHeader& h, Dataset* lines);
