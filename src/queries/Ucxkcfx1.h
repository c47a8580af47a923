#pragma once
#include "tools/GuiCondDialog.h"

#include <QPointer>

// The condition dialog of the stock table.
class TFcxkcfx1 : public TCondDialog {
    Q_OBJECT
public:
    explicit TFcxkcfx1(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;

protected:
    void query() override;
};

extern QPointer<TFcxkcfx1> Fcxkcfx1;
