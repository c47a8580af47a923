#pragma once
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// The permission window: the twelve keys of one operator, saved by "授权". Its controls
// by name: ComboBox1 the operator, CheckBox1 … CheckBox12 the keys in their order,
// BitBtn1 授权, BitBtn2 全选, BitBtn3 全否, BitBtn4 关闭.
class TFquanxian1 : public QDialog {
    Q_OBJECT
public:
    explicit TFquanxian1(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QComboBox* ComboBox1;
    QGroupBox* GroupBox1;
    QList<QCheckBox*> boxes;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    void showGranted();
    void tickAll(bool on);
    void BitBtn1Click();
};

extern QPointer<TFquanxian1> Fquanxian1;
