#pragma once
#include "tools/Report.h"
#include "tools/UdyPreview1.h"

// One printed sales or sales-return document.
class TFdyxsd1 : public TQuickRep<Report> {
public:
    explicit TFdyxsd1(QObject* parent = nullptr);
};

extern QPointer<TFdyxsd1> Fdyxsd1;
