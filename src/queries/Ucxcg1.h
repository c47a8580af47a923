#pragma once
#include "queries/GuiDocumentCond.h"

#include <QPointer>

// The conditions of the purchase document list: dates, supplier, handler, number, state.
class TFcxcg1 : public TDocumentCond {
    Q_OBJECT
public:
    explicit TFcxcg1(QWidget* parent = nullptr);
};

extern QPointer<TFcxcg1> Fcxcg1;
