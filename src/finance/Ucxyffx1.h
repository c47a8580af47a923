#pragma once
#include "finance/GuiPayables.h"

#include <QPointer>

// The condition dialog of the purchase payables.
class TFcxyffx1 : public TPayablesCond {
    Q_OBJECT
public:
    explicit TFcxyffx1(QWidget* parent = nullptr);

protected:
    TPayablesList* list() const override;
};

extern QPointer<TFcxyffx1> Fcxyffx1;
