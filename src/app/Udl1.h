#pragma once
#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;
class Dataset;

// The login: an operator of yhsz with the right password signs in and reaches the
// main window.
class TFdl1 : public QDialog {
    Q_OBJECT
public:
    explicit TFdl1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void SpeedButton1Click();
    Dataset* AQyhsz1;
};

extern QPointer<TFdl1> Fdl1;
