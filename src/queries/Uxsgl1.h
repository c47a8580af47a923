#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

class TFxsgl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFxsgl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFxsgl1> Fxsgl1;
