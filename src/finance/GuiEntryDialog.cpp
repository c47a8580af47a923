#include "finance/GuiEntryDialog.h"

#include "tools/GuiDatePicker.h"
#include "tools/GuiForm.h"
#include "base/GuiMsg.h"
#include "base/Session.h"
#include "data/GuiGuard.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

TEntryDialog::TEntryDialog(QWidget* parent) : TFormDialog(parent)
{
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("打印"), this);
}

QLineEdit* TEntryDialog::addEdit(const QString& name, const QString& label, bool readOnly, QWidget* beside)
{
    QLineEdit* e = Form::lineEdit(this, name, 200);
    e->setReadOnly(readOnly);
    addRow(label, e, beside);
    return e;
}

void TEntryDialog::addDate(const QString& label)
{
    DateTimePicker1 = DatePicker::create(QStringLiteral("DateTimePicker1"), this);
    addRow(label, DateTimePicker1);
}

// 打印 stands first, in the row and in the focus chain (where the dialog finds its
// default button). Qt moves a widget only behind one with a successor: hence here,
// after the fields.
void TEntryDialog::finish()
{
    finishWith({BitBtn3, BitBtn1, BitBtn2});
    setTabOrder(BitBtn3, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void TEntryDialog::refuse(const Finance::Refusal& r) { Guard::show(this, r); }

QString TEntryDialog::operatorName() { return Session::instance().operatorName(); }
