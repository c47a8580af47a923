/*
 * Declares the sales detail table window and the global pointer Fxsfx1 that openChild reuses to
 * hold it.
 */
#pragma once
#include "queries/GuiDetailTable.h"

#include <QPointer>

// The 销售 detail table.
class TFxsfx1 : public TDetailTable {
    Q_OBJECT
public:
    explicit TFxsfx1(QWidget* parent = nullptr);
    void SB77Click() override;
};

extern QPointer<TFxsfx1> Fxsfx1;
