#pragma once
#include "basic/GuiBasicDialog.h"

#include <QPointer>

// The add and edit dialog of the 厂商 list.
class TFtjghs1 : public TPartyDialog {
    Q_OBJECT
public:
    explicit TFtjghs1(QWidget* parent = nullptr);
};

extern QPointer<TFtjghs1> Ftjghs1;
