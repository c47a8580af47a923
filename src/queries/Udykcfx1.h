#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed stock table with cost prices.
class TFdykcfx1 : public TQuickRep<ListReport> {
public:
    explicit TFdykcfx1(QObject* parent = nullptr);
};

extern QPointer<TFdykcfx1> Fdykcfx1;
