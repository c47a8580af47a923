#pragma once
#include "queries/GuiStatWindow.h"

#include <QPointer>

// The condition dialog of the 库存 statistics.
class TFcxkchz1 : public TStatCondDialog {
    Q_OBJECT
public:
    explicit TFcxkchz1(QWidget* parent = nullptr);
};

extern QPointer<TFcxkchz1> Fcxkchz1;
