#include "finance/GuiEntryDialog.h"

#include "tools/GuiDatePicker.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "base/Session.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TEntryDialog::TEntryDialog(QWidget* parent) : QDialog(parent)
{
    ST1 = new QLabel(this);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
    BitBtn3 = new QPushButton(QStringLiteral("打印"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    form_ = new QFormLayout;
    form_->setLabelAlignment(Qt::AlignRight);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TEntryDialog::adding() const { return ST1->text() == QStringLiteral("新增"); }

void TEntryDialog::addRow(const QString& label, QWidget* field, QWidget* beside)
{
    auto* l = new QLabel(label, this);
    l->setBuddy(field);
    if (!beside) {
        form_->addRow(l, field);
        return;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(beside);
    form_->addRow(l, row);
}

QLineEdit* TEntryDialog::addEdit(const QString& name, const QString& label, bool readOnly, QWidget* beside)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    e->setMinimumWidth(200);
    addRow(label, e, beside);
    return e;
}

void TEntryDialog::addDate(const QString& label)
{
    DateTimePicker1 = DatePicker::create(QStringLiteral("DateTimePicker1"), this);
    addRow(label, DateTimePicker1);
}

QToolButton* TEntryDialog::chooserButton(const QString& name)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(QStringLiteral("…"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void TEntryDialog::finish()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addLayout(form_);
    top->addSpacing(8);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
    Keys::escClicks(this, BitBtn2);
}

void TEntryDialog::refuse(const Finance::Refusal& r)
{
    if (r.error) Msg::error(r.text);
    else Msg::info(r.text);
    if (auto* w = findChild<QWidget*>(r.field)) w->setFocus();
}

QString TEntryDialog::operatorName() { return Session::instance().operatorName(); }

void TEntryDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (startField) startField->setFocus();
}
