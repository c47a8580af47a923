#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed employee commission table.
class TFdyxstj3 : public TQuickRep<ListReport> {
public:
    explicit TFdyxstj3(QObject* parent = nullptr);
};

extern QPointer<TFdyxstj3> Fdyxstj3;
