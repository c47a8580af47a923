/*
 * Condition dialog for the employee list. query turns the name, the chosen gender text (including
 * "全部"), the department and the phone into conditions through Basic::employeeConditions and
 * reopens the global Fyg1 on table yg in id order.
 */
#include "basic/Ucxyg1.h"

#include "basic/Uyg1.h"

#include <QComboBox>
#include <QLineEdit>

QPointer<TFcxyg1> Fcxyg1;

TFcxyg1::TFcxyg1(QWidget* parent) : TCondDialog(parent)
{
    setObjectName(QStringLiteral("Fcxyg1"));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("姓名"));
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("性别"),
                          {QStringLiteral("全部"), QStringLiteral("男"), QStringLiteral("女")});
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("部门"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("联系电话"));
    finish();
}

void TFcxyg1::query()
{
    // Fyg1 is a guarded pointer, null when no employee list exists, and then the query is dropped.
    if (!Fyg1) return;
    Fyg1->openQuery(Basic::employeeConditions(Edit1->text(), ComboBox1->currentText(), Edit2->text(), Edit3->text()),
                    QStringLiteral("SELECT * FROM yg"), QStringLiteral("order by id"));
}
