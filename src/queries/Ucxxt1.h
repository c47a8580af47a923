#pragma once
#include "queries/GuiDocumentCond.h"

#include <QPointer>

// The conditions of the sales return list: dates, customer, handler, number, state.
class TFcxxt1 : public TDocumentCond {
    Q_OBJECT
public:
    explicit TFcxxt1(QWidget* parent = nullptr);
};

extern QPointer<TFcxxt1> Fcxxt1;
