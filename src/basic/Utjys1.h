#pragma once
#include "basic/Ucodelist.h"

class TFtjys1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjys1(QWidget* parent = nullptr);
};

extern QPointer<TFtjys1> Ftjys1;
