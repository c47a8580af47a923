/*
 * Specialises the shared payment dialog for the sales side. Its picker is Fxzys1, seeded with the
 * party's text. Its employee chooser fills jsr, and its list is Fskfx1.
 */
#include "finance/Utjskfx1.h"

#include "basic/Uyg2.h"
#include "finance/Uskfx1.h"
#include "finance/Uxzys1.h"

#include <QLineEdit>

QPointer<TFtjskfx1> Ftjskfx1;

TFtjskfx1::TFtjskfx1(QWidget* parent) : TPaymentDialog(Finance::Side::Sales, parent)
{
    setObjectName(QStringLiteral("Ftjskfx1"));
}

void TFtjskfx1::runPicker()
{
    showModal(Fxzys1, this, [this](TFxzys1* p) {
        p->setCaller(this);
        p->Edit2->setText(party->text());
    });
}

void TFtjskfx1::runEmployeeChooser() { openChoice(Fyg2, this, ChoiceMode::Tjskfx, jsr); }

TPaymentsList* TFtjskfx1::table() const { return Fskfx1; }
