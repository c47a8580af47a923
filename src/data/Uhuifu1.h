#pragma once
#include "data/GuiMaintenanceDialog.h"

#include <QPointer>

// Restore: puts a backup file in place of the database file, once it is checked.
class TFhuifu1 : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFhuifu1(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void browse() override;
    void BitBtn1Click();
};

extern QPointer<TFhuifu1> Fhuifu1;
