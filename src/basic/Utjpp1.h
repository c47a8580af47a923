#pragma once
#include "basic/Ucodelist.h"

// Adds or renames a brand and model of the "品牌设置" list.
class TFtjpp1 : public TFtjcode {
    Q_OBJECT
public:
    explicit TFtjpp1(QWidget* parent = nullptr);
};

extern QPointer<TFtjpp1> Ftjpp1;
