#pragma once
#include "data/GuiMaintenanceDialog.h"

#include <QPointer>

// Backup: copies the database file, with the connection closed, to the chosen path.
class TFbeifen1 : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFbeifen1(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void browse() override;
    void BitBtn1Click();
};

extern QPointer<TFbeifen1> Fbeifen1;
