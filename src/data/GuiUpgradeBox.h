#pragma once
#include "data/Schema.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

// The progress box of a file's upgrade: shown when a slow step starts, advanced after
// each of its statements, closed when the box goes out of scope.
class UpgradeBox {
public:
    explicit UpgradeBox(QWidget* parent = nullptr) : parent_(parent) {}
    ~UpgradeBox();
    UpgradeBox(const UpgradeBox&) = delete;
    UpgradeBox& operator=(const UpgradeBox&) = delete;

    // The callback to hand to the upgrade; valid while this box lives.
    Schema::UpgradeProgress progress();
    // The box's text while it is shown (tests).
    QString text() const;

private:
    void show(int version, const QString& what, int done, int total);
    QWidget* parent_;
    QPointer<QProgressDialog> box_;
};
