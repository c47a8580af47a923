#pragma once
#include "basic/Ucodelist.h"

class TFtjck1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjck1(QWidget* parent = nullptr);
};

extern QPointer<TFtjck1> Ftjck1;
