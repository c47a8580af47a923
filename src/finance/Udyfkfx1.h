#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed payment and receipt tables.
class TFdyfkfx1 : public TQuickRep<ListReport> {
public:
    explicit TFdyfkfx1(QObject* parent = nullptr);
};

extern QPointer<TFdyfkfx1> Fdyfkfx1;
