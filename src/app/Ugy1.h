#pragma once
#include <QDialog>
#include <QPointer>

class QPushButton;
class TClickLabel;

// The about box: product, version, the maker's contact lines and the web address.
class TFgy1 : public QDialog {
    Q_OBJECT
public:
    explicit TFgy1(QWidget* parent = nullptr);

    TClickLabel* Image1;
    TClickLabel* Label5;  // the web address
    QPushButton* BitBtn1;

    // The maker's contact lines, shared with the contact dialog.
    static QStringList contactLines();
    // A link label with the product's web address; clicking it opens the address.
    static TClickLabel* webLabel(QWidget* parent);
};

extern QPointer<TFgy1> Fgy1;
