/*
 * Declares the sales statistics window, its overrides for the condition dialog and the drill-down
 * into detail, and its global pointer.
 */
#pragma once
#include "queries/GuiStatWindow.h"

#include <QPointer>

// The 销售 statistics.
class TFxshz1 : public TStatWindow {
    Q_OBJECT
public:
    explicit TFxshz1(QWidget* parent = nullptr);
    void SB77Click() override;

protected:
    void openDetail(const Conditions& where) override;
};

extern QPointer<TFxshz1> Fxshz1;
