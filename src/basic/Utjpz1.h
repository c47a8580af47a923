#pragma once
#include "basic/Ucodelist.h"

class TFtjpz1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjpz1(QWidget* parent = nullptr);
};

extern QPointer<TFtjpz1> Ftjpz1;
