#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed supplier and customer lists.
class TFdyghs1 : public TQuickRep<ListReport> {
public:
    explicit TFdyghs1(QObject* parent = nullptr);
};

extern QPointer<TFdyghs1> Fdyghs1;
