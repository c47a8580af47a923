/*
 * Base for condition dialogs. A subclass adds fields with addEdit, addChoice, addField and
 * addDateRange, and the order of those calls is both the Enter order and the clearing order. It
 * then calls finish, which lays out the form, the widgets added below it and the buttons, and
 * wires Enter and Escape. Every show clears the fields and focuses the start field. 查询 calls the
 * subclass's query and then accepts.
 */
#include "tools/GuiCondDialog.h"

#include "base/Clock.h"
#include "tools/GuiDatePicker.h"
#include "data/GuiGuard.h"
#include "base/GuiKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCondDialog::TCondDialog(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setWindowTitle(QStringLiteral("按条件查询"));
    BitBtn1 = new QPushButton(QStringLiteral("查询"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // The form has no parent widget until finish puts it into the top layout.
    form_ = new QFormLayout;
    form_->setLabelAlignment(Qt::AlignRight);
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    // 关闭 rejects the dialog without calling query.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TCondDialog::addField(const QString& label, QWidget* field)
{
    auto* l = new QLabel(label, this);
    l->setBuddy(field);
    form_->addRow(l, field);
    // Each field is recorded here, and finish and clearFields go through this list in order.
    fields_ << field;
}

void TCondDialog::addDateRange()
{
    CheckBox1 = new QCheckBox(QStringLiteral("日期从"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = DatePicker::create(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker2 = DatePicker::create(QStringLiteral("DateTimePicker2"), this);
    DatePicker::link(DateTimePicker1, DateTimePicker2);
    // The check box is the row label for the first date, so both go into the field list by hand
    // before the last date's row.
    form_->addRow(CheckBox1, DateTimePicker1);
    fields_ << CheckBox1 << DateTimePicker1;
    addField(QStringLiteral("　　至"), DateTimePicker2);
}

// False before addDateRange, so a dialog without dates reports no range.
bool TCondDialog::datesOn() const { return CheckBox1 && CheckBox1->isChecked(); }

QString TCondDialog::dateFrom() const
{
    return datesOn() ? DateTimePicker1->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString TCondDialog::dateTo() const
{
    return datesOn() ? DateTimePicker2->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QLineEdit* TCondDialog::addEdit(const QString& name, const QString& label)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMinimumWidth(220);
    addField(label, e);
    return e;
}

QComboBox* TCondDialog::addChoice(const QString& name, const QString& label, const QStringList& items)
{
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    // Not editable, so only the given items can be chosen; clearFields resets to item 0.
    c->setEditable(false);
    c->addItems(items);
    addField(label, c);
    return c;
}

void TCondDialog::finish(bool escapeCloses)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addLayout(form_);
    for (QWidget* w : below_) top->addWidget(w);
    top->addSpacing(8);
    top->addLayout(buttons);
    // The dialog keeps its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The last field gets BitBtn1 as its Enter target only while lastEnterRuns_ holds; otherwise
    // it gets null.
    Keys::enterMovesNext(fields_, lastEnterRuns_ ? BitBtn1 : nullptr);
    // Escape clicks 关闭 unless the subclass passes false.
    if (escapeCloses) Keys::escClicks(this, BitBtn2);
}

void TCondDialog::clearFields()
{
    // Only line edits and combo boxes are reset here; the date range is reset below, and other
    // fields are left to an override.
    for (QWidget* f : fields_) {
        if (auto* e = qobject_cast<QLineEdit*>(f))
            e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(f))
            c->setCurrentIndex(0);
    }
    if (CheckBox1) {
        CheckBox1->setChecked(false);
        // Each show resets the range to the month up to today, with the date signals blocked.
        DatePicker::setRange(DateTimePicker1, DateTimePicker2, Clock::today().addMonths(-1), Clock::today());
    }
}

void TCondDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Clearing on every show means a reopened dialog never keeps the last conditions.
    clearFields();
    if (start_)
        start_->setFocus();
    else if (!fields_.isEmpty())
        fields_.first()->setFocus();
}

void TCondDialog::BitBtn1Click()
{
    // query runs while the dialog is still open; accept then ends it.
    query();
    accept();
}
