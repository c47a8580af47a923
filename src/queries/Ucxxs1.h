#pragma once
#include "queries/GuiDocumentCond.h"

#include <QPointer>

class TFcxxs1 : public TDocumentCond {
    Q_OBJECT
public:
    explicit TFcxxs1(QWidget* parent = nullptr);
};

extern QPointer<TFcxxs1> Fcxxs1;
