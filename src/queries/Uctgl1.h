#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

class TFctgl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFctgl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFctgl1> Fctgl1;
