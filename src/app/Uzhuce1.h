#pragma once
#include <QDialog>
#include <QPointer>

class QPushButton;
class TClickLabel;

// The contact dialog, shown after the product's web site has been opened.
class TFzhuce1 : public QDialog {
    Q_OBJECT
public:
    explicit TFzhuce1(QWidget* parent = nullptr);

    TClickLabel* Label3;  // the web address
    QPushButton* BitBtn1;
};

extern QPointer<TFzhuce1> Fzhuce1;
