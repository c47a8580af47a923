#pragma once
#include "basic/Ucodelist.h"

// The "仓库设置" code list: the warehouses that stock rows and lines name.
class TFck1 : public TFcodeList {
    Q_OBJECT
public:
    explicit TFck1(QWidget* parent = nullptr);

protected:
    void runEditor(const std::function<void(TFtjcode*)>& setup) override;
};

extern QPointer<TFck1> Fck1;
