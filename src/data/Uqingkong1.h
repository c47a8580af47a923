#pragma once
#include "data/GuiMaintenanceDialog.h"

#include <QList>
#include <QPointer>

class QCheckBox;

// Clearing: empties the table groups of the ticked boxes.
class TFqingkong1 : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFqingkong1(QWidget* parent = nullptr);

    QList<QCheckBox*> CB;  // CB1 … CB5

private:
    void BitBtn1Click();
};

extern QPointer<TFqingkong1> Fqingkong1;
