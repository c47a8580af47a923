#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

class TFcggl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFcggl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFcggl1> Fcggl1;
