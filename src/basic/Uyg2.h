#pragma once
#include "basic/Uchoice.h"

// Chooses an employee (handling person) for the window that asked; can add one.
class TFyg2 : public TFchoice {
    Q_OBJECT
public:
    explicit TFyg2(QWidget* parent = nullptr);

protected:
    void runAddDialog(Dataset* query) override;
};

extern QPointer<TFyg2> Fyg2;
