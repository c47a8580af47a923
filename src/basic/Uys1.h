#pragma once
#include "basic/Ucodelist.h"

class TFys1 : public TFcodeList {
    Q_OBJECT
public:
    explicit TFys1(QWidget* parent = nullptr);

protected:
    void runEditor(const std::function<void(TFtjcode*)>& setup) override;
};

extern QPointer<TFys1> Fys1;
