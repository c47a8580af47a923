/*
 * Report for one income or expense voucher: the shared voucher frame, then four body rows of
 * caption and value labels for item, category, amount and remark.
 */
#include "finance/Udyszd1.h"
#include "finance/Vouchers.h"
#include "tools/ReportForms.h"

QPointer<TFdyszd1> Fdyszd1;

TFdyszd1::TFdyszd1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdyszd1"), parent)
{
    ReportForms::voucher(*this);
    Vouchers::addBody(*this, {{"QRLxm1", "收支项目", "QRLxm2", {}},
                              {"QRLlb1", "收支类别", "QRLlb2", {}},
                              {"QRLje1", "收支金额", "QRLdx", "QRLje2"},
                              {"QRLbz1", "备注说明", "QRLbz2", {}}});
}
