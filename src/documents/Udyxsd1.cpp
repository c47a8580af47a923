#include "documents/Udyxsd1.h"

#include "documents/DocumentLayout.h"
#include "tools/ReportForms.h"

QPointer<TFdyxsd1> Fdyxsd1;

TFdyxsd1::TFdyxsd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdyxsd1"), parent)
{
    ReportForms::tradeDocument(*this, 23.8);
    DocumentLayout::addTradeBands(*this, QStringLiteral("kh"), QStringLiteral("客户"));
    DocumentLayout::addSalesRows(*this);
}
