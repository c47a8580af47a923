#pragma once
#include "queries/GuiDocumentCond.h"

#include <QPointer>

class TFcxct1 : public TDocumentCond {
    Q_OBJECT
public:
    explicit TFcxct1(QWidget* parent = nullptr);
};

extern QPointer<TFcxct1> Fcxct1;
