/*
 * Declares the purchase detail window and the global pointer other windows reach it through.
 */
#pragma once
#include "queries/GuiDetailTable.h"

#include <QPointer>

// The 采购 detail table.
class TFcgfx1 : public TDetailTable {
    Q_OBJECT
public:
    explicit TFcgfx1(QWidget* parent = nullptr);
    void SB77Click() override;
};

extern QPointer<TFcgfx1> Fcgfx1;
