#include "documents/Udycgd1.h"
#include "tools/ReportForms.h"

QPointer<TFdycgd1> Fdycgd1;

TFdycgd1::TFdycgd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdycgd1"), parent)
{
    ReportForms::tradeDocument(*this, 12.7);
}
