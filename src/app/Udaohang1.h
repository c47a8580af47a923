#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;

// The business navigation map: a picture of the shop's work flow whose labels and
// picture areas click the main menu's items, so they follow their permissions.
class TFdaohang1 : public QWidget {
    Q_OBJECT
public:
    explicit TFdaohang1(QWidget* parent = nullptr);

    QWidget* Image1;
    QLabel* Label1;  // the build text

protected:
    void closeEvent(QCloseEvent* e) override;
};

extern QPointer<TFdaohang1> Fdaohang1;
