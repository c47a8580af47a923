#pragma once
#include "queries/GuiDetailTable.h"

#include <QPointer>

// The condition dialog of the 采购 detail table.
class TFcxcgfx1 : public TDetailCondDialog {
    Q_OBJECT
public:
    explicit TFcxcgfx1(QWidget* parent = nullptr);
};

extern QPointer<TFcxcgfx1> Fcxcgfx1;
