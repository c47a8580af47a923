/*
 * Builds the add-item dialog on TEditDialog: a non-editable category combo bound to lb and an item
 * edit bound to xm. Both fields are required. The item is refused when OtherIncome::itemTaken
 * finds the name already under the chosen category, so the same name may exist under the other
 * category. Focus starts on the item.
 */
#include "finance/Utjszxm1.h"

#include "data/TDM1.h"
#include "finance/OtherIncome.h"

#include <QComboBox>
#include <QLineEdit>

QPointer<TFtjszxm1> Ftjszxm1;

TFtjszxm1::TFtjszxm1(QWidget* parent) : TEditDialog(parent)
{
    setObjectName(QStringLiteral("Ftjszxm1"));
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), QStringLiteral("类别"), QStringLiteral("lb"),
                         {OtherIncome::kIncome, OtherIncome::kExpense});
    ComboBox1->setEditable(false);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("项目"), QStringLiteral("xm"));
    require(ComboBox1, QStringLiteral("类别不可为空！"));
    require(Edit1, QStringLiteral("项目不可为空！"));
    unique(
        Edit1,
        [this](const QString& name) { return OtherIncome::itemTaken(DM1->ADOC1, ComboBox1->currentText(), name); },
        QStringLiteral("项目不可重复！"));
    finish();
}

QWidget* TFtjszxm1::startField() const { return Edit1; }
