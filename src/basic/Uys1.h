#pragma once
#include "basic/Ucodelist.h"

// The "颜色设置" code list: colours appended to a handset's colour text.
class TFys1 : public TFcodeList {
    Q_OBJECT
public:
    explicit TFys1(QWidget* parent = nullptr);

protected:
    void runEditor(const std::function<void(TFtjcode*)>& setup) override;
};

extern QPointer<TFys1> Fys1;
