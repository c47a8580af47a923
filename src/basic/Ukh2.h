#pragma once
#include "basic/Uchoice.h"

// Chooses a customer for the window that asked; can add one on the spot.
class TFkh2 : public TFchoice {
    Q_OBJECT
public:
    explicit TFkh2(QWidget* parent = nullptr);

protected:
    void runAddDialog(Dataset* query) override;
};

extern QPointer<TFkh2> Fkh2;
