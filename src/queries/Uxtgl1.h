#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

class TFxtgl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFxtgl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFxtgl1> Fxtgl1;
