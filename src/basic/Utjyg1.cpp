/*
 * The employee add and edit dialog. It is built as a TBasicDialog over the employee fields, then
 * each named control is fetched into a member through the base's edit and combo lookups.
 */
#include "basic/Utjyg1.h"

#include <QComboBox>
#include <QLineEdit>

QPointer<TFtjyg1> Ftjyg1;

// The members are initialised in their declaration order, which the list below follows, and the
// lookups run only after the base dialog has been built.
TFtjyg1::TFtjyg1(QWidget* parent)
    : TBasicDialog(Basic::employees(), parent),
      Edit1(edit("Edit1")),
      ComboBox1(combo("ComboBox1")),
      Edit2(edit("Edit2")),
      Edit3(edit("Edit3")),
      Edit4(edit("Edit4")),
      Edit5(edit("Edit5")),
      Edit6(edit("Edit6")),
      Edit7(edit("Edit7")),
      Edit8(edit("Edit8"))
{
    setObjectName(QStringLiteral("Ftjyg1"));
}
