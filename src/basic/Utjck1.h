#pragma once
#include "basic/Ucodelist.h"

// Adds or renames a warehouse of the "仓库设置" list.
class TFtjck1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjck1(QWidget* parent = nullptr);
};

extern QPointer<TFtjck1> Ftjck1;
