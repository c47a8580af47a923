#pragma once
#include "queries/GuiStatWindow.h"

#include <QPointer>

// The condition dialog of the 采购 statistics.
class TFcxcghz1 : public TStatCondDialog {
    Q_OBJECT
public:
    explicit TFcxcghz1(QWidget* parent = nullptr);
};

extern QPointer<TFcxcghz1> Fcxcghz1;
