#pragma once
#include "documents/DocumentChecks.h"
#include "tools/Report.h"
#include "tools/UdyPreview1.h"

class Dataset;

// One printed sales or sales-return document.
class TFdyxsd1 : public TQuickRep<Report> {
public:
    explicit TFdyxsd1(QObject* parent = nullptr);
    // The shared document filling, the shop's footer lines, due, paid and the unpaid
    // rest in capitals when less was paid than due.
    void fillDocument(const DocumentKind& kind, const DocumentHeader& h, Dataset* lines);
};

extern QPointer<TFdyxsd1> Fdyxsd1;
