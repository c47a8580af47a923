#include "finance/Udyfkd1.h"
#include "tools/ReportForms.h"

QPointer<TFdyfkd1> Fdyfkd1;

TFdyfkd1::TFdyfkd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdyfkd1"), parent)
{
    ReportForms::voucher(*this);
}
