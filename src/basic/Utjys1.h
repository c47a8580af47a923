#pragma once
#include "basic/Ucodelist.h"

// Adds or renames a colour of the "颜色设置" list.
class TFtjys1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjys1(QWidget* parent = nullptr);
};

extern QPointer<TFtjys1> Ftjys1;
