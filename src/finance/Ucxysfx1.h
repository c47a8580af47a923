#pragma once
#include "finance/GuiPayables.h"

#include <QPointer>

// The condition dialog of the sales receivables.
class TFcxysfx1 : public TPayablesCond {
    Q_OBJECT
public:
    explicit TFcxysfx1(QWidget* parent = nullptr);

protected:
    TPayablesList* list() const override;
};

extern QPointer<TFcxysfx1> Fcxysfx1;
