/*
 * Declares the document-list report and the global pointer printing reaches it through.
 */
#pragma once
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

// The printed document lists.
class TFdycggl1 : public TQuickRep<ListReport> {
public:
    explicit TFdycggl1(QObject* parent = nullptr);
};

extern QPointer<TFdycggl1> Fdycggl1;
