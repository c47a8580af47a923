#pragma once
#include "data/GuiMaintenanceDialog.h"

#include <QPointer>

// Compaction of the database file in place.
class TFyasuo1 : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFyasuo1(QWidget* parent = nullptr);

private:
    void BitBtn1Click();
};

extern QPointer<TFyasuo1> Fyasuo1;
