#pragma once
#include "basic/GuiBasicDialog.h"

#include <QPointer>

// The add and edit dialog of the 客户 list.
class TFtjkh1 : public TPartyDialog {
    Q_OBJECT
public:
    explicit TFtjkh1(QWidget* parent = nullptr);
};

extern QPointer<TFtjkh1> Ftjkh1;
