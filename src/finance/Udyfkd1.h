#pragma once
#include "tools/Report.h"
#include "tools/UdyPreview1.h"

// One printed payment or receipt voucher.
class TFdyfkd1 : public TQuickRep<Report> {
public:
    explicit TFdyfkd1(QObject* parent = nullptr);
};

extern QPointer<TFdyfkd1> Fdyfkd1;
