#pragma once
#include "tools/Report.h"
#include "tools/UdyPreview1.h"

// One printed purchase or purchase-return document.
class TFdycgd1 : public TQuickRep<Report> {
public:
    explicit TFdycgd1(QObject* parent = nullptr);
};

extern QPointer<TFdycgd1> Fdycgd1;
