#pragma once
#include "queries/GuiStatWindow.h"

#include <QPointer>

// The condition dialog of the 销售 statistics.
class TFcxxshz1 : public TStatCondDialog {
    Q_OBJECT
public:
    explicit TFcxxshz1(QWidget* parent = nullptr);
};

extern QPointer<TFcxxshz1> Fcxxshz1;
