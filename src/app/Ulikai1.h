#pragma once
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

// The lock screen: only the logged-in operator's password releases it (the operator
// is the session's); "取消" ends the program. Its controls by name: Edit1 the operator, Edit2 the password,
// BitBtn1 解锁, BitBtn2 取消.
class TFlikai1 : public QDialog {
    Q_OBJECT
public:
    explicit TFlikai1(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    void BitBtn1Click();
    void BitBtn2Click();
};

extern QPointer<TFlikai1> Flikai1;
