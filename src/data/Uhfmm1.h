#pragma once
#include "data/GuiMaintenanceDialog.h"

#include <QPointer>

// Asks for the database password of the installation that made a backup, when the
// backup does not open with this installation's password. 取消 stops the restore.
class TFhfmm1 : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFhfmm1(const QString& backupFile, QWidget* parent = nullptr);
    // The typed password, as typed.
    QByteArray password() const;

protected:
    void showEvent(QShowEvent* e) override;
};

extern QPointer<TFhfmm1> Fhfmm1;
