/*
 * Report for one payment or receipt voucher: the shared voucher frame, then four body rows of
 * caption and value labels for party, number, amount and remark.
 */
#include "finance/Udyfkd1.h"
#include "finance/Vouchers.h"
#include "tools/ReportForms.h"

QPointer<TFdyfkd1> Fdyfkd1;

TFdyfkd1::TFdyfkd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdyfkd1"), parent)
{
    ReportForms::voucher(*this);
    Vouchers::addBody(*this, {{"QRLghs1", {}, "QRLghs2", {}},
                              {"QRLdh1", "帐单编号", "QRLdh2", {}},
                              {"QRLje1", {}, "QRLdx", "QRLje2"},
                              {"QRLbz1", "备注说明", "QRLbz2", {}}});
}
