#include "basic/Utjyg1.h"

#include "base/GuiAmountEdit.h"

#include <QComboBox>
#include <QLineEdit>

QPointer<TFtjyg1> Ftjyg1;

TFtjyg1::TFtjyg1(QWidget* parent) : TBasicDialog(Basic::employees(), parent)
{
    setObjectName(QStringLiteral("Ftjyg1"));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("姓名"), QStringLiteral("xm"));
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), QStringLiteral("性别"), QStringLiteral("xb"),
                         {QStringLiteral("男"), QStringLiteral("女")});
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("职务"), QStringLiteral("zw"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("部门"), QStringLiteral("bm"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("联系电话"), QStringLiteral("dh"));
    Edit5 = addEdit(QStringLiteral("Edit5"), QStringLiteral("联系住址"), QStringLiteral("dz"));
    Edit6 = addEdit(QStringLiteral("Edit6"), QStringLiteral("基本工资"), QStringLiteral("jbgz"));
    Edit7 = addEdit(QStringLiteral("Edit7"), QStringLiteral("身份证号"), QStringLiteral("sfz"));
    Edit8 = addEdit(QStringLiteral("Edit8"), QStringLiteral("备注说明"), QStringLiteral("bz"));
    AmountEdit::filterKeysZeroWhenEmpty(Edit6);
    filterKeys(Edit7, Basic::acceptsIdNumber);
    Edit6->setText(QStringLiteral("0"));
    nameRules(Edit1, QStringLiteral("姓名不可为空！"));
    require(ComboBox1, QStringLiteral("性别不可为空！"));
    finish();
}

void TFtjyg1::beforeChecks() { Edit6->setText(Basic::salaryOnSave(Edit6->text())); }

bool TFtjyg1::validate() { return AmountEdit::read(Edit6, QStringLiteral("基本工资")).has_value(); }

QVariant TFtjyg1::valueOf(const QString& column, QWidget* field) const
{
    if (field == Edit6) return Basic::salaryValue(Edit6->text()).value_or(Money()).toVariant();
    return TBasicDialog::valueOf(column, field);
}

// The sex keeps its choice for the next employee.
void TFtjyg1::clearFields()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8}) e->clear();
    Edit6->setText(QStringLiteral("0"));
}
