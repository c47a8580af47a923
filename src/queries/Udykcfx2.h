#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed stock table with sale prices.
class TFdykcfx2 : public TQuickRep<ListReport> {
public:
    explicit TFdykcfx2(QObject* parent = nullptr);
};

extern QPointer<TFdykcfx2> Fdykcfx2;
