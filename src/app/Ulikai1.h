#pragma once
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

// The lock screen: only the logged-in operator's password releases it; "取消"
// ends the program.
class TFlikai1 : public QDialog {
    Q_OBJECT
public:
    explicit TFlikai1(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 当前用户
    QLineEdit* Edit2;      // 用户密码
    QPushButton* BitBtn1;  // 解锁
    QPushButton* BitBtn2;  // 取消

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern QPointer<TFlikai1> Flikai1;
