#pragma once
#include "queries/GuiDocumentCond.h"

#include <QPointer>

// The conditions of the sales document list: dates, customer, handler, number, state, type.
class TFcxxs1 : public TDocumentCond {
    Q_OBJECT
public:
    explicit TFcxxs1(QWidget* parent = nullptr);
};

extern QPointer<TFcxxs1> Fcxxs1;
