#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed purchase and sales detail tables.
class TFdycgfx1 : public TQuickRep<ListReport> {
public:
    explicit TFdycgfx1(QObject* parent = nullptr);
};

extern QPointer<TFdycgfx1> Fdycgfx1;
