#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed table of other income and expenses.
class TFdyszfx1 : public TQuickRep<ListReport> {
public:
    explicit TFdyszfx1(QObject* parent = nullptr);
};

extern QPointer<TFdyszfx1> Fdyszfx1;
