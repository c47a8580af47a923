/*
 * Specialises the shared payment dialog for the purchase side. Its picker is Fxzyf1, seeded with
 * the party's text. Its employee chooser fills jsr, and its list is Ffkfx1.
 */
#include "finance/Utjfkfx1.h"

#include "basic/Uyg2.h"
#include "finance/Ufkfx1.h"
#include "finance/Uxzyf1.h"

#include <QLineEdit>

QPointer<TFtjfkfx1> Ftjfkfx1;

TFtjfkfx1::TFtjfkfx1(QWidget* parent) : TPaymentDialog(Finance::Side::Purchase, parent)
{
    setObjectName(QStringLiteral("Ftjfkfx1"));
}

void TFtjfkfx1::runPicker()
{
    showModal(Fxzyf1, this, [this](TFxzyf1* p) {
        p->setCaller(this);
        p->Edit2->setText(party->text());
    });
}

void TFtjfkfx1::runEmployeeChooser() { openChoice(Fyg2, this, ChoiceMode::Tjfkfx, jsr); }

TPaymentsList* TFtjfkfx1::table() const { return Ffkfx1; }
