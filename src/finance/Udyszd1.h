#pragma once
#include "tools/Report.h"
#include "tools/UdyPreview1.h"

// One printed income or expense voucher.
class TFdyszd1 : public TQuickRep<Report> {
public:
    explicit TFdyszd1(QObject* parent = nullptr);
};

extern QPointer<TFdyszd1> Fdyszd1;
