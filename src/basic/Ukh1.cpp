#include "basic/Ukh1.h"

#include "basic/Ucxghs1.h"
#include "basic/Udyghs1.h"
#include "basic/Utjkh1.h"
#include "tools/GuiChild.h"

#include <QLabel>

QPointer<TFkh1> Fkh1;

TFkh1::TFkh1(QWidget* parent) : TBasicList(Basic::customers(), parent) { setObjectName(QStringLiteral("Fkh1")); }

void TFkh1::openEditor(const QString& mode)
{
    showModal(Ftjkh1, this, [&](TFtjkh1* d) { d->openOn(dataset(), mode); });
}

void TFkh1::openConditions()
{
    showModal(Fcxghs1, this, [](TFcxghs1* d) { d->ST1->setText(QStringLiteral("kh")); });
}

TQuickRep<ListReport>* TFkh1::printLayout() const { return Fdyghs1; }
