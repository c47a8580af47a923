/*
 * Condition dialog for the supplier and customer lists. Its four text fields become conditions
 * through Basic::partyConditions, and query reopens the list in id order on the table the list
 * names. setList must come first: until then, or once the list is gone, query does nothing. The
 * hidden ST1 keeps the table's name.
 */
#include "basic/Ucxghs1.h"

#include "basic/GuiBasicList.h"

#include <QLabel>
#include <QLineEdit>

QPointer<TFcxghs1> Fcxghs1;

TFcxghs1::TFcxghs1(QWidget* parent) : TCondDialog(parent)
{
    setObjectName(QStringLiteral("Fcxghs1"));
    ST1 = new QLabel(this);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("名称"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("联系人"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("联系电话"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("联系地址"));
    finish();
}

void TFcxghs1::setList(TBasicList* list)
{
    list_ = list;
    // ST1 records the list's table name, e.g. "ghs", though it stays hidden.
    ST1->setText(list->info().table);
}

void TFcxghs1::query()
{
    if (!list_) return;
    list_->openQuery(Basic::partyConditions(Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()),
                     QStringLiteral("SELECT * FROM ") + list_->info().table, QStringLiteral("order by id"));
}
