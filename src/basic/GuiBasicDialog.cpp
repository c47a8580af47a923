/*
 * Builds the basic-data add and edit dialog from the list's field table, and adds salary handling
 * to the shared edit dialog's steps. The salary edits are remembered with their labels. Rounding,
 * the amount check, the conversion to a database value and the reset to 0 all run over that
 * remembered set. TPartyDialog then looks up, by object name, the numbered edits that the base
 * constructor created.
 */
#include "basic/GuiBasicDialog.h"

#include "base/GuiAmountEdit.h"
#include "data/TDM1.h"

#include <QComboBox>
#include <QLineEdit>

TBasicDialog::TBasicDialog(const Basic::ListInfo& info, QWidget* parent) : TEditDialog(parent), info_(info)
{
    using BasicFields::Input;
    // Edits and combos are counted apart, so a sex combo placed between edits does not shift the
    // EditN numbers.
    int edits = 0, combos = 0;
    for (const BasicFields::Field* f : BasicFields::inDialogOrder(*info.fields)) {
        QWidget* control = nullptr;
        if (f->input == Input::Sex) {
            control = addCombo(QStringLiteral("ComboBox%1").arg(++combos), f->label, f->column, f->choices());
        } else {
            QLineEdit* e = addEdit(QStringLiteral("Edit%1").arg(++edits), f->label, f->column);
            if (f->input == Input::Postcode) filterKeys(e, Basic::acceptsPostcode);
            if (f->input == Input::IdNumber) filterKeys(e, Basic::acceptsIdNumber);
            if (f->input == Input::Salary) {
                AmountEdit::filterKeysZeroWhenEmpty(e);
                // A new row starts at 0 so the salary is never saved empty.
                e->setText(QStringLiteral("0"));
                salaries_.append({e, f->label});
            }
            control = e;
        }
        const QString empty = f->label + QStringLiteral("不可为空！");
        // The name field is always required, whatever the field table says, and it also gets the
        // duplicate-name check.
        if (f->column == info.nameColumn) {
            require(control, empty);
            // Copies of the table and column are captured, so the check does not reach back into
            // info when it runs.
            const QString table = info.table, column = info.nameColumn;
            unique(
                static_cast<QLineEdit*>(control),
                [table, column](const QString& text) { return Basic::nameTaken(DM1->ADOC1, table, column, text); },
                info.duplicateText);
        } else if (f->required) {
            require(control, empty);
        }
    }
    finish();
}

void TBasicDialog::openOn(Dataset* target, Mode mode)
{
    setTarget(target);
    setMode(mode, info_.dialogCaption(mode));
}

QLineEdit* TBasicDialog::edit(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }

QComboBox* TBasicDialog::combo(const char* name) const { return findChild<QComboBox*>(QLatin1String(name)); }

// A salary with more than two decimals is rounded before the checks see it.
void TBasicDialog::beforeChecks()
{
    // Runs before validate, so a text such as "1.23456" is already "1.23" when AmountEdit::read
    // checks it.
    for (const Salary& s : salaries_) s.edit->setText(Basic::salaryOnSave(s.edit->text()));
}

bool TBasicDialog::validate()
{
    // The first salary that fails AmountEdit::read stops the save.
    for (const Salary& s : salaries_)
        if (!AmountEdit::read(s.edit, s.label)) return false;
    return true;
}

QVariant TBasicDialog::valueOf(const QString& column, QWidget* field) const
{
    for (const Salary& s : salaries_)
        if (s.edit == field) return Basic::salaryValue(s.edit->text()).value_or(Money()).toVariant();
    return TEditDialog::valueOf(column, field);
}

// A chosen field keeps its choice for the next row; a salary starts at 0.
void TBasicDialog::clearFields()
{
    TEditDialog::clearFields();
    for (const Salary& s : salaries_) s.edit->setText(QStringLiteral("0"));
}

// The base constructor has already made the controls when these lookups run; a name that is not
// found leaves its pointer null.
TPartyDialog::TPartyDialog(const Basic::ListInfo& info, QWidget* parent)
    : TBasicDialog(info, parent),
      Edit1(edit("Edit1")),
      Edit2(edit("Edit2")),
      Edit3(edit("Edit3")),
      Edit4(edit("Edit4")),
      Edit5(edit("Edit5")),
      Edit6(edit("Edit6")),
      Edit7(edit("Edit7")),
      Edit8(edit("Edit8")),
      Edit9(edit("Edit9"))
{}
