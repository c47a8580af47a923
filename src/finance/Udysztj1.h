/*
 * Declares the report class of the business summary page and its global pointer.
 */
#pragma once
#include "tools/Report.h"
#include "tools/UdyPreview1.h"

// The business summary page.
class TFdysztj1 : public TQuickRep<Report> {
public:
    explicit TFdysztj1(QObject* parent = nullptr);
};

extern QPointer<TFdysztj1> Fdysztj1;
