#pragma once
#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A line dialog of a document window: its fields over "保存" (BitBtn1) and "关闭"
// (BitBtn2), and the hidden mode text ST1. Escape closes it.
class TLineDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    explicit TLineDialog(QWidget* parent);
    QLabel* ST1 = nullptr;  // shows the mode; set from it, never read
    // Puts `fields` over the buttons, made after the fields; returns the top layout.
    QVBoxLayout* placeFields(QGridLayout* fields);
    // "保存".
    virtual void BitBtn1Click() = 0;
};
