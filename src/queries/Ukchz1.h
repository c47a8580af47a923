#pragma once
#include "queries/GuiStatWindow.h"

#include <QPointer>

// The 库存 statistics.
class TFkchz1 : public TStatWindow {
    Q_OBJECT
public:
    explicit TFkchz1(QWidget* parent = nullptr);
    void SB77Click() override;

protected:
    void openDetail(const Conditions& where) override;
};

extern QPointer<TFkchz1> Fkchz1;
