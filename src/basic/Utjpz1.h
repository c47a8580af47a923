#pragma once
#include "basic/Ucodelist.h"

// Adds or renames a configuration of the "配置设置" list.
class TFtjpz1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjpz1(QWidget* parent = nullptr);
};

extern QPointer<TFtjpz1> Ftjpz1;
