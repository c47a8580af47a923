/*
 * Builds the printed sales and sales-return document: a trade-document base with the sales
 * layout's bands.
 */
#include "documents/Udyxsd1.h"

#include "documents/SalesLayout.h"
#include "tools/ReportForms.h"

QPointer<TFdyxsd1> Fdyxsd1;

TFdyxsd1::TFdyxsd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdyxsd1"), parent)
{
    ReportForms::tradeDocument(*this, 23.8);
    SalesLayout::build(*this);
}
