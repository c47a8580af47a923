#pragma once
#include "basic/Ucodelist.h"

// The "配置设置" code list: configurations appended to a handset's colour text.
class TFpz1 : public TFcodeList {
    Q_OBJECT
public:
    explicit TFpz1(QWidget* parent = nullptr);

protected:
    void runEditor(const std::function<void(TFtjcode*)>& setup) override;
};

extern QPointer<TFpz1> Fpz1;
