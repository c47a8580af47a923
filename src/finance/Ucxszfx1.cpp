/*
 * Condition dialog for the other income and expense list. It holds a date range, a category choice
 * and two text edits, and query() turns their values into OtherIncome conditions that reopen
 * Fszfx1.
 */
#include "finance/Ucxszfx1.h"

#include "finance/GuiFinanceList.h"
#include "finance/Uszfx1.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

QPointer<TFcxszfx1> Fcxszfx1;

TFcxszfx1::TFcxszfx1(QWidget* parent) : TCondDialog(parent)
{
    setObjectName(QStringLiteral("Fcxszfx1"));
    addDateRange();
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("类　别"), {"全部", "收入", "支出"});
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("收支项目"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("员　　工"));
    setStartField(Edit1);
    finish(false);
}

void TFcxszfx1::keyPressEvent(QKeyEvent* e)
{
    // Escape is swallowed before the base handler sees it, so it does not close the dialog.
    if (e->key() == Qt::Key_Escape) return;
    TCondDialog::keyPressEvent(e);
}

void TFcxszfx1::query()
{
    // Does nothing once the list window no longer exists.
    if (!Fszfx1) return;
    Fszfx1->openOn(
        OtherIncome::conditions({Edit1->text(), Edit2->text(), ComboBox1->currentText(), chosenDates(*this)}));
}
