#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed payables and receivables.
class TFdyyffx1 : public TQuickRep<ListReport> {
public:
    explicit TFdyyffx1(QObject* parent = nullptr);
};

extern QPointer<TFdyyffx1> Fdyyffx1;
