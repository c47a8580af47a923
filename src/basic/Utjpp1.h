#pragma once
#include "basic/Ucodelist.h"

class TFtjpp1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjpp1(QWidget* parent = nullptr);
};

extern QPointer<TFtjpp1> Ftjpp1;
