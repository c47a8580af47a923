/*
 * Declares the employee list's printed report, a ListReport layout, and the shared pointer to it.
 */
#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed employee list.
class TFdyyg1 : public TQuickRep<ListReport> {
public:
    explicit TFdyyg1(QObject* parent = nullptr);
};

extern QPointer<TFdyyg1> Fdyyg1;
