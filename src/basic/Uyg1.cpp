/*
 * Connects the employee list window to its dialogs. The employee editor opens on the list's
 * dataset, the employee condition dialog opens with no setup, and printing uses the employee
 * layout.
 */
#include "basic/Uyg1.h"

#include "basic/Ucxyg1.h"
#include "basic/Udyyg1.h"
#include "basic/Utjyg1.h"
#include "tools/GuiChild.h"

QPointer<TFyg1> Fyg1;

TFyg1::TFyg1(QWidget* parent) : TBasicList(Basic::employees(), parent) { setObjectName(QStringLiteral("Fyg1")); }

void TFyg1::openEditor(Mode mode)
{
    showModal(Ftjyg1, this, [&](TFtjyg1* d) { d->openOn(dataset(), mode); });
}

// Unlike the supplier and customer lists, this list is not handed to the condition dialog.
void TFyg1::openConditions() { showModal(Fcxyg1, this); }

TQuickRep<ListReport>* TFyg1::printLayout() const { return Fdyyg1; }
