#pragma once
#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;
class Dataset;

// The login: an operator of yhsz with the right password reaches the main window.
class TFdl1 : public QDialog {
    Q_OBJECT
public:
    explicit TFdl1(QWidget* parent = nullptr);
    QString operatorName() const { return operator_; }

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
    QString operator_;
};

extern QPointer<TFdl1> Fdl1;
