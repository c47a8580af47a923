/*
 * Declares the purchase statistics window, its query override, its drill-down hook and its global
 * pointer.
 */
#pragma once
#include "queries/GuiStatWindow.h"

#include <QPointer>

// The 采购 statistics.
class TFcghz1 : public TStatWindow {
    Q_OBJECT
public:
    explicit TFcghz1(QWidget* parent = nullptr);
    void SB77Click() override;

protected:
    void openDetail(const Conditions& where) override;
};

extern QPointer<TFcghz1> Fcghz1;
