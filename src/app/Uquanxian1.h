#pragma once
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// The permission window: the twelve keys of one operator, saved by "授权".
class TFquanxian1 : public QDialog {
    Q_OBJECT
public:
    explicit TFquanxian1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QGroupBox* GroupBox1;
    QList<QCheckBox*> boxes;  // CheckBox1 … CheckBox12, in the keys' order
    QPushButton* BitBtn1;     // 授权
    QPushButton* BitBtn2;     // 全选
    QPushButton* BitBtn3;     // 全否
    QPushButton* BitBtn4;     // 关闭

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showGranted();
    void tickAll(bool on);
    void BitBtn1Click();
};

extern QPointer<TFquanxian1> Fquanxian1;
