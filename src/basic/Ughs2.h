#pragma once
#include "basic/Uchoice.h"

class TFghs2 : public TFchoice {
    Q_OBJECT
public:
    explicit TFghs2(QWidget* parent = nullptr);

protected:
    void runAddDialog(Dataset* query) override;
};

extern QPointer<TFghs2> Fghs2;
