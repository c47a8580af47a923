#pragma once
#include "queries/GuiDetailTable.h"

#include <QPointer>

// The condition dialog of the 销售 detail table.
class TFcxxsfx1 : public TDetailCondDialog {
    Q_OBJECT
public:
    explicit TFcxxsfx1(QWidget* parent = nullptr);
};

extern QPointer<TFcxxsfx1> Fcxxsfx1;
