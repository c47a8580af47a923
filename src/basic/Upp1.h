#pragma once
#include "basic/Ucodelist.h"

// The "品牌设置" code list: the brands and models that handsets are entered under.
class TFpp1 : public TFcodeList {
    Q_OBJECT
public:
    explicit TFpp1(QWidget* parent = nullptr);

protected:
    void runEditor(const std::function<void(TFtjcode*)>& setup) override;
};

extern QPointer<TFpp1> Fpp1;
