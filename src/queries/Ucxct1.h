#pragma once
#include "queries/GuiDocumentCond.h"

#include <QPointer>

// The conditions of the purchase return list: dates, supplier, handler, number, state.
class TFcxct1 : public TDocumentCond {
    Q_OBJECT
public:
    explicit TFcxct1(QWidget* parent = nullptr);
};

extern QPointer<TFcxct1> Fcxct1;
