#include "finance/Udyszd1.h"
#include "tools/ReportForms.h"

QPointer<TFdyszd1> Fdyszd1;

TFdyszd1::TFdyszd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdyszd1"), parent)
{
    ReportForms::voucher(*this);
}
