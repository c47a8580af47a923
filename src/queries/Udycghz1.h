#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed purchase, sales and stock statistics.
class TFdycghz1 : public TQuickRep<ListReport> {
public:
    explicit TFdycghz1(QObject* parent = nullptr);
};

extern QPointer<TFdycghz1> Fdycghz1;
