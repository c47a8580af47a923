#pragma once
#include "basic/Uchoice.h"

// Chooses a supplier for the window that asked; can add one on the spot.
class TFghs2 : public TFchoice {
    Q_OBJECT
public:
    explicit TFghs2(QWidget* parent = nullptr);

protected:
    void runAddDialog(Dataset* query) override;
};

extern QPointer<TFghs2> Fghs2;
