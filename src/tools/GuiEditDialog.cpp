/*
 * Implements the add and edit dialog. addEdit() and addCombo() create fields and record each one
 * with its column, require() and unique() record the save checks, and finish() lays out the form.
 * setMode() clears the fields or fills them from the target dataset. BitBtn1Click() runs the
 * checks in order, writes the fields through write(), announces the changed table, and then either
 * clears the fields for the next add or accepts. A failed check throws Refusal out of the click
 * handler.
 */
#include "tools/GuiEditDialog.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "data/GuiGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {
class RuleValidator : public QValidator {
public:
    RuleValidator(std::function<bool(const QString&)> accepts, QObject* parent)
        : QValidator(parent), accepts_(std::move(accepts))
    {}
    // The rule sees the whole text after the change. Invalid makes the line edit drop the
    // keystroke or paste. There is no Intermediate state, so every partial text must pass the rule
    // on its own.
    State validate(QString& input, int&) const override { return accepts_(input) ? Acceptable : Invalid; }

private:
    std::function<bool(const QString&)> accepts_;
};

// Short captions are padded with ideographic spaces to four characters.
QString padded(const QString& label)
{
    // For example, a two-character label gets two U+3000 spaces in front. Labels of four or more
    // characters are left unchanged, because max keeps the count from going negative.
    return QString(std::max<qsizetype>(0, 4 - label.size()), QChar(0x3000)) + label;
}
}  // namespace

void filterKeys(QLineEdit* edit, std::function<bool(const QString&)> accepts)
{
    // The edit is the validator's parent, so the validator is deleted together with the edit.
    edit->setValidator(new RuleValidator(std::move(accepts), edit));
}

TEditDialog::TEditDialog(QWidget* parent) : TFormDialog(parent)
{
    // The guarded click is the only caller shown. The Refusal exceptions thrown by BitBtn1Click()
    // leave through it.
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
}

QLineEdit* TEditDialog::addEdit(const QString& name, const QString& label, const QString& column)
{
    QLineEdit* e = Form::lineEdit(this, name, 260);
    addRow(padded(label), e);
    fields_.push_back({column, e});
    return e;
}

QComboBox* TEditDialog::addCombo(const QString& name, const QString& label, const QString& column,
                                 const QStringList& items)
{
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    addRow(padded(label), c);
    fields_.push_back({column, c});
    return c;
}

void TEditDialog::finish()
{
    // Both buttons, centred, go under the form; the form rows are added before this call.
    finishWith({BitBtn1, BitBtn2});
    QList<QWidget*> chain;
    for (const auto& f : fields_) chain << f.field;
    // The chain follows the order in which fields were added, and Enter in the last field clicks
    // 保存.
    Keys::enterMovesNext(chain, BitBtn1);
}

void TEditDialog::require(QWidget* field, const QString& message) { required_.push_back({field, message}); }

void TEditDialog::unique(QLineEdit* field, std::function<bool(const QString&)> taken, const QString& message)
{
    // Only one unique field is kept; a second call replaces the first.
    uniqueField_ = field;
    taken_ = std::move(taken);
    uniqueMessage_ = message;
}

QString TEditDialog::textOf(QWidget* field)
{
    if (auto* e = qobject_cast<QLineEdit*>(field)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(field)) return c->currentText();
    // Any other widget type reads as empty text, which a required field treats as missing.
    return {};
}

void TEditDialog::setTextOf(QWidget* field, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(field))
        c->setEditText(text);
}

QVariant TEditDialog::valueOf(const QString&, QWidget* field) const { return textOf(field).trimmed(); }

void TEditDialog::showValue(const QString&, QWidget* field, const QVariant& value)
{
    setTextOf(field, DataSource::display(value, -1));
}

void TEditDialog::clearFields()
{
    // Only line edits are cleared; combo boxes keep their text between adds.
    for (const auto& f : fields_)
        if (auto* e = qobject_cast<QLineEdit*>(f.field)) e->clear();
}

void TEditDialog::setMode(Mode mode, const QString& caption)
{
    setWindowTitle(caption);
    enterMode(mode);
    if (adding()) {
        clearFields();
    } else if (target_ && target_->recNo() >= 0) {
        for (const auto& f : fields_) showValue(f.column, f.field, target_->field(f.column));
    }
}

QWidget* TEditDialog::startField() const
{
    // A field set through setStartField() comes before the first bound field; with no fields bound
    // and none set, the result is null.
    if (QWidget* f = TFormDialog::startField()) return f;
    return fields_.isEmpty() ? nullptr : fields_.first().field;
}

void TEditDialog::write()
{
    if (adding())
        target_->append();
    else
        target_->edit();
    // Each bound column is set from valueOf(), so an override there changes what is stored. post()
    // runs only after every field has been set.
    for (const auto& f : fields_) target_->setField(f.column, valueOf(f.column, f.field));
    target_->post();
}

void TEditDialog::BitBtn1Click()
{
    beforeChecks();
    for (const auto& r : required_) {
        // The first empty required field, in the order the fields were registered, stops the save.
        // Its objectName travels with the Refusal.
        if (textOf(r.field).trimmed().isEmpty()) throw Refusal(r.message, r.field->objectName());
    }
    // validate() runs only after all required fields are filled. A false result stops the save
    // without any message from here, so the hook shows its own.
    if (!validate()) return;
    // Without a target nothing is written, even after all checks pass.
    if (!target_) return;
    // The uniqueness test runs only in Add mode, so editing a row never compares its key against
    // itself.
    if (adding() && uniqueField_ && taken_(uniqueField_->text()))
        throw Refusal(uniqueMessage_, uniqueField_->objectName(), Refusal::Box::Warning);
    write();
    // Windows listening for changes to this table can refresh. If DM1 is null, no notice goes out.
    if (DM1) DM1->notifyChanged({target_->tableName()});
    if (adding()) {
        clearFields();
        // In Add mode the dialog stays open for the next row, with the focus back on the start
        // field.
        if (QWidget* f = startField()) f->setFocus();
    } else {
        accept();
    }
}
